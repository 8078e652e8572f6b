/*
 * Checks the typed instance classes at two levels: concepts and static assertions settle at
 * compile time which setter arguments are accepted, and the tests settle at run time how instances
 * are cast, named, found and visited. The fixture makes its design the current one, so `Create`
 * without an argument fills it. Expected entity numbers start at 1 and follow the order of
 * creation, because each test gets a fresh design.
 */
#include "step/design.h"

#include "tests/platform/step/design_fixture.h"

namespace {

using Design = support::DesignFixture;

// A call that does not compile makes the concept false instead of stopping the build, because it
// depends on `T` inside a requires-expression. That is what lets the assertions below demand a
// refusal.
template <class T>
concept HasRadius = requires(T entity) {
    entity.radius(1.0);
};
template <class T>
concept HasRadious = requires(T entity) {
    entity.radious(1.0);
};
template <class T>
concept FitsRadius = requires(stp_circle circle, T value) {
    circle.radius(value);
};
template <class T>
concept FitsName = requires(stp_circle circle, T value) {
    circle.name(value);
};
template <class T>
concept FitsSense = requires(stp_edge_curve edge, T value) {
    edge.same_sense(value);
};
template <class T>
concept FitsCurve = requires(stp_edge_curve edge, T value) {
    edge.edge_geometry(value);
};
template <class T>
concept FitsPrefix = requires(stp_si_unit unit, T value) {
    unit.prefix(value);
};
template <class T>
concept FitsMeasure = requires(stp_measure_with_unit measure, T value) {
    measure.value_component(value);
};
template <class T>
concept FitsElement = requires(stp_geometric_set set, T value) {
    set.elements().add(value);
};

static_assert(HasRadius<stp_circle> && !HasRadius<stp_conic> && !HasRadious<stp_circle>);
static_assert(FitsRadius<double> && !FitsRadius<const char*> && !FitsRadius<stp_point>);
static_assert(FitsName<std::string> && !FitsName<int> && !FitsName<std::nullptr_t>);
// A plain `bool` parameter would take a double or a pointer through an implicit conversion, so the
// setter has to refuse these itself.
static_assert(FitsSense<bool> && !FitsSense<double> && !FitsSense<const char*> && !FitsSense<stp_curve>);
// A subtype fits where its supertype is asked for, but not the other way round: a
// `stp_representation_item` or `RoseObject` that happens to be a curve must go through `As` first.
static_assert(FitsCurve<stp_line> && !FitsCurve<stp_plane> && !FitsCurve<stp_representation_item> &&
              !FitsCurve<RoseObject>);
static_assert(FitsPrefix<stp_si_prefix> && !FitsPrefix<stp_si_unit_name> && !FitsPrefix<int>);
static_assert(FitsMeasure<stp_length_measure> && !FitsMeasure<stp_parameter_value> && !FitsMeasure<double>);
static_assert(FitsElement<stp_line> && !FitsElement<stp_direction> && !FitsElement<RoseObject> &&
              !FitsElement<stp_shell>);

TEST_F(Design, AnInstanceIsOfItsEntitiesAndTheirSupertypes) {
    // Held as a plain `RoseObject`, so `Is` and `As` must go by the instance's own entities and
    // not by the static type.
    const RoseObject edge = Create<stp_edge_curve>().name("rim");
    EXPECT_TRUE(Is<stp_edge>(edge) && Is<stp_geometric_representation_item>(edge) && Is<stp_styled_item_target>(edge));
    EXPECT_FALSE(Is<stp_oriented_edge>(edge) || Is<stp_curve>(edge) || Is<stp_geometric_set_select>(edge));
    EXPECT_EQ(As<stp_representation_item>(edge).name().view(), "rim");
    EXPECT_FALSE(As<stp_curve>(edge));
    EXPECT_FALSE(As<stp_curve>(nullptr));

    EXPECT_TRUE(Is<stp_length_unit>(Create<stp_length_unit_and_si_unit>()));
    // Sharing the SI unit is not enough; the instance has to be of both entities.
    EXPECT_FALSE(Is<stp_length_unit_and_si_unit>(Create<stp_mass_unit_and_si_unit>()));
}

TEST_F(Design, TextsAreCopiedAndAlikeOnesStayApart) {
    std::string text = "a1z";
    const auto first = Create<stp_point>().name(text);
    // Changes the buffer that the first name came from. A design that kept only a view of it would
    // now show "a2z" for both.
    text[1] = '2';
    const auto second = Create<stp_point>().name(text);
    EXPECT_EQ(first.name().view(), "a1z");
    EXPECT_EQ(second.name().view(), "a2z");
    EXPECT_FALSE(Create<stp_point>().name().isSet());
}

TEST_F(Design, ANameKeepsItsFirstInstance) {
    const auto first = Create<stp_point>();
    design.addName("origin", first);
    // The second instance under a taken name does not replace the first, and the lookup below
    // tells upper from lower case.
    design.addName("origin", Create<stp_point>());
    EXPECT_EQ(design.findObject("origin").entity_id(), first.entity_id());
    EXPECT_FALSE(design.findObject("Origin"));
}

TEST_F(Design, ACursorVisitsAnEntityAndItsSubtypesInOrder) {
    Create<stp_line>();
    Create<stp_plane>();
    Create<stp_b_spline_curve_with_knots_and_rational_b_spline_curve>();
    RoseCursor cursor(design);
    // The plane, number 2, is skipped, and the complex curve, number 3, counts as a curve. At the
    // end the cursor returns a null handle, whose number is 0, and keeps doing so when asked
    // again.
    for (const unsigned number : {1U, 3U, 0U, 0U}) EXPECT_EQ(cursor.next(rose::entity::curve).entity_id(), number);
}

TEST_F(Design, ACursorMissesNoInstanceCreatedOnTheWay) {
    RoseCursor cursor(design);
    // The cursor has already reported the end once before the first instance exists, so it must be
    // able to go on from there.
    EXPECT_FALSE(cursor.next());
    for (unsigned number = 1; number < 5000; ++number) {
        Create<stp_cartesian_point>();
        ASSERT_EQ(cursor.next().entity_id(), number);
    }
}

TEST_F(Design, IsFilledWithoutBeingCurrent) {
    {
        // The current design dies at the end of this scope, and the current pointer must become
        // null rather than dangle.
        RoseDesign other("other");
        RoseInterface::useDesign(&other);
    }
    EXPECT_EQ(RoseInterface::design(), nullptr);
    // With no current design, `Create` has to be told which one to fill.
    const auto style = Create<stp_curve_style>(&design).name("thin").curve_width(stp_positive_length_measure(0.5));
    EXPECT_EQ(RecordOf(style), "CURVE_STYLE('thin',$,POSITIVE_LENGTH_MEASURE(0.5),$)");
}

}  // namespace
