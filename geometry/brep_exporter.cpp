/*
 * Walks one body from its lumps through shells, faces and loops down to edges, and creates the
 * STEP entities on the way back up, so that a parent is made after the pieces it refers to. Export
 * picks solid, surface or wire output from the body types, and each of these branches adds its
 * results to exportedItems. Losses travel upward in two ways: a null or a lowered `whole` lets the
 * caller reject the enclosing piece, while the member `complete` records a loss even when the body
 * is kept.
 */
#include "geometry/brep_exporter.h"

#include <algorithm>
#include <utility>

#include "exporter/exporter.h"
#include "geometry/curve_exporter.h"
#include "geometry/placements.h"
#include "geometry/seam_loops.h"
#include "geometry/surface_exporter.h"

namespace corvane {
namespace {

/// STEP bounds every face, so a whole sphere or torus is cut open along seams.
stp_edge_loop MakeSeamLoop(const ISurfaceData& surface) {
    if (const auto* sphere = dynamic_cast<const ISphereData*>(&surface)) return MakeSphereSeamLoop(*sphere);
    if (const auto* torus = dynamic_cast<const ITorusData*>(&surface)) return MakeTorusSeamLoop(*torus);
    // A face without loops on another surface, such as a plane, has nothing to bound it, and
    // ExportFace gives it up.
    return nullptr;
}

stp_face_bound MakeBound(stp_edge_loop loop, bool isOuter) {
    const stp_face_bound bound = isOuter ? Create<stp_face_outer_bound>() : Create<stp_face_bound>();
    return bound.bound(loop).orientation(true);
}

/// The approximation of an intersection curve, which may be null; any other curve itself.
const ICurveData* Approximated(const ICurveData* curve) {
    const auto* intersection = dynamic_cast<const IIntCurveData*>(curve);
    return intersection ? intersection->Approximation() : curve;
}

stp_trimmed_curve MakeWireCurve(const IEdgeData& edge, const ICurveData* curve, const Position& start,
                                const Position& end) {
    // A straight edge gets a line of its own from start to end, whichever way its curve runs.
    const bool straight = dynamic_cast<const IStraightData*>(Approximated(curve)) != nullptr;
    // The edge is handed over for a straight curve alone. The reader then builds the line from the
    // edge's two vertices instead of the curve's own root point and direction.
    const stp_curve basis = STEPCurveExporter(curve, straight ? &edge : nullptr).ExportCurveData();
    if (!basis) return nullptr;
    // The line's vector spans the whole chord, so 0 is the start and 1 the end: from (0,0,0) to
    // (10,0,0) the vector is 10 long, and parameter 1 lands on x = 10.
    if (straight) return MakeTrimmedCurve(basis, 0, 1, start, end, /*sense=*/true, /*withParameters=*/true);

    // An open end is no parameter to trim at; the vertices trim the curve alone.
    Interval range;
    const bool hasRange = Succeeded(edge.ParamRange(range)) && range.IsFinite();
    // For a reversed edge, a range of 2 to 5 is passed as 5 with the start and 2 with the end, and
    // the false sense makes the trimmed curve run against its basis.
    if (edge.IsReversed()) std::swap(range.start, range.end);
    return MakeTrimmedCurve(basis, range.start, range.end, start, end, !edge.IsReversed(), hasRange);
}

}  // namespace

STEPBrepExporter::STEPBrepExporter(STEPExporter& exporter, const IBrep& brep)
    : exporter(exporter),
      brep(brep),
      body(brep.BodyData()),
      subEntityStyles(brep.StylesMap()),
      persistentIds(exporter.Options().WantPersistentTopologyIds() ? brep.PersistentIdsMap() : nullptr),
      ownStyleIds(brep.Styles()),
      pmiTargets(brep) {}

bool STEPBrepExporter::Export() {
    const bool exported = body && ExportByType();
    // This runs after a failed export too, since faces or edges may have queued styles for a solid
    // or model that was never made.
    StylePending(nullptr);
    // The flag can only be lowered here: a dropped body is never complete, and a kept one stays
    // incomplete once a piece was lost.
    complete = complete && exported;
    return exported;
}

bool STEPBrepExporter::ExportByType() {
    bool triedSolid = false;
    switch (brep.BodyType()) {
        case BodyTypeEnum::kSolid:
        case BodyTypeEnum::kMultiSolid:
            if (ExportSolid()) return true;
            triedSolid = true;
            break;
        case BodyTypeEnum::kSurface:
        case BodyTypeEnum::kMultiSurface: return ExportSurfaceBody();
        case BodyTypeEnum::kWire:
        case BodyTypeEnum::kCompositeWire: return ExportWireBody();
        default: break;
    }
    switch (brep.SecondaryBodyType()) {
        case SecondaryBodyTypeEnum::kSolid:
        // The same lumps would only fail again, so a body that was already tried as a solid is
        // dropped.
        case SecondaryBodyTypeEnum::kMultiSolid: return !triedSolid && ExportSolid();
        case SecondaryBodyTypeEnum::kSurface:
            complete = true;  // The lumps that made no solid get a second chance.
            return ExportSurfaceBody();
        case SecondaryBodyTypeEnum::kWire: return ExportWireBody();
        default: return false;
    }
}

// One solid is enough to keep the body. If the second of three lumps fails, two solids are
// exported, the result is true and `complete` is false.
bool STEPBrepExporter::ExportSolid() {
    for (int i = 0, count = Count(*body, &IBodyData::CountLumps); i < count; ++i) {
        const ILumpData* lump = Get(*body, &IBodyData::LumpAt, i);
        if (const stp_manifold_solid_brep solid = lump ? ExportLump(*lump) : nullptr) {
            exportedItems.push_back(solid);
            // This has to follow each solid directly: over-riding styles of its faces and edges
            // wait for the next styled item, and would otherwise go to a later solid.
            StyleBodyItem(solid);
        } else {
            complete = false;
        }
    }
    // No other branch adds items before this one runs, so the list tells whether a lump made a
    // solid.
    return !exportedItems.empty();
}

stp_manifold_solid_brep STEPBrepExporter::ExportLump(const ILumpData& lump) {
    std::vector<const IShellData*> shells;
    for (int i = 0, count = Count(lump, &ILumpData::CountShells); i < count; ++i) {
        // A shell that can't be had stays in the list as null. It then fails as the outer shell or
        // as a void, instead of vanishing unnoticed.
        shells.push_back(Get(lump, &ILumpData::ShellAt, i));
    }
    const auto having = [](ShellClosureEnum closure) {
        return [closure](const IShellData* shell) { return shell && shell->IsClosed() == closure; };
    };
    if (shells.empty() || (shells.size() == 1 && having(ShellClosureEnum::kOpen)(shells[0]))) return nullptr;

    // The first closed shell becomes the outer one, or the first of all when none is reported
    // closed. For open, closed, closed, the second is the outer shell and the other two go to
    // ExportVoids.
    auto outerShell = std::find_if(shells.begin(), shells.end(), having(ShellClosureEnum::kClosed));
    if (outerShell == shells.end()) outerShell = shells.begin();
    const stp_closed_shell outer = ExportClosedShell(*outerShell);
    if (!outer) return nullptr;
    // Left in the list, the outer shell would be written again as a void.
    shells.erase(outerShell);

    const std::vector<stp_oriented_closed_shell> voids = ExportVoids(shells);
    // STEP requires at least one void in a brep with voids, so a solid whose inner shells are
    // absent or all failed is written as a plain one.
    if (voids.empty()) return Create<stp_manifold_solid_brep>().outer(outer);
    return Create<stp_brep_with_voids>().outer(outer).voids(voids);
}

std::vector<stp_oriented_closed_shell> STEPBrepExporter::ExportVoids(const std::vector<const IShellData*>& shells) {
    std::vector<stp_oriented_closed_shell> voids;
    for (const IShellData* shell : shells) {
        if (const stp_closed_shell inner = ExportClosedShell(shell)) {
            voids.push_back(Create<stp_oriented_closed_shell>().closed_shell_element(inner).orientation(false));
        } else {
            complete = false;
        }
    }
    return voids;
}

stp_closed_shell STEPBrepExporter::ExportClosedShell(const IShellData* shell) {
    if (!shell) return nullptr;
    bool whole = true;
    const std::vector<stp_face> faces = ExportFaces(*shell, whole);
    // One lost face rejects the whole shell, unlike in ExportOpenShell, because a shell with a gap
    // no longer encloses a volume.
    if (!whole || faces.empty()) return nullptr;
    return Create<stp_closed_shell>().cfs_faces(faces);
}

// A lost lump, shell or face makes the result false, yet the loops go on, and models already made
// stay in exportedItems. A lump without a written face gets no model.
bool STEPBrepExporter::ExportSurfaceBody() {
    bool whole = true;
    for (int i = 0, lumps = Count(*body, &IBodyData::CountLumps); i < lumps; ++i) {
        const ILumpData* lump = Get(*body, &IBodyData::LumpAt, i);
        if (!lump) {
            whole = false;
            continue;
        }
        std::vector<stp_shell> boundary;
        for (int j = 0, shells = Count(*lump, &ILumpData::CountShells); j < shells; ++j) {
            if (!ExportOpenShell(Get(*lump, &ILumpData::ShellAt, j), boundary)) whole = false;
        }
        // A model bounds itself by one shell at least.
        if (boundary.empty()) continue;
        const auto model = Create<stp_shell_based_surface_model>().sbsm_boundary(boundary);
        exportedItems.push_back(model);
        StyleBodyItem(model);
    }
    return whole;
}

bool STEPBrepExporter::ExportOpenShell(const IShellData* shell, std::vector<stp_shell>& boundary) {
    if (!shell) return false;
    bool whole = true;
    const std::vector<stp_face> faces = ExportFaces(*shell, whole);
    // A shell holds one face at least; an open one may lack some of the source's.
    if (!faces.empty()) boundary.emplace_back(Create<stp_open_shell>().cfs_faces(faces));
    return whole;
}

// `whole` is only ever lowered here, so the caller must set it to true first. The faces after a
// lost one are still written, which ExportOpenShell relies on.
std::vector<stp_face> STEPBrepExporter::ExportFaces(const IShellData& shell, bool& whole) {
    std::vector<stp_face> faces;
    for (int i = 0, count = Count(shell, &IShellData::CountFaces); i < count; ++i) {
        if (const stp_advanced_face face = ExportFace(Get(shell, &IShellData::FaceAt, i))) {
            faces.emplace_back(face);
        } else {
            whole = false;
        }
    }
    return faces;
}

/// The face is made last, once its surface and bounds are, so that a face that can't be completed is not made.
stp_advanced_face STEPBrepExporter::ExportFace(const IFaceData* data) {
    const ISurfaceData* surfaceData = data ? Get(*data, &IFaceData::Surface) : nullptr;
    if (!surfaceData) return nullptr;
    bool surfaceReversed = false;
    const stp_surface surface = STEPSurfaceExporter(surfaceData).Export(surfaceReversed);
    if (!surface) return nullptr;
    bool whole = true;
    const std::vector<stp_face_bound> bounds = ExportBounds(*data, *surfaceData, whole);
    if (!whole || bounds.empty()) return nullptr;

    // Two reversals cancel out: the sense is true when both the written surface and the face are
    // reversed, or neither is, and false when just one is.
    const auto face = Create<stp_advanced_face>().bounds(bounds).face_geometry(surface).same_sense(surfaceReversed ==
                                                                                                   data->IsReversed());
    AddPersistentIdAttribute(*data, face);
    StyleSubEntity(*data, face, StyleMode::kOwn, /*overRiding=*/false);
    pmiTargets.AddItemsIfAbsent(*data, face);
    return face;
}

std::vector<stp_face_bound> STEPBrepExporter::ExportBounds(const IFaceData& data, const ISurfaceData& surface,
                                                           bool& whole) {
    const int count = Count(data, &IFaceData::CountLoops);
    if (count == 0) {
        const stp_edge_loop seams = MakeSeamLoop(surface);
        // `whole` stays true here, which is why ExportFace also tests for an empty list.
        if (!seams) return {};
        return {MakeBound(seams, /*isOuter=*/true)};
    }
    std::vector<stp_face_bound> bounds;
    for (int i = 0; i < count; ++i) {
        const ILoopData* loopData = Get(data, &IFaceData::LoopAt, i);
        if (loopData && SkipsLoop(*loopData)) continue;
        if (const stp_edge_loop loop = loopData ? ExportLoop(*loopData) : nullptr) {
            // Only the first bound kept can be the outer one. If loop 0 is skipped, loop 1 takes
            // its place; if loop 0 fails, `whole` is false and the face is not made at all.
            bounds.push_back(MakeBound(loop, bounds.empty() && data.HasOuterLoop()));
        } else {
            whole = false;
        }
    }
    return bounds;
}

/// A loop of one edge without a curve, as around the apex of a cone, bounds nothing. When the source fails to give the
/// curve, the loop is left out all the same, but it may have been a hole.
bool STEPBrepExporter::SkipsLoop(const ILoopData& loop) {
    int count = 0;
    // The getter is called directly because Count would lower `complete`. A failing count is left
    // to ExportLoop, which asks again and reports it.
    if (!Succeeded(loop.CountCoedges(count)) || count != 1) return false;
    const ICoedgeData* coedge = Get(loop, &ILoopData::CoedgeAt, 0);
    const IEdgeData* edge = coedge ? Get(*coedge, &ICoedgeData::Edge) : nullptr;
    if (!edge) return false;
    const ICurveData* curve = nullptr;
    if (Succeeded(edge->Curve(curve))) return !curve;
    complete = false;
    return true;
}

/// The loop is made only when each of its edges is, and each ends where the next one starts, so that no loop has a
/// gap. Vertices are one when they are shared (`ExportVertex`); two that lie farther apart leave a gap.
stp_edge_loop STEPBrepExporter::ExportLoop(const ILoopData& loop) {
    const int count = Count(loop, &ILoopData::CountCoedges);
    if (count == 0) return nullptr;
    // An edge curve can serve several loops, so the direction is kept with the use and not with
    // the edge.
    struct Use {
        stp_edge_curve edge;
        bool forward;
        // Head and Tail follow the loop's direction: for an edge from A to B that is used
        // backward, Head is A and Tail is B.
        stp_vertex Head() const { return forward ? edge.edge_end() : edge.edge_start(); }
        stp_vertex Tail() const { return forward ? edge.edge_start() : edge.edge_end(); }
    };
    std::vector<Use> uses;
    for (int i = 0; i < count; ++i) {
        const ICoedgeData* coedge = Get(loop, &ILoopData::CoedgeAt, i);
        const IEdgeData* edgeData = coedge ? Get(*coedge, &ICoedgeData::Edge) : nullptr;
        const stp_edge_curve edge = edgeData ? ExportEdge(*edgeData) : nullptr;
        if (!edge) return nullptr;
        uses.push_back({edge, !coedge->IsReversed()});
    }
    for (std::size_t i = 0; i < uses.size(); ++i) {
        // The modulo closes the ring: of three edges, 0 must meet 1, 1 must meet 2, and 2 must
        // meet 0. A single edge is compared with itself and passes only if it starts and ends at
        // one vertex.
        if (uses[i].Head() != uses[(i + 1) % uses.size()].Tail()) return nullptr;
    }
    // The oriented edges wait until the check has passed, so a loop with a gap leaves none of them
    // behind.
    std::vector<stp_oriented_edge> edges;
    edges.reserve(uses.size());
    for (const Use& use : uses) {
        edges.push_back(Create<stp_oriented_edge>().edge_element(use.edge).orientation(use.forward));
    }
    return Create<stp_edge_loop>().edge_list(edges);
}

bool STEPBrepExporter::ExportWireBody() {
    bool whole = true;
    for (int i = 0, count = Count(*body, &IBodyData::CountWireEdges); i < count; ++i) {
        if (!ExportWireEdge(Get(*body, &IBodyData::WireEdgeAt, i))) whole = false;
    }
    return whole;
}

bool STEPBrepExporter::ExportWireEdge(const IEdgeData* edge) {
    if (!edge) return false;
    const std::optional<Position> start = PositionOf(Get(*edge, &IEdgeData::StartVertex));
    const std::optional<Position> end = PositionOf(Get(*edge, &IEdgeData::EndVertex));
    const ICurveData* curveData = Get(*edge, &IEdgeData::Curve);
    // An intersection curve without an approximation counts as a missing curve.
    if (!start || !end || !Approximated(curveData)) return false;

    const stp_trimmed_curve curve = MakeWireCurve(*edge, curveData, *start, *end);
    if (!curve) {
        complete = false;
        return true;
    }
    // A wire has no solid or surface model to carry the body's own styles, so each curve gets them
    // itself. The curves of a composite wire get them here only if the secondary type is kWire.
    if (brep.BodyType() == BodyTypeEnum::kWire || brep.SecondaryBodyType() == SecondaryBodyTypeEnum::kWire) {
        exporter.CreateStyledItem(curve, ownStyleIds);
    }
    exportedItems.emplace_back(curve);
    return true;
}

}  // namespace corvane
