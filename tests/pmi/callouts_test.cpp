/*
 * Builds callouts in a host model, exports them and checks how their leaves are drawn under each
 * protocol and presentation. Most tests go through Export, which walks the model itself; those of
 * CalloutOrder hand the objects over one by one to try orders that a model's walk would not give.
 * Styled hides whether an occurrence is a simple or a complex instance, and Drawing boils a file
 * down to a line of entity types. The fixture supplies a model, a part and the callout "Note A",
 * to which each test adds what it needs.
 */
#include "host/callouts.h"

#include <gmock/gmock.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/curves.h"
#include "host/mesh.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Presentation = corvane::STEPConsumerOptions::PMIGraphicPresentationEnum;

// Export options with the presentation set, under AP242 unless a test names another protocol.
struct Drawn : Options {
    explicit Drawn(Presentation presentation, Protocol protocol = Protocol::kAP242) : Options(protocol) {
        SetPMIGraphicPresentation(presentation);
    }
};

host::Curve Stroke() {
    return host::Curve({host::PolyLineData({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})});
}

// A full circle of radius 2 about the z axis: the major axis (2,0,0) gives the radius, and no
// ratio is passed. It comes out as a CIRCLE when drawn explicitly.
host::Curve Ring() {
    return host::Curve({host::EllipseData({0, 0, 0}, {0, 0, 1}, {2, 0, 0})});
}

host::Mesh Arrowhead() {
    host::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.AddPolygon({0, 1, 2});
    return mesh;
}

/// The name, styles and item of an occurrence, be it a simple or a complex instance.
Value Styled(const Value& occurrence, std::size_t attribute) {
    // A simple instance lists name, styles and item in one row, so 0, 1 and 2 index it directly. A
    // complex one splits them by type: the name stands in REPRESENTATION_ITEM, and STYLED_ITEM
    // starts with the styles, hence the minus one. The item, attribute 2, is thus at index 1
    // there.
    if (!occurrence.Is("STYLED_ITEM")) return occurrence[attribute];
    return attribute == 0 ? occurrence.Record("REPRESENTATION_ITEM")[0]
                          : occurrence.Record("STYLED_ITEM")[attribute - 1];
}

/// For each occurrence of each callout, the type of its item and of that item's members.
std::string Drawing(const StepFile& file) {
    std::string text;
    for (const Value& callout : file.All("DRAUGHTING_CALLOUT")) {
        for (const Value& occurrence : callout[1]) {
            const Value item = Styled(occurrence, 2);
            // Depth 0 reduces the members to their types, as in "GEOMETRIC_CURVE_SET(POLYLINE)".
            // Several occurrences are joined without a separator, and a file without callouts
            // gives an empty string.
            text += item.Type() + item[1].Expand(0);
        }
    }
    return text;
}

class Callouts : public testing::Test {
protected:
    // The order of these members matters: part refers into model and callout into part, and
    // members are initialized in the order of their declaration.
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    host::Callout& callout = part.Add(u"Note A", host::Callout());
};

/// One element with a leaf for each letter: stroke, ring, point or mesh.
StepFile DrawElement(std::string_view leaves, Presentation presentation) {
    // Each call builds a model of its own, so the drawings of one case can't affect one another.
    host::Model model;
    host::Callout& callout = model.AddPart(u"Part").Add(u"Note", host::Callout());
    callout.AddPlane();
    host::CalloutElement& element = callout.AddElement();
    for (const char leaf : leaves) {
        if (leaf == 's') element.Add(Stroke());
        if (leaf == 'r') element.Add(Ring());
        if (leaf == 'p') element.Add(host::Point(0.5, 0.25, 0));
        if (leaf == 'm') element.Add(Arrowhead());
    }
    return Export(model, Drawn(presentation)).file;
}

TEST(CalloutElements, AreDrawnByWhatTheyHoldAndByTheOption) {
    const std::string line = "GEOMETRIC_CURVE_SET(POLYLINE)";
    const std::string both = "GEOMETRIC_CURVE_SET(POLYLINE,CIRCLE)";
    const std::string fill = "ANNOTATION_FILL_AREA(POLYLINE)";
    const std::string strips = "TESSELLATED_GEOMETRIC_SET(TESSELLATED_CURVE_SET)";
    const std::string fans = "TESSELLATED_GEOMETRIC_SET(COMPLEX_TRIANGULATED_SURFACE_SET)";
    const std::string all = "TESSELLATED_GEOMETRIC_SET(TESSELLATED_CURVE_SET,COMPLEX_TRIANGULATED_SURFACE_SET)";
    // In each row the leaves come first, then the drawing for each option. A point draws nothing
    // by itself, but with a curve it makes a filled area unless all is tessellated. A mesh has no
    // explicit form and is lost there. Mixed tessellates an element of strokes, yet a ring makes
    // its curves explicit: "srm" then gives two occurrences, the curves and the fans.
    const struct {
        std::string leaves, asExplicit, asTessellated, asMixed;
    } cases[] = {
        {"p", "", "", ""},          {"mp", "", fans, fans},          {"s", line, strips, strips},
        {"sr", both, line, both},   {"sm", line, all, all},          {"srm", both, all, both + fans},
        {"sp", fill, strips, fill}, {"psm", fill, all, fill + fans},
    };
    for (const auto& [leaves, asExplicit, asTessellated, asMixed] : cases) {
        SCOPED_TRACE(leaves);
        EXPECT_EQ(Drawing(DrawElement(leaves, Presentation::kExplicit)), asExplicit);
        EXPECT_EQ(Drawing(DrawElement(leaves, Presentation::kTessellated)), asTessellated);
        EXPECT_EQ(Drawing(DrawElement(leaves, Presentation::kMixed)), asMixed);
    }
}

TEST_F(Callouts, ElementsWithEqualStylesShareAnOccurrence) {
    // Red is used by the first and the third stroke with blue between them, so elements must be
    // grouped by style and not merely joined to their neighbour.
    const corvane::IdSet red{model.AddStyle({1, 0, 0}).id};
    callout.AddPlane();
    callout.AddElement(Stroke()).styles = red;
    callout.AddElement(Stroke()).styles = {model.AddStyle({0, 0, 1}).id};
    callout.AddElement(Stroke()).styles = red;
    for (const Protocol protocol : kProtocols) {
        for (const Presentation presentation : {Presentation::kExplicit, Presentation::kTessellated}) {
            const Value drawing = Export(model, Drawn(presentation, protocol)).file.One("DRAUGHTING_CALLOUT");
            EXPECT_EQ(drawing[0].Text(), "Note A");
            // Two occurrences for three elements: red with two curves and blue with one.
            ASSERT_EQ(drawing[1].Size(), 2U);
            const Value first = drawing[1][0];
            // The callout keeps its name as written, while the occurrence and its item carry it in
            // lower case.
            EXPECT_EQ(Styled(first, 0).Text(), "note a");
            EXPECT_EQ(Styled(first, 2)[0].Text(), "note a");
            EXPECT_EQ(Styled(first, 2)[1].Size(), 2U);
            EXPECT_EQ(Styled(drawing[1][1], 2)[1].Size(), 1U);
            EXPECT_THAT(Styled(first, 1).Expand(), testing::HasSubstr(",1.,0.,0.)"));
            // The indices lead from the first style assignment to its list of styles and to the
            // first of these. Only explicit curves take a CURVE_STYLE.
            EXPECT_EQ(Styled(first, 1)[0][0][0].Is("CURVE_STYLE"), presentation == Presentation::kExplicit);
        }
    }
}

TEST_F(Callouts, AFillAreaTakesTheFirstPoint) {
    // Two points compete for the one target of the fill style, and the ring is the boundary.
    callout.AddElement(Ring(), host::Point(1, 0, 0), host::Point(0, 1, 0)).styles = {model.AddStyle({1, 0, 0}).id};
    for (const Protocol protocol : kProtocols) {
        const Value occurrence = Export(model, Options(protocol)).file.One("ANNOTATION_FILL_AREA_OCCURRENCE");
        EXPECT_EQ(Styled(occurrence, 0).Text(), "Note A");
        EXPECT_EQ(Styled(occurrence, 1).Size(), 1U);
        EXPECT_EQ(Styled(occurrence, 2).Expand(0), "ANNOTATION_FILL_AREA('note a',(CIRCLE))");
        // The target point is an attribute of the occurrence's own record, so Styled can't reach
        // it. The second point, (0,1,0), must not appear.
        EXPECT_THAT(occurrence.Record("ANNOTATION_FILL_AREA_OCCURRENCE")[0][1].Reals(), ElementsAre(1, 0, 0));
    }
}

TEST_F(Callouts, ExplicitCurvesArePolylinesCirclesAndArcs) {
    callout.AddPlane();
    // Of the four curves two are left: the straight becomes a polyline and the arc with ratio 1 a
    // trimmed circle. The ellipse and the elliptical arc, both with ratio 0.5, are dropped.
    callout.AddElement(host::Curve({host::StraightData::Between({0, 0, 0}, {3, 0, 0}),
                                    host::EllipseData({0, 0, 0}, {0, 0, 1}, {2, 0, 0}, 0.5),
                                    host::EllipseData({0, 0, 0}, {0, 0, 1}, {2, 0, 0}, 0.5, {0, 1}),
                                    host::EllipseData({0, 0, 0}, {0, 0, 1}, {2, 0, 0}, 1, {0, 1})}));
    const StepFile file = Export(model).file;
    EXPECT_EQ(Drawing(file), "GEOMETRIC_CURVE_SET(POLYLINE,TRIMMED_CURVE)");
    // Attribute 1 of the set is its list of curves, member 1 is the trimmed curve, and attribute 1
    // of that is the curve it trims.
    EXPECT_EQ(file.One("GEOMETRIC_CURVE_SET")[1][1][1].Type(), "CIRCLE");
}

TEST_F(Callouts, ATessellatedStraightRunsBetweenTheEndsOfItsRange) {
    const auto straight = [](std::optional<corvane::Interval> range) {
        // The line runs through (0,5,0) with the direction (2,0,0), so the parameter t lies at x =
        // 2t. The range from -1 to 4 thus ends at x = -2 and x = 8.
        host::StraightData data({0, 5, 0}, {2, 0, 0});
        data.range = range;
        return data;
    };
    // A missing range, an empty one (3 to 3) and an infinite one all fall back to 0 to 1, which
    // gives x = 0 and x = 2.
    callout.AddElement(host::Curve({straight({{-1, 4}}), straight({}), straight({{3, 3}}),
                                    straight({{0, std::numeric_limits<double>::infinity()}}),
                                    host::PolyLineData({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}})}));
    // The polyline was added last but comes first, with the points 1 to 3. The four straights
    // follow with two points each, which makes 11, and equal points are not merged.
    EXPECT_EQ(Export(model, Drawn(Presentation::kTessellated)).file.One("TESSELLATED_CURVE_SET").Expand(),
              "TESSELLATED_CURVE_SET('curve set',COORDINATES_LIST('coordinates',11,((0.,0.,1.),(0.,0.,2.),(0.,0.,3.),"
              "(-2.,5.,0.),(8.,5.,0.),(0.,5.,0.),(2.,5.,0.),(0.,5.,0.),(2.,5.,0.),(0.,5.,0.),(2.,5.,0.))),"
              "((1,2,3),(4,5),(6,7),(8,9),(10,11)))");
}

TEST_F(Callouts, AMeshBecomesFansOverItsOwnCoordinates) {
    host::Mesh mesh = Arrowhead();
    mesh.vertices.push_back({1, 1, 0});
    mesh.normals = {{0, 0, 1}};
    // This second triangle shares an edge with the first and names the mesh's only normal at each
    // corner. The first names none.
    mesh.AddPolygon({2, 1, 3}, {0, 0, 0});
    callout.AddElement(mesh);
    // Under AP214 only a callout in a plane holds a tessellated item.
    callout.AddPlane();
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Drawn(Presentation::kMixed, protocol)).file;
        // Indices count from 1 here, so the polygons {0,1,2} and {2,1,3} become the fans (1,2,3)
        // and (3,2,4). The list of strips stays empty.
        EXPECT_EQ(file.One("COMPLEX_TRIANGULATED_SURFACE_SET").Expand(),
                  "COMPLEX_TRIANGULATED_SURFACE_SET('surface set',COORDINATES_LIST('coordinates',4,((0.,0.,0.),"
                  "(1.,0.,0.),(0.,1.,0.),(1.,1.,0.))),4,((0.,0.,1.)),(1,2,3,4),(),((1,2,3),(3,2,4)))");
    }
}

TEST_F(Callouts, AMeshWithoutProperNormalsIsDrawnWithoutThemAndSaysSo) {
    host::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // A normal of length zero has no direction. The triangle itself is sound, so only the normals
    // may be lost.
    mesh.normals = {{0, 0, 0}};
    mesh.AddPolygon({0, 1, 2}, {0, 0, 0});
    const host::CalloutElement& element = callout.AddElement(mesh);
    const Exported out = Export(model, Drawn(Presentation::kTessellated));

    // The element's id is generated, so the expected text takes it from the element.
    EXPECT_THAT(out.warnings,
                ElementsAre("Annotation callout element (" + element.id.Str() + ") could not be exported completely"));
    EXPECT_EQ(out.file.One("COMPLEX_TRIANGULATED_SURFACE_SET")[3].Expand(), "()");
}

TEST_F(Callouts, ShareAPlaneInTheDraughtingModel) {
    // The arguments are origin, normal and x direction, which come back below as the point, the
    // center_axis and the ref_axis.
    const host::WorkPlane& front = callout.AddPlane(host::WorkPlane({1, 2, 3}, {0, 1, 0}, {0, 0, 1}));
    callout.AddElement(Stroke());
    host::Callout& second = part.Add(u"Second", host::Callout());
    second.AddPlane(front);
    second.AddElement(Stroke());
    host::Callout& loose = part.Add(u"Loose", host::Callout());
    // The id leads to no plane, so this callout has to be placed straight in the model.
    loose.planeId = "never streamed";
    loose.AddElement(Stroke());

    const StepFile file = Export(model, Ap242()).file;
    const Value plane = file.One("ANNOTATION_PLANE");
    EXPECT_EQ(plane[2].Expand(),
              "PLANE('',AXIS2_PLACEMENT_3D('',CARTESIAN_POINT('Origin',(1.,2.,3.)),"
              "DIRECTION('center_axis',(0.,1.,0.)),DIRECTION('ref_axis',(0.,0.,1.))))");
    EXPECT_THAT(plane[3].Items(),
                ElementsAre(file.Named("DRAUGHTING_CALLOUT", "Note A"), file.Named("DRAUGHTING_CALLOUT", "Second")));
    const Value items = file.One("DRAUGHTING_MODEL")[1];
    // The model lists the shared plane once and only one callout. Those in the plane are reached
    // through it and must not be listed again.
    EXPECT_EQ(items.Expand(0), "(MAPPED_ITEM,AXIS2_PLACEMENT_3D,ANNOTATION_PLANE,DRAUGHTING_CALLOUT)");
    EXPECT_EQ(items[3][0].Text(), "Loose");
}

TEST_F(Callouts, ThatDrawNothingLeaveOnlyTheirPlane) {
    callout.AddPlane();
    // This stroke belongs to the callout itself and to no element, so it is not drawn.
    callout.Add(Stroke());
    // The mesh yields no explicit curve, and a work plane inside an element draws nothing either.
    callout.AddElement(Arrowhead(), host::WorkPlane());
    const StepFile file = Export(model, Ap242()).file;
    EXPECT_EQ(file.Count("DRAUGHTING_CALLOUT"), 0U);
    EXPECT_EQ(file.Count("POLYLINE"), 0U);
    // A plane without callouts leaves the attribute unset instead of writing an empty list.
    EXPECT_TRUE(file.One("ANNOTATION_PLANE")[3].IsUnset());
    EXPECT_THAT(file.One("DRAUGHTING_MODEL")[1].Items(), Contains(file.One("ANNOTATION_PLANE")));
}

/// A callout of one element with one curve, for streams in an order of their own.
class CalloutOrder : public Callouts {
protected:
    // Opens the callout, its element and the curve but ends none of them, so that each test
    // chooses the order of the ends.
    void OpenAll(host::Handover& stream) {
        stream.Give(callout);
        stream.Give(element);
        stream.Give(curve);
    }

    void StreamCallout(host::Handover& stream) {
        OpenAll(stream);
        stream.End(element.id);
        stream.End(callout.id);
    }

    // The base class has already made the callout when these are initialized, and the element must
    // precede the curve that is added to it.
    host::CalloutElement& element = callout.AddElement();
    host::Curve& curve = element.Add(Stroke());
};

TEST_F(CalloutOrder, ACalloutAfterTheEndOfItsOwnerIsPlacedOnce) {
    // The part is ended before its callout arrives, and the callout is then streamed twice. It
    // must still find its owner, and only the first pass may draw.
    const auto calls = [&](host::Handover& stream) {
        stream.Give(part);
        stream.End(part.id);
        StreamCallout(stream);
        StreamCallout(stream);
    };
    const StepFile file = ExportByHand(model, calls, Ap242WithPMI()).file;
    EXPECT_EQ(Drawing(file), "GEOMETRIC_CURVE_SET(POLYLINE)");
    const Value draughting = file.One("DRAUGHTING_MODEL");
    EXPECT_THAT(draughting[1].Items(), Contains(file.One("DRAUGHTING_CALLOUT")));
    // No file was streamed, yet the style of the part's shape in the draughting model stands in a presentation.
    const Value mapped = draughting[1][0];
    ASSERT_EQ(mapped.Type(), "MAPPED_ITEM");
    EXPECT_THAT(file.One("MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION")[1].Items(),
                ElementsAre(file.OneUser(mapped, "STYLED_ITEM")));
}

TEST_F(CalloutOrder, ACalloutWithoutAnOwnerIsPlacedNowhere) {
    host::WorkPlane& plane = callout.AddPlane();
    // The part is never handed over, so the callout has no owner in the stream even though the
    // model has one.
    const auto calls = [&](host::Handover& stream) {
        stream.Give(callout);
        stream.Give(plane);
        stream.Give(element);
        stream.Give(curve);
        stream.End(element.id);
        stream.End(callout.id);
    };
    const Exported out = ExportByHand(model, calls);
    EXPECT_THAT(out.warnings,
                ElementsAre("Annotation callout (" + callout.id.Str() + ") belongs to no component; it was left out"));
    // Nothing holds the callout, so neither it nor its plane, occurrences, curves or styles are written.
    EXPECT_THAT(out.file.All(), IsEmpty());
}

TEST_F(CalloutOrder, AnElementOutsideItsCalloutDrawsNothing) {
    // The element comes once before any callout is open, and then again within the callout but
    // ends only after it. Neither time is it completed inside the callout, so its curve must not
    // be drawn.
    const auto calls = [&](host::Handover& stream) {
        stream.Give(element);
        stream.Give(part);
        OpenAll(stream);
        stream.End(callout.id);
        stream.End(element.id);
        stream.End(part.id);
    };
    const StepFile file = ExportByHand(model, calls).file;
    EXPECT_EQ(file.Count("DRAUGHTING_CALLOUT"), 0U);
    EXPECT_EQ(file.Count("GEOMETRIC_CURVE_SET"), 0U);
}

}  // namespace
