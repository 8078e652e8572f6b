/*
 * Checks the text that the writer makes of a design: the header, unset and derived attributes,
 * selects, sets, complex instances and numbering, and how it deals with reals that are not finite
 * and streams that fail. Most tests build an instance and compare its record, for which the
 * fixture writes the whole design each time; the tests with long output parse the file instead.
 * `result` belongs to the latest write alone, so its counts cover the whole design once and do not
 * add up over several writes.
 */
#include "step/writer.h"

#include <limits>
#include <random>
#include <sstream>

#include "tests/platform/step/design_fixture.h"

namespace {

using Writer = support::DesignFixture;

TEST_F(Writer, WritesAWholeFileThoughNothingFilledTheHeader) {
    // Created before its point, so #1 refers forward to #2: the records follow creation, not use.
    const auto vertex = Create<stp_vertex_point>();
    vertex.vertex_geometry(Create<stp_cartesian_point>().name("p").coordinates({1, -2.5, 0}));
    EXPECT_EQ(Write(), R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('','',(''),(''),'','','');
FILE_SCHEMA(('AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF'));
ENDSEC;
DATA;
#1=VERTEX_POINT('',#2);
#2=CARTESIAN_POINT('p',(1.,-2.5,0.));
ENDSEC;
END-ISO-10303-21;
)");
}

TEST_F(Writer, WritesTheHeaderInTheStandardsOrder) {
    design.header_description.description = {"one", "it's two"};
    // Each field has a text of its own, so two that changed places would show.
    design.header_name = {"name", "time", {"Ann", "Bo"}, {"firm"}, "library", "system", "chief"};
    design.ap_context.schema_name = "AUTOMOTIVE_DESIGN";
    EXPECT_THAT(Write(),
                testing::HasSubstr("FILE_DESCRIPTION(('one','it''s two'),'2;1');\n"
                                   "FILE_NAME('name','time',('Ann','Bo'),('firm'),'library','system','chief');\n"
                                   "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\n"));
}

TEST_F(Writer, SpellsUnsetAndDerivedAttributes) {
    // What stands for an unset attribute depends on its kind: '' for the name, $ for the optional
    // description and () for an aggregate.
    EXPECT_EQ(RecordOf(Create<stp_product>()), "PRODUCT('','',$,())");
    // An empty text that was set is not the same as none: it gives '' where the unset description
    // gave $. Setting `{}`, as in the next case, takes the value back.
    EXPECT_EQ(RecordOf(Create<stp_product>().description("")), "PRODUCT('','','',())");
    EXPECT_EQ(RecordOf(Create<stp_product>().description("gone").description({})), "PRODUCT('','',$,())");
    EXPECT_EQ(RecordOf(Create<stp_b_spline_curve>()), "B_SPLINE_CURVE('',$,(),$,.U.,.U.)");
    EXPECT_EQ(RecordOf(Create<stp_cartesian_point>()), "CARTESIAN_POINT('',())");
    EXPECT_EQ(RecordOf(Create<stp_annotation_plane>().elements({nullptr})), "ANNOTATION_PLANE('',(),$,$)");
    EXPECT_EQ(RecordOf(Create<stp_curve_style>().curve_width({})), "CURVE_STYLE('',$,$,$)");
    // The star marks attributes that a subtype derives, here the start and end of the edge. They
    // have no value of their own to write, and $ would claim that they are unset.
    EXPECT_EQ(RecordOf(Create<stp_oriented_edge>()), "ORIENTED_EDGE('',*,*,$,$)");
    EXPECT_EQ(RecordOf(Create<stp_default_model_geometric_view>()), "DEFAULT_MODEL_GEOMETRIC_VIEW('',$,$,$,'',$,$,*)");
}

TEST_F(Writer, TellsZeroAndFalseFromUnset) {
    // Zero and false are values, so the writer can't tell an unset attribute by comparing with
    // them.
    EXPECT_EQ(RecordOf(Create<stp_local_time>().hour_component(0).minute_component(0).second_component(0)),
              "LOCAL_TIME(0,0,0.,$)");
    EXPECT_EQ(RecordOf(Create<stp_b_spline_curve>().closed_curve(false).self_intersect(true)),
              "B_SPLINE_CURVE('',$,(),$,.F.,.T.)");
    // The smallest int must not pass for an unset one either, and it has no positive counterpart,
    // so its digits can't come from negating it as an int.
    EXPECT_EQ(RecordOf(Create<stp_integer_representation_item>().the_value(std::numeric_limits<int>::min())),
              "INTEGER_REPRESENTATION_ITEM('',-2147483648)");
}

TEST_F(Writer, WritesSeveralLeavesAsRecordsInAlphabeticalOrder) {
    // With more than one leaf, each entity, supertypes included, gets a record that holds only its
    // own attributes. The name of the unit thus stands in SI_UNIT and not in LENGTH_UNIT.
    EXPECT_EQ(
        RecordOf(Create<stp_length_unit_and_si_unit>().prefix(stp_si_prefix::milli).name(stp_si_unit_name::metre)),
        "(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
    // The underscore comes after the letters.
    EXPECT_EQ(
        RecordOf(
            Create<stp_b_spline_curve_with_knots_and_rational_b_spline_curve>().degree(1).knots({0, 1}).weights_data(
                {0.5})),
        "(BOUNDED_CURVE()B_SPLINE_CURVE(1,(),$,.U.,.U.)B_SPLINE_CURVE_WITH_KNOTS((),(0.,1.),$)CURVE()"
        "GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE((0.5))REPRESENTATION_ITEM(''))");
}

TEST_F(Writer, WritesOneLeafAsOneRecordHoweverItsSupertypesWereListed) {
    // The second entity is a subtype of the first, so only one leaf is left and the record is a
    // simple one, with the inherited attributes in front.
    const RoseObject item =
        design.create(rose::Lineage{rose::entity::measure_with_unit, rose::entity::measure_representation_item});
    As<stp_measure_representation_item>(item).name("n").value_component(stp_length_measure(8));
    EXPECT_EQ(RecordOf(item), "MEASURE_REPRESENTATION_ITEM('n',LENGTH_MEASURE(8.),$)");
}

TEST_F(Writer, NamesTheDefinedTypeInASelect) {
    const auto first = Create<stp_cartesian_point>();
    const auto second = Create<stp_cartesian_point>();
    // A bare .NULL. would not tell which type of the select it belongs to, so the value is wrapped
    // in the name of its type.
    EXPECT_EQ(RecordOf(Create<stp_presentation_style_assignment>().styles({stp_null_style::null})),
              "PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))");
    // The third member repeats the first and is dropped, because the defined type inside the
    // select is a set.
    EXPECT_EQ(RecordOf(Create<stp_compound_representation_item>().item_element(
                  stp_set_representation_item({first, second, first}))),
              "COMPOUND_REPRESENTATION_ITEM('',SET_REPRESENTATION_ITEM((#1,#2)))");
}

TEST_F(Writer, WritesEachMemberOfASetOnceAndNoNulls) {
    const auto a = Create<stp_cartesian_point>();
    const auto b = Create<stp_cartesian_point>();
    // A polyline's points are a list, where a repeated point has a meaning, so just the null is
    // left out. The same members in the set below lose the second `b` too.
    EXPECT_EQ(RecordOf(Create<stp_polyline>().points({b, a, nullptr, b})), "POLYLINE('',(#2,#1,#2))");
    EXPECT_EQ(RecordOf(Create<stp_geometric_set>().elements({b, a, nullptr, b})), "GEOMETRIC_SET('',(#2,#1))");
    // Values in a set are compared by what they hold, so the two zeros count as one member. An
    // empty select and one that holds a null point are both skipped.
    const stp_parameter_value zero(0);
    EXPECT_EQ(
        RecordOf(Create<stp_trimmed_curve>().trim_1({zero, a, {}, zero, a}).trim_2({a, stp_cartesian_point(), zero})),
        "TRIMMED_CURVE('',$,(PARAMETER_VALUE(0.),#1),(#1,PARAMETER_VALUE(0.)),$,$)");
}

TEST_F(Writer, WritesRealsThatAreNotFiniteAsZeroAndCountsThem) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const auto point = Create<stp_cartesian_point>().coordinates({kInfinity, 1, -kInfinity});
    const auto circle = Create<stp_circle>().radius(std::numeric_limits<double>::quiet_NaN());
    // Has no radius at all, so it must not add to the count below.
    Create<stp_circle>();
    const auto measure = Create<stp_measure_representation_item>().value_component(
        stp_measure_value(stp_length_measure(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(RecordOf(point), "CARTESIAN_POINT('',(0.,1.,0.))");
    // An unset real stays unset; only a value that is not finite becomes 0.
    EXPECT_EQ(RecordOf(circle), "CIRCLE('',$,0.)");
    EXPECT_EQ(RecordOf(measure), "MEASURE_REPRESENTATION_ITEM('',LENGTH_MEASURE(0.),$)");
    // Two infinities in the point, one NaN in the circle and one in the measure. Three files were
    // written by now, but the count is that of the last one.
    EXPECT_EQ(result.nonFiniteReals, 4U);
}

TEST_F(Writer, LeavesOutADiscardedInstanceAndNumbersTheRestWithoutAGap) {
    const auto first = Create<stp_cartesian_point>().name("first");
    // Discarded before the vertex is made, so the vertex takes number 2. The direction further
    // down leaves no gap either, and the references keep pointing at the right records.
    design.discard(Create<stp_cartesian_point>().name("gone"));
    const auto vertex = Create<stp_vertex_point>().vertex_geometry(first);
    design.discard(Create<stp_direction>());
    Create<stp_vertex_point>().vertex_geometry(Create<stp_cartesian_point>().name("last"));
    const std::string data = Write();
    EXPECT_THAT(data, testing::HasSubstr("#1=CARTESIAN_POINT('first',());\n#2=VERTEX_POINT('',#1);\n"
                                         "#3=VERTEX_POINT('',#4);\n#4=CARTESIAN_POINT('last',());\nENDSEC;"));
    EXPECT_THAT(data, testing::Not(testing::HasSubstr("gone")));
    // The handles still agree after the write, so leaving out instances did not disturb the
    // design.
    EXPECT_EQ(vertex.vertex_geometry(), first);
}

TEST_F(Writer, BreaksALongAggregateBetweenMembers) {
    // With its comma a member takes 6 characters, so one strip alone needs about 3000 and has to
    // be broken many times.
    const std::vector<int> strip(500, 12345);
    Create<stp_tessellated_curve_set>().line_strips({strip, {1, 2}, strip});
    std::istringstream lines(Write());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LT(line.size(), 300U);
        // A line may end only after a comma or a semicolon, so no break falls inside a number.
        EXPECT_TRUE(line.ends_with(',') || line.ends_with(';')) << line;
    }
    const support::Value strips = Read().At(1)[2];
    // The short strip between the two long ones shows that the breaks do not blur where an inner
    // list ends.
    EXPECT_THAT(strips[1].Integers(), testing::ElementsAre(1, 2));
    EXPECT_THAT(strips[2].Integers(), testing::ElementsAreArray(strip));
}

TEST_F(Writer, WritesADesignLargerThanItsBufferAndItsArenaBlocks) {
    constexpr int kPoints = 20'000;
    const std::string longName(300'000, 'n');
    const auto line = Create<stp_polyline>().name(longName);
    for (int i = 0; i < kPoints; ++i) {
        // The list grows while other instances are created in between, so it has to keep its
        // members as the design takes more memory.
        line.points().add(Create<stp_cartesian_point>().name(std::to_string(i)).coordinates({i + 0.25, 0, 1}));
    }
    const support::StepFile file = Read();
    EXPECT_EQ(file.All().size(), kPoints + 1U);
    // Compared inside `EXPECT_TRUE`, so a failure does not print 300,000 characters.
    EXPECT_TRUE(file.At(1)[0].Text() == longName);
    const support::Value points = file.At(1)[1];
    for (int i = 0; i < kPoints; ++i) {
        // The polyline is #1, so point i has the number i + 2.
        ASSERT_EQ(points[i].Number(), i + 2U);
        ASSERT_EQ(points[i][0].Text(), std::to_string(i));
        // A quarter is exact in binary, so the sum can be compared without a tolerance.
        ASSERT_EQ(points[i][1][0].Real(), i + 0.25);
    }
}

/// Refuses one write and takes all the others.
struct FailingStream final : RoseOutputStream {
    // `refused` counts the writes from 0, so -1 matches none and the stream takes everything.
    explicit FailingStream(int refused) : refused(refused) {}
    // The refused call is counted as well, so a writer that stops at once leaves `writes` at
    // `refused` + 1.
    bool write(std::string_view /*bytes*/) override { return writes++ != refused; }

    int refused;
    int writes = 0;
};

TEST_F(Writer, ReportsTheFailureOfAnyWriteAndStopsThere) {
    // The fixed seed makes the output the same in each run. Varied digits compress poorly, which
    // keeps the zipped form long enough for several writes, and the 1 in the divisor rules out a
    // division by zero.
    std::mt19937 random(1);
    for (int i = 0; i < 10'000; ++i) Create<stp_circle>().radius(1 / (1.0 + static_cast<double>(random())));
    for (const RoseFormat format : {RoseFormat::kStep, RoseFormat::kStepZip}) {
        design.format = format;
        // Takes everything and so learns how many writes the format needs. The loop below then
        // refuses each of them in turn, down to the last, after which no further write could bring
        // the failure to light.
        FailingStream sound(-1);
        ASSERT_FALSE(rose_write_design(design, sound).failed);
        ASSERT_GT(sound.writes, 2);
        for (int refused = 0; refused < sound.writes; ++refused) {
            FailingStream stream(refused);
            EXPECT_TRUE(rose_write_design(design, stream).failed) << refused;
            // One more write after the refusal would raise the count.
            EXPECT_EQ(stream.writes, refused + 1);
        }
    }
}

}  // namespace
