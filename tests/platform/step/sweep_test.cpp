/*
 * Checks which instances a sweep takes out of a design, by the count it returns and by the names
 * left in a file written afterwards. Each test builds a small design whose names stand for its
 * instances, sweeps it and lists the surviving names in order of creation. The count also covers
 * instances without a name, which the list can't show.
 */
#include "step/sweep.h"

#include <regex>

#include "tests/platform/step/design_fixture.h"

namespace {

using Sweep = support::DesignFixture;

stp_cartesian_point Point(const char* name) {
    return Create<stp_cartesian_point>().name(name).coordinates({0, 0, 0});
}

// The vertex and its point bear the same name, so if both stay the name is listed twice. A single
// "shared" means that only one of them is left.
stp_vertex_point Vertex(const char* name) {
    return Create<stp_vertex_point>().name(name).vertex_geometry(Point(name));
}

/// The texts that are not empty in the data section, in their order: the names that the tests give.
std::vector<std::string> NamesIn(const std::string& file) {
    // Ends a text at the next quote, so a name with an apostrophe, which the file doubles, would
    // fall apart. The names in these tests have none.
    static const std::regex kText("'([^']*)'");
    std::vector<std::string> names;
    // Cuts off the header, whose texts would match too. The copy needs a name of its own, because
    // the iterators below point into it.
    const std::string data = file.substr(file.find("\nDATA;"));
    for (auto match = std::sregex_iterator(data.begin(), data.end(), kText); match != std::sregex_iterator(); ++match) {
        if ((*match)[1].length() > 0) names.push_back((*match)[1]);
    }
    return names;
}

TEST_F(Sweep, LeavesOutTheUnusedPiecesOfALoopToTheLastPointButWhatAnotherItemUses) {
    const auto context = Create<stp_representation_context>();
    const stp_vertex_point shared = Vertex("shared");
    const auto line = Create<stp_line>()
                          .name("line")
                          .pnt(Point("on line"))
                          .dir(Create<stp_vector>()
                                   .name("vector")
                                   .orientation(Create<stp_direction>().name("direction"))
                                   .magnitude(1));
    const auto edge = Create<stp_edge_curve>()
                          .name("edge")
                          .edge_start(shared)
                          .edge_end(Vertex("end"))
                          .edge_geometry(line)
                          .same_sense(true);
    Create<stp_edge_loop>().name("loop").edge_list({Create<stp_oriented_edge>().name("oriented").edge_element(edge)});
    // The set uses the vertex's point directly and not the vertex, so only the point has a user
    // outside the loop.
    Create<stp_shape_representation>()
        .items({Create<stp_geometric_set>().name("set").elements({shared.vertex_geometry()})})
        .context_of_items(context);

    // The ten are the loop, the oriented edge, the edge, both vertices, the end point, and the
    // line with its point, vector and direction. The shared point, the set, the representation and
    // its context stay.
    EXPECT_EQ(rose_discard_unused_items(design), 10U);
    EXPECT_THAT(NamesIn(Write()), testing::ElementsAre("shared", "set"));
}

TEST_F(Sweep, KeepsWhatAStyledItemOrAnEntityThatIsNoItemUsesButNotWhatALeftOutOneUses) {
    const auto colour = Create<stp_colour_rgb>().name("colour").red(1).green(0).blue(0);
    // The list mixes a reference with a plain value, `stp_null_style::null`, which the sweep has
    // to pass over.
    const auto worn = Create<stp_presentation_style_assignment>().styles(
        {stp_presentation_style_select(Create<stp_curve_style>().name("worn").curve_colour(colour)),
         stp_null_style::null});
    const auto styled =
        Create<stp_styled_item>().name("styled").styles({worn}).item(Create<stp_circle>().name("styled circle"));
    Create<stp_representation>().name("shown").items({styled}).context_of_items(Create<stp_representation_context>());
    Create<stp_presentation_style_assignment>().styles({Create<stp_curve_style>().name("unworn")});
    // The transformation is no item, so it needs no user itself, and it keeps the two placements
    // it refers to.
    Create<stp_item_defined_transformation>()
        .name("transformation")
        .transform_item_1(Create<stp_axis2_placement_3d>().name("from"))
        .transform_item_2(Create<stp_axis2_placement_3d>().name("to"));
    const auto dropped = Create<stp_vertex_point>().name("dropped").vertex_geometry(Point("of dropped"));
    // A discarded instance no longer counts as a user, so its point is left with none.
    design.discard(dropped);

    // The unworn style, the assignment that holds it, and the point of the dropped vertex. The
    // vertex itself was discarded before and is not counted again.
    EXPECT_EQ(rose_discard_unused_items(design), 3U);
    EXPECT_THAT(NamesIn(Write()), testing::ElementsAre("colour", "worn", "styled", "styled circle", "shown",
                                                       "transformation", "from", "to"));
}

TEST_F(Sweep, LeavesOutAStyledItemThatNoRepresentationHoldsWithWhatItStyles) {
    const auto style = Create<stp_presentation_style_assignment>().styles({stp_null_style::null});
    Create<stp_styled_item>().name("styled").styles({style}).item(Create<stp_circle>().name("circle"));
    // The styled item has no user, so it goes, and the style assignment and the circle lose the
    // only one they had.
    EXPECT_EQ(rose_discard_unused_items(design), 3U);
    EXPECT_THAT(NamesIn(Write()), testing::IsEmpty());
}

// A layer, a group, an id or a visibility names items but uses none: it keeps what a representation holds, loses
// what it alone names, and goes when it must name something and has nothing left.
TEST_F(Sweep, LetsNoLayerGroupIdOrVisibilityKeepAnItemAndTakesTheReferencesOutWithTheItems) {
    const auto context = Create<stp_representation_context>();
    const stp_cartesian_point held = Point("held");
    Create<stp_representation>().name("holder").items({held}).context_of_items(context);
    const stp_cartesian_point loose = Point("loose");
    const auto mixed =
        Create<stp_presentation_layer_assignment>().name("mixed").description("").assigned_items({loose, held});
    const auto lost =
        Create<stp_presentation_layer_assignment>().name("lost").description("").assigned_items({Point("alone")});
    // Only the assignment and its point go. The group is no item and stays, though nothing refers
    // to it any more.
    Create<stp_applied_group_assignment>().assigned_group(Create<stp_group>().name("group")).items({Point("grouped")});
    // The attribute has a single reference, so it can't outlive the face. The plane goes as well,
    // since only the face used it.
    Create<stp_id_attribute>().attribute_value("id").identified_item(As<stp_id_attribute_select>(
        Create<stp_advanced_face>().name("face").face_geometry(Create<stp_plane>().name("plane"))));
    // The invisibility loses the layer that went, and goes with the last one.
    Create<stp_invisibility>().invisible_items({mixed, lost});
    // The losses run in a chain: the point "alone" goes, then the layer "lost" that named nothing
    // else, then this invisibility that names only that layer.
    Create<stp_invisibility>().invisible_items({lost});

    // loose, alone, lost, grouped, the group assignment, face, plane, the id attribute and the second invisibility
    EXPECT_EQ(rose_discard_unused_items(design), 9U);
    EXPECT_THAT(NamesIn(Write()), testing::ElementsAre("held", "holder", "mixed", "group"));
    // Reads a file written after the sweep, so a reference left behind in a surviving list would
    // show. `Expand(1)` spells out the records one reference away and gives just the entity name
    // for those beyond.
    const support::StepFile file = Read();
    EXPECT_EQ(file.One("PRESENTATION_LAYER_ASSIGNMENT").Expand(1),
              "PRESENTATION_LAYER_ASSIGNMENT('mixed','',(CARTESIAN_POINT('held',(0.,0.,0.))))");
    EXPECT_EQ(file.One("INVISIBILITY").Expand(1),
              "INVISIBILITY((PRESENTATION_LAYER_ASSIGNMENT('mixed','',(CARTESIAN_POINT))))");
}

TEST_F(Sweep, FollowsReferencesInSelectsOfValuesAndInNestedAggregates) {
    const auto context = Create<stp_representation_context>();
    // The points sit in a list of lists, so the sweep must go down two levels to find them.
    const auto surface = Create<stp_b_spline_surface_with_knots>().name("surface").control_points_list(
        {{Point("p11"), Point("p12")}, {Point("p21"), Point("p22")}});
    // A compound item holds its members through a defined type, a set of items, in a select.
    const auto compound =
        Create<stp_compound_representation_item>()
            .name("compound")
            .item_element(stp_compound_item_definition(stp_set_representation_item({surface, Point("member")})));
    // Holds only the compound item. The surface and "member" can be reached from here through the
    // select alone.
    Create<stp_representation>().name("holder").items({compound}).context_of_items(context);
    Create<stp_b_spline_surface_with_knots>().name("loose").control_points_list({{Point("q11")}});

    // The loose surface and its point q11.
    EXPECT_EQ(rose_discard_unused_items(design), 2U);
    EXPECT_THAT(NamesIn(Write()),
                testing::ElementsAre("surface", "p11", "p12", "p21", "p22", "compound", "member", "holder"));
}

TEST_F(Sweep, KeepsItemsThatReferToEachOtherInACircle) {
    const auto first = Create<stp_mapped_item>().name("first");
    const auto second = Create<stp_mapped_item>().name("second").mapping_target(first);
    // `first` is a handle, so it can be const and still change the instance it stands for. This
    // closes the circle.
    first.mapping_target(second);
    // No representation holds either of them, but each has the other as a user, and that is enough
    // to stay.
    EXPECT_EQ(rose_discard_unused_items(design), 0U);
    EXPECT_THAT(NamesIn(Write()), testing::ElementsAre("first", "second"));
}

}  // namespace
