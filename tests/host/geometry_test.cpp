/*
 * Checks that the host's sample solids are closed and face outwards, and that its rational spline
 * follows a circle. The solid test first walks each loop to prove that the edges join and pair up,
 * then derives each plane face's area vector and sums those into a volume. A wrong orientation
 * therefore shows up as a wrong normal or volume.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "host/shapes.h"

namespace host {
namespace {

// The vertex where the loop enters the edge, which for a reversed use is the edge's end.
const VertexData* Tail(const CoedgeData& use) {
    return use.reversed ? use.edge->end : use.edge->start;
}
const VertexData* Head(const CoedgeData& use) {
    return use.reversed ? use.edge->start : use.edge->end;
}

/// The area that a plane face's loops enclose, as a vector along the normal that their sense implies.
Vector Area(const FaceData& face) {
    Vector area;
    for (const LoopData* loop : face.loops) {
        for (const CoedgeData* use : loop->coedges) {
            // Half the cross product is the signed triangle from the origin to this edge. Over a
            // closed loop the parts outside the face cancel.
            area = area + Tail(*use)->position.AsVector().Cross(Head(*use)->position.AsVector()) / 2;
            // A full circle starts and ends at one vertex, so its cross product is zero and the
            // disc is added here. A reversed use subtracts it, as for a hole.
            if (const auto* circle = dynamic_cast<const EllipseData*>(use->edge->curve.Get())) {
                const double disc = std::numbers::pi * circle->majorAxis.Dot(circle->majorAxis);
                area = area + (use->reversed ? -disc : disc) * circle->normal;
            }
        }
    }
    return area;
}

void ExpectClosed(const ShellData& shell) {
    std::map<std::uint32_t, std::vector<bool>> senses;
    for (const FaceData* face : shell.faces) {
        for (const LoopData* loop : face->loops) {
            // Starting from the last use checks that the loop closes. A loop must have at least
            // one use.
            const CoedgeData* previous = loop->coedges.back();
            for (const CoedgeData* use : loop->coedges) {
                EXPECT_EQ(Head(*previous), Tail(*use)) << face->id.Str();
                senses[use->edge->tag].push_back(use->reversed);
                previous = use;
            }
        }
    }
    // In a closed shell two uses share each edge, in opposite senses.
    for (const auto& [tag, uses] : senses) EXPECT_TRUE(uses.size() == 2 && uses[0] != uses[1]) << tag;
}

TEST(HostShapes, AreClosedAndFaceOutwards) {
    // The box spans 2 * 3 * 4 = 24. Hole and cylinder sizes are diameters: the holes remove (16 +
    // 4) * pi over a thickness of 10.
    const std::pair<Body, double> bodiesAndVolumes[] = {
        {Box({1, 2, 3}, {3, 5, 7}), 24},
        {Plate({0, 0, 5}, {80, 50, 15}, {{15, 25, 8}, {65, 25, 4}}), 40000 - 200 * std::numbers::pi},
        {Cylinder({1, 2, 3}, 8, 30), 480 * std::numbers::pi},
    };
    for (const auto& [body, expectedVolume] : bodiesAndVolumes) {
        SCOPED_TRACE(expectedVolume);
        const ShellData& shell = *body.topology->lumps.at(0)->shells.at(0);
        ExpectClosed(shell);
        double volume = 0;
        for (const FaceData* face : shell.faces) {
            EXPECT_EQ(face->reversed, face->id.Str().starts_with("hole"));
            if (const auto* plane = dynamic_cast<const PlaneData*>(face->surface.Get())) {
                EXPECT_EQ(Area(*face).Normalized(), plane->normal) << face->id.Str();
                // By the divergence theorem, height times upward area sums to the volume. For the
                // box that is 7 * 6 - 3 * 6 = 24; upright faces add nothing.
                volume += plane->origin.z * Area(*face).z;
            }
        }
        EXPECT_NEAR(volume, expectedVolume, 1e-9);
    }
}

TEST(HostCurves, RationalSplineTracesItsCircle) {
    const double corner = std::sqrt(0.5);
    // Two quarter arcs meet at the double knot 1, and the corner weights of cos 45 degrees make
    // them circular.
    const NurbsCurveData half(2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}}, {0, 0, 0, 1, 1, 2, 2, 2},
                              {1, corner, 1, corner, 1});
    Position point;
    // Parameter 1.5 is the middle of the second quarter, at 135 degrees.
    ASSERT_TRUE(Succeeded(half.Evaluate_ex(1.5, point)));
    EXPECT_LT(point.DistanceTo({-corner, corner, 0}), 1e-12);
    ASSERT_TRUE(Succeeded(half.EndPoint_ex(point)));
    EXPECT_EQ(point, (Position{-1, 0, 0}));
}

}  // namespace
}  // namespace host
