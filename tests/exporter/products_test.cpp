/*
 * Checks how parts and files become STEP products: their identity and dates, their contexts, their
 * length unit and the representations that hold their geometry. Each test builds a small model,
 * exports it and follows references from a product or its SHAPE_DEFINITION_REPRESENTATION to the
 * attributes of interest. Expected text comes from Expand, which writes referenced instances in
 * place; a depth of 0 leaves them as bare type names, which keeps long chains out of a comparison.
 * Numbers that such text would round are read as reals instead.
 */
#include <gmock/gmock.h>

#include "corvane/settings.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using corvane::UnitTypeEnum;
using testing::ElementsAre;
using testing::IsEmpty;

/// The records of the unit and of the uncertainty in the first product's context.
std::pair<Value, double> UnitAndUncertainty(const StepFile& file) {
    // Attribute 1 of the SHAPE_DEFINITION_REPRESENTATION is the representation, and attribute 2 of
    // that is its context. The context is a complex instance, hence the access by record name.
    const Value context = file.All("SHAPE_DEFINITION_REPRESENTATION").front()[1][2];
    // Relies on the length unit being the first in the list of units.
    return {context.Record("GLOBAL_UNIT_ASSIGNED_CONTEXT")[0][0],
            context.Record("GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT")[0][0][0].Real()};
}

/// The part's point is in its "GEOSET", which is in the main representation itself or in one related to it.
void ExpectPointsPlaced(const StepFile& file, const Value& main, bool single) {
    // With a single representation the point set lies next to the origin placement, so no
    // relationship may exist. Otherwise the relationship named "SRR" leads from the main
    // representation, its attribute 2, to the one with the points, its attribute 3.
    if (single) {
        EXPECT_EQ(main[1].Expand(0), "(AXIS2_PLACEMENT_3D,GEOMETRIC_CURVE_SET)");
        EXPECT_THAT(file.All("SHAPE_REPRESENTATION_RELATIONSHIP"), IsEmpty());
    } else {
        const Value points = file.Named("SHAPE_REPRESENTATION_RELATIONSHIP", "SRR");
        EXPECT_EQ(points[2], main);
        EXPECT_EQ(points[3].Type(), "GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION");
        EXPECT_EQ(points[3][1].Expand(), "(GEOMETRIC_CURVE_SET('GEOSET',(CARTESIAN_POINT('',(1.,2.,3.)))))");
    }
}

TEST(Products, FormTheChainFromProductToOriginWithItsCreationDate) {
    host::Model model;
    host::FileProperties& properties = model.AddPart(u"Pin").fileProperties.emplace();
    properties.productId = u"P-100";
    properties.description = u"A dowel";
    properties.versionId = u"B";
    // A leap day whose day and month differ, so that swapped date fields would be noticed:
    // CALENDAR_DATE takes year, day, month and gives (2024,29,2).
    properties.timeStamp = corvane::Time(2024, 2, 29, 13, 5, 9);
    const StepFile file = Export(model).file;

    const std::string application = "APPLICATION_CONTEXT('Core Data for Automotive Mechanical Design Process')";
    EXPECT_EQ(file.One("PRODUCT_DEFINITION").Expand(),
              "PRODUCT_DEFINITION('P-100','Pin',PRODUCT_DEFINITION_FORMATION('B',$,PRODUCT('P-100','Pin','A dowel',"
              "(PRODUCT_CONTEXT('part definition'," +
                  application +
                  ",'mechanical')))),"
                  "PRODUCT_DEFINITION_CONTEXT('part definition'," +
                  application + ",'design'))");
    EXPECT_EQ(file.One("APPLICATION_PROTOCOL_DEFINITION").Expand(0),
              "APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2009,APPLICATION_CONTEXT)");
    EXPECT_EQ(file.One("PRODUCT_RELATED_PRODUCT_CATEGORY").Expand(0),
              "PRODUCT_RELATED_PRODUCT_CATEGORY('Pin','Pin',(PRODUCT))");
    const Value shape = file.One("SHAPE_DEFINITION_REPRESENTATION");
    EXPECT_EQ(shape[0].Expand(0), "PRODUCT_DEFINITION_SHAPE('',$,PRODUCT_DEFINITION)");
    // The part has no geometry, so the origin placement is the one item of its representation.
    EXPECT_EQ(shape[1][1].Expand(),
              "(AXIS2_PLACEMENT_3D('',CARTESIAN_POINT('',(0.,0.,0.)),"
              "DIRECTION('axis',(0.,0.,1.)),DIRECTION('refdir',(1.,0.,0.))))");
    const Value date = file.One("APPLIED_DATE_AND_TIME_ASSIGNMENT");
    EXPECT_EQ(date[0].Expand(),
              "DATE_AND_TIME(CALENDAR_DATE(2024,29,2),"
              "LOCAL_TIME(13,5,9.,COORDINATED_UNIVERSAL_TIME_OFFSET(0,0,.BEHIND.)))");
    EXPECT_EQ(date[1][0].Text(), "creation_date");
    // The date has to be attached to the very instance of the product definition, not just to one
    // with equal text.
    EXPECT_EQ(date[2][0], file.One("PRODUCT_DEFINITION"));
}

TEST(Products, OfOneNameGetDistinctIdsAndShareTheirContexts) {
    host::Model model;
    for (int i = 0; i < 3; ++i) model.AddPart(u"Pin");
    const StepFile file = Export(model).file;
    // Without a productId the id is taken from the name. Repeats get the suffixes _1 and _2 on the
    // id alone; the name stays "Pin" in all three.
    EXPECT_THAT(Expand(file.All("PRODUCT"), 0),
                ElementsAre("PRODUCT('Pin','Pin',$,(PRODUCT_CONTEXT))", "PRODUCT('Pin_1','Pin',$,(PRODUCT_CONTEXT))",
                            "PRODUCT('Pin_2','Pin',$,(PRODUCT_CONTEXT))"));
    // These instances do not depend on the single part, so three parts must not yield three
    // copies.
    for (const char* shared : {"APPLICATION_CONTEXT", "PRODUCT_CONTEXT", "PRODUCT_DEFINITION_CONTEXT", "LENGTH_UNIT"}) {
        EXPECT_EQ(file.Count(shared), 1U) << shared;
    }
}

TEST(Products, DeclareTheirLengthUnit) {
    const auto si = [](const std::string& prefix) {
        return "(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(" + prefix + ",.METRE.))";
    };
    // Units without an SI form are defined by their length in millimetres, so one inch becomes
    // LENGTH_MEASURE(25.4) of SI_UNIT(.MILLI.,.METRE.).
    const auto converted = [&](const std::string& name, const std::string& millimetres) {
        return "(CONVERSION_BASED_UNIT('" + name + "',LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(" + millimetres + ")," +
               si(".MILLI.") + "))LENGTH_UNIT()NAMED_UNIT(DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.)))";
    };
    // Code 0 leaves the part's unit unset, which is written as centimetres, just like code 25. The
    // last column is the length of one unit in millimetres.
    const struct {
        int code;
        std::string unit;
        double millimetres;
    } cases[] = {
        {0, si(".CENTI."), 10},
        {25, si(".CENTI."), 10},
        {8, si(".KILO."), 1e6},
        {11, si("$"), 1000},
        {14, si(".MILLI."), 1},
        {15, si(".MICRO."), 1e-3},
        {28, converted("inch", "25.4"), 25.4},
        {29, converted("mil", "0.0254"), 0.0254},
        {31, converted("foot", "304.8"), 304.8},
        {1, converted("yottametre", "1.E+27"), 1e27},
        {21, converted("yoctometre", "0."), 1e-21},  // Expand rounds this factor away.
    };
    for (const auto& expected : cases) {
        host::Model model;
        host::Part& part = model.AddPart(u"Part");
        part.modelUnit = expected.code ? std::optional(static_cast<UnitTypeEnum>(expected.code)) : std::nullopt;
        const auto [unit, uncertainty] = UnitAndUncertainty(Export(model).file);
        EXPECT_EQ(unit.Expand(), expected.unit);
        if (unit.Is("CONVERSION_BASED_UNIT")) {
            // Compared as a number too, since the text of a tiny factor such as 1e-21 is just
            // "0.".
            EXPECT_EQ(unit.Record("CONVERSION_BASED_UNIT")[1][0].Real(), expected.millimetres);
        }
        // The uncertainty is 0.01 mm whatever the unit: for inches the file holds about 0.0003937,
        // and 0.0003937 * 25.4 gives 0.01 again.
        EXPECT_NEAR(uncertainty * expected.millimetres, 0.01, 1e-12) << expected.code;
    }
}

TEST(Products, TakeAConstantTargetUnitOverTheirOwn) {
    corvane::EditableUnitScaleSettings scaling;
    scaling.SetUnitScaleType(corvane::UnitScaleTypeEnum::kConstantUnit);
    scaling.SetConstantTargetUnit(UnitTypeEnum::kMetre);
    Options options;
    // Options receives the address of the settings, so they are declared first and outlive the
    // export.
    options.SetUnitScaleSettings(&scaling);
    host::Model model;
    model.AddPart(u"Part").SetUnit(UnitTypeEnum::kInch);
    // The part's own inch would have given a CONVERSION_BASED_UNIT; an SI unit without prefix
    // shows that the target unit won.
    EXPECT_EQ(UnitAndUncertainty(Export(model, options).file).first.Record("SI_UNIT").Expand(), "SI_UNIT($,.METRE.)");
}

TEST(Products, SortTheirItemsIntoRelatedRepresentations) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.Add(host::Point(1, 2, 3));
    part.Add(u"Frame", host::CoordSys());
    // Only a part with saved views under AP242 keeps its geometry in one representation.
    for (const bool withView : {false, true}) {
        // Assigned in both rounds because the model is reused. The id names no view of the model:
        // a list that is not empty is enough to change the layout.
        part.views = withView ? corvane::IdSet{"a view"} : corvane::IdSet{};
        for (const Protocol protocol : kProtocols) {
            SCOPED_TRACE(testing::Message() << "protocol " << static_cast<int>(protocol) << ", view " << withView);
            const bool single = withView && protocol == Protocol::kAP242;
            const StepFile file = Export(model, Options(protocol)).file;
            const Value main = file.One("SHAPE_DEFINITION_REPRESENTATION")[1];
            // Coordinate systems stay in a constructive geometry representation of their own in
            // either layout; only the name of that representation changes.
            const Value frames = file.One("CONSTRUCTIVE_GEOMETRY_REPRESENTATION_RELATIONSHIP");
            EXPECT_EQ(frames[0].Text() + frames[1].Text(), "CGRRNone");
            EXPECT_EQ(frames[2], main);
            EXPECT_EQ(frames[3][0].Text(), single ? "Supplemental geometry" : "");
            EXPECT_THAT(frames[3][1].Items(), ElementsAre(file.Named("AXIS2_PLACEMENT_3D", "Frame")));
            ExpectPointsPlaced(file, main, single);
        }
    }
}

TEST(Products, AFileWithLeavesIsOneAndWarnsOfAMissingUnit) {
    host::Model model(u"Loose");
    // Clearing the unit is what provokes the warning expected below.
    model.File().modelUnit.reset();
    model.File().Add(host::Point(1, 0, 0));
    model.File().Add(host::Point(2, 0, 0));
    const Exported out = Export(model);
    EXPECT_EQ(out.file.One("PRODUCT")[1].Text(), "Loose");
    // Both points share one curve set: the path goes from the representation's items to the first
    // item, then to its elements.
    EXPECT_EQ(out.file.One("GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION")[1][0][1].Size(), 2U);
    EXPECT_THAT(out.warnings, ElementsAre("Missing length unit in root IFile"));
}

}  // namespace
