/*
 * Adds dimensions to a block whose faces are shape aspects, exports the block and reads the STEP
 * entities back by the dimensions' ids. Every test has the same order: add, Write, look up; the
 * lookups use the file that Write stores and must not come before it. From a dimension the path
 * leads over its characteristic representation to the value, limits, notes and orientation, and
 * over a PLUS_MINUS_TOLERANCE to its bounds or its fit. Write also expects that no warning was
 * given, so the dimensions found missing here are left out silently.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "corvane/pmi_dimensions.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "tests/support/export.h"

namespace {

using namespace support;
namespace pmi = host::pmi;
using corvane::UnitTypeEnum;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using LocationType = pmi::DimensionalLocation::LinearDistanceSubtypeEnum;
using SizeType = pmi::DimensionalSize::DimensionalSizeSubtypeEnum;
using Modifier = pmi::MeasureModifierType2Enum;
using Qualifier = pmi::MeasureQualifierTypeEnum;
using Relator = pmi::AngleRelatorTypeEnum;

// The format, where a test passes one, reappears in the file as a qualifier of the measure.
pmi::Measure Mm(double value, const char* format = "") {
    return {value, UnitTypeEnum::kMillimetre, format};
}

pmi::Measure Degrees(double value, const char* format = "") {
    return {value, UnitTypeEnum::kDegree, format};
}

/// A measure's typed value and the word for its unit: "LENGTH_MEASURE(8.) MILLI".
std::string Quantity(const Value& measure) {
    // As a representation item the measure is a complex instance, whose value and unit are in the
    // MEASURE_WITH_UNIT record; as a tolerance bound it is a simple instance with the same two
    // attributes in front.
    const Value record = measure.Is("MEASURE_WITH_UNIT") ? measure.Record("MEASURE_WITH_UNIT") : measure;
    const Value unit = record[1];
    // A degree is no SI unit but a conversion based one, and is known by its name.
    if (!unit.Is("SI_UNIT")) return record[0].Expand() + " " + unit.Record("CONVERSION_BASED_UNIT")[0].Text();
    const Value si = unit.Record("SI_UNIT");
    // An SI_UNIT has its prefix before its name. The prefix is preferred, so a millimetre gives
    // "MILLI"; a unit without one gives its name.
    return record[0].Expand() + " " + si[si[0].IsUnset() ? 1 : 0].Word();
}

std::string ItemName(const Value& item) {
    return item.Record("REPRESENTATION_ITEM")[0].Text();
}

// Presupposes a qualified item: the record exists only if the measure has a qualifier or a format,
// so check the type instead where neither is expected.
std::vector<Value> Qualifiers(const Value& item) {
    return item.Record("QUALIFIED_REPRESENTATION_ITEM")[0].Items();
}

/// A block whose faces are shape aspects of their names.
class Dimensions : public testing::Test {
protected:
    // The face's name serves as path, as id and as name of the aspect: dimensions refer to the id,
    // and Summary prints the name.
    Dimensions() {
        for (const corvane::UTF8String face : {"left", "right", "top", "bottom"}) {
            AddPMI(body, pmi::ShapeAspect(face, {Target(body, face)})).SetName(face.ToUTF16());
        }
    }

    /// The dimension's name is "name", and its description "about".
    template <class Dimension>
    Dimension& Add(Dimension dimension) {
        // Both texts are fixed so that a test can tell where they end up: "name" appears only
        // where no word of a subtype takes its place. The result refers to the object in the body,
        // which lets a test set the subtype afterwards.
        dimension.SetName(u"name");
        dimension.SetDescription(u"about");
        return AddPMI(body, std::move(dimension));
    }

    // A plain measure converts to the parameter's type, hence calls such as AddSize("size",
    // Mm(50)).
    pmi::DimensionalSize& AddSize(const std::string& id, const pmi::MeasureWithTolerance& value) {
        return Add(pmi::DimensionalSize(id, "top", value));
    }

    // Fills the file that the lookups below dereference without a test. Objects added after this
    // call are not in it.
    void Write() {
        const Exported out = Export(model, Ap242WithPMI());
        EXPECT_THAT(out.warnings, IsEmpty());
        file = out.file;
    }

    Value Entity(const std::string& id) const { return file->Named("ID_ATTRIBUTE", id)[1]; }
    // The link has the dimension as attribute 0 and the representation as attribute 1. A dimension
    // without a value has no such link, so this must not be asked for one.
    Value Representation(const Value& dimension) const {
        return file->OneUser(dimension, "DIMENSIONAL_CHARACTERISTIC_REPRESENTATION")[1];
    }
    // Attribute 1 of a representation is its list of items, with the nominal value in front where
    // there is one.
    Value Items(const std::string& id) const { return Representation(Entity(id))[1]; }
    // The result is either a pair of bounds or a LIMITS_AND_FITS, depending on the tolerance the
    // dimension was given.
    Value Range(const std::string& id) const { return file->OneUser(Entity(id), "PLUS_MINUS_TOLERANCE")[0]; }

    /// The dimension's record with each shape aspect as its name.
    std::string Summary(const std::string& id) const {
        const Value dimension = Entity(id);
        std::string text = dimension.Type();
        for (const Value& attribute : dimension) {
            const std::string shallow = attribute.Expand(0);
            // Expanding to depth 0 shows a reference as its entity type, which wouldn't tell one
            // face from another, so the aspect's name replaces it. A size on "top" thus becomes
            // "DIMENSIONAL_SIZE top 'curve length'".
            text += " " + (shallow.starts_with("SHAPE_ASPECT") ? attribute[0].Text() : shallow);
        }
        return text;
    }

    // Must stay ahead of the body, whose initializer uses the model.
    host::Model model;
    host::Body& body = model.AddPart(u"Block").Add(host::Box({0, 0, 0}, {50, 20, 10}));
    // Empty until Write has run.
    std::optional<StepFile> file;
};

TEST_F(Dimensions, EachKindHasItsEntityNameAndAspects) {
    // No subtype is set here, and the name is still 'linear distance'; the directed location
    // below, equally without one, falls back to the dimension's own name.
    Add(pmi::DimensionalLocation("plain", "left", "right", Mm(50)));
    Add(pmi::DirectedDimensionalLocation("directed", "right", "left", Mm(50)));
    Add(pmi::DirectedDimensionalLocation("directed typed", "right", "left", Mm(50)))
        .SetLinearDistanceSubtype(LocationType::kCurvedDistance);
    // The subtype is set in order to be ignored: a location with a path keeps the name 'name', and
    // so does the angular location after it.
    Add(pmi::DimensionalLocationWithPath("path", "left", "right", Mm(50), "top"))
        .SetLinearDistanceSubtype(LocationType::kCurvedDistance);
    Add(pmi::AngularLocation("angle", "left", "top", Degrees(90), Relator::kLarge))
        .SetLinearDistanceSubtype(LocationType::kCurvedDistance);
    AddSize("size", Mm(50));
    Add(pmi::DimensionalSizeWithPath("size path", "top", Mm(50), "left"));
    // In contrast to locations with a path, sizes with a path do take the word of their subtype.
    Add(pmi::DimensionalSizeWithPath("size path typed", "top", Mm(50), "left"))
        .SetDimensionalSizeSubtype(SizeType::kThickness);
    // An angular size ignores its subtype, as the angular location does.
    Add(pmi::AngularSize("size angle", "top", Degrees(90), Relator::kSmall))
        .SetDimensionalSizeSubtype(SizeType::kRadius);
    Add(pmi::AngularSize("size equal", "top", Degrees(90), Relator::kEqual));
    Write();

    // The sizes lack 'about' because their entity has no attribute for a description; it consists
    // of the aspect and the name, followed by the path or the angle relator.
    const std::pair<const char*, const char*> expected[] = {
        {"plain", "DIMENSIONAL_LOCATION 'linear distance' 'about' left right"},
        {"directed", "DIRECTED_DIMENSIONAL_LOCATION 'name' 'about' right left"},
        {"directed typed", "DIRECTED_DIMENSIONAL_LOCATION 'curved distance' 'about' right left"},
        {"path", "DIMENSIONAL_LOCATION_WITH_PATH 'name' 'about' left right top"},
        {"angle", "ANGULAR_LOCATION 'name' 'about' left top .LARGE."},
        {"size", "DIMENSIONAL_SIZE top 'curve length'"},
        {"size path", "DIMENSIONAL_SIZE_WITH_PATH top 'name' left"},
        {"size path typed", "DIMENSIONAL_SIZE_WITH_PATH top 'thickness' left"},
        {"size angle", "ANGULAR_SIZE top 'name' .SMALL."},
        {"size equal", "ANGULAR_SIZE top 'name' .EQUAL."},
    };
    for (const auto& [id, summary] : expected) {
        EXPECT_EQ(Summary(id), summary);
        // The single item is the value: without notes, limits or orientation nothing else may be
        // in the representation.
        EXPECT_EQ(Items(id).Size(), 1U) << id;
    }
    EXPECT_EQ(file->Count("PLUS_MINUS_TOLERANCE"), 0U);
}

TEST_F(Dimensions, EachSubtypeArrivesAsItsWord) {
    const std::pair<LocationType, const char*> locations[] = {
        {LocationType::kLinearDistance, "linear distance"},
        {LocationType::kCentreOuter, "linear distance centre outer"},
        {LocationType::kCentreInner, "linear distance centre inner"},
        {LocationType::kOuterCentre, "linear distance outer centre"},
        {LocationType::kOuterOuter, "linear distance outer outer"},
        {LocationType::kOuterInner, "linear distance outer inner"},
        {LocationType::kInnerCentre, "linear distance inner centre"},
        {LocationType::kInnerOuter, "linear distance inner outer"},
        {LocationType::kInnerInner, "linear distance inner inner"},
        {LocationType::kCurvedDistance, "curved distance"},
    };
    const std::pair<SizeType, const char*> sizes[] = {
        {SizeType::kCurveLength, "curve length"},
        {SizeType::kDiameter, "diameter"},
        {SizeType::kSphericalDiameter, "spherical diameter"},
        {SizeType::kRadius, "radius"},
        {SizeType::kSphericalRadius, "spherical radius"},
        {SizeType::kToroidalMinorDiameter, "toroidal minor diameter"},
        {SizeType::kToroidalMajorDiameter, "toroidal major diameter"},
        {SizeType::kToroidalMinorRadius, "toroidal minor radius"},
        {SizeType::kToroidalMajorRadius, "toroidal major radius"},
        {SizeType::kToroidalHighMajorDiameter, "toroidal high major diameter"},
        {SizeType::kToroidalLowMajorDiameter, "toroidal low major diameter"},
        {SizeType::kToroidalHighMajorRadius, "toroidal high major radius"},
        {SizeType::kToroidalLowMajorRadius, "toroidal low major radius"},
        {SizeType::kThickness, "thickness"},
    };
    for (const auto& [type, word] : locations) {
        // The word is also the id, by which the checks below find the dimension.
        Add(pmi::DimensionalLocation(word, "left", "right", Mm(50))).SetLinearDistanceSubtype(type);
    }
    for (const auto& [type, word] : sizes) AddSize(word, Mm(8)).SetDimensionalSizeSubtype(type);
    Write();

    // The name is attribute 0 of a location but attribute 1 of a size, which begins with its
    // aspect.
    for (const auto& [type, word] : locations) EXPECT_EQ(Entity(word)[0].Text(), word);
    for (const auto& [type, word] : sizes) EXPECT_EQ(Entity(word)[1].Text(), word);
}

TEST_F(Dimensions, EachModifierArrivesAsItsWordInOrder) {
    // The order of the table counts, since the modifiers are added in it and expected in it. An
    // unknown modifier is not dropped but written as "?".
    const std::pair<Modifier, std::string> modifiers[] = {
        {Modifier::kControlledRadius, "controlled radius"},
        {Modifier::kSquare, "square"},
        {Modifier::kStatistical, "statistical"},
        {Modifier::kContinuousFeature, "continuous feature"},
        {Modifier::kTwoPointSize, "two point size"},
        {Modifier::kLocalSizeDefinedBySphere, "local size defined by a sphere"},
        {Modifier::kLeastSquaresAssociationCriteria, "least squares association criteria"},
        {Modifier::kMaximumInscribedAssociationCriteria, "maximum inscribed association criteria"},
        {Modifier::kMinimumCircumscribedAssociationCriteria, "minimum circumscribed association criteria"},
        {Modifier::kCircumferenceDiameterCalculatedSize, "circumference diameter calculated size"},
        {Modifier::kAreaDiameterCalculatedSize, "area diameter calculated size"},
        {Modifier::kVolumeDiameterCalculatedSize, "volume diameter calculated size"},
        {Modifier::kMaximumRankOrderSize, "maximum rank order size"},
        {Modifier::kMinimumRankOrderSize, "minimum rank order size"},
        {Modifier::kAverageRankOrderSize, "average rank order size"},
        {Modifier::kMedianRankOrderSize, "median rank order size"},
        {Modifier::kMidRangeRankOrderSize, "mid range rank order size"},
        {Modifier::kRangeRankOrderSize, "range rank order size"},
        {Modifier::kAnyPartOfFeature, "any part of the feature"},
        {Modifier::kAnyCrossSection, "any cross section"},
        {Modifier::kSpecificFixedCrossSection, "specific fixed cross section"},
        {Modifier::kCommonTolerance, "common tolerance"},
        {Modifier::kFreeStateCondition, "free state condition"},
        {Modifier::kUnknown, "?"},
    };
    const auto note = [](const std::string& word) {
        return "DESCRIPTIVE_REPRESENTATION_ITEM('dimensional note','" + word + "')";
    };
    pmi::MeasureWithTolerance basic(Mm(8));
    basic.SetModifierType1(pmi::MeasureModifierType1Enum::kTheoretical);
    std::string notes;
    // Puts all modifiers on one dimension and builds the expected list alongside, separated by
    // commas: note("controlled radius"), then a comma and note("square"), and so on.
    for (const auto& [modifier, word] : modifiers) {
        basic.AddModifierType2(modifier);
        notes += (notes.empty() ? "" : ",") + note(word);
    }
    AddSize("basic", basic);
    pmi::MeasureWithTolerance reference(Mm(8));
    reference.SetModifierType1(pmi::MeasureModifierType1Enum::kAuxiliary);
    AddSize("reference", reference);
    Write();

    // The first item is the value, which this test doesn't look at. The modifier of the first type
    // is a note of its own, while those of the second type are gathered in one compound item that
    // preserves their order.
    EXPECT_THAT(
        Expand(Items("basic").Items()),
        ElementsAre(testing::_, note("theoretical"),
                    "COMPOUND_REPRESENTATION_ITEM('dimensional note',SET_REPRESENTATION_ITEM((" + notes + ")))"));
    // Without modifiers of the second type there is no compound item, not even an empty one.
    EXPECT_THAT(Expand(Items("reference").Items()), ElementsAre(testing::_, note("auxiliary")));
}

TEST_F(Dimensions, AQualifierPrecedesTheFormatAndStaysOffTheLimits) {
    const std::pair<Qualifier, std::string> qualifiers[] = {
        {Qualifier::kMaximum, "maximum"}, {Qualifier::kMinimum, "minimum"}, {Qualifier::kAverage, "average"}};
    for (const auto& [qualifier, word] : qualifiers) {
        pmi::MeasureWithTolerance value(Mm(8));
        value.SetQualifier(qualifier);
        AddSize(word, value);
    }
    // The three measures differ on purpose: the value has a qualifier and a format, the lower
    // limit neither, the upper limit a format only. A qualifier that leaked onto the limits would
    // show on both of them.
    pmi::MeasureWithTolerance angle(Degrees(30, "1"));
    angle.SetQualifier(Qualifier::kAverage);
    angle.SetRangeLowerLimit(Degrees(29));
    angle.SetRangeUpperLimit(Degrees(32, "2"));
    Add(pmi::AngularSize("angle", "top", angle));
    Write();

    for (const auto& [qualifier, word] : qualifiers) {
        EXPECT_THAT(Expand(Qualifiers(Items(word)[0])), ElementsAre("TYPE_QUALIFIER('" + word + "')"));
    }
    const Value items = Items("angle");
    std::vector<std::string> values;
    for (const Value& item : items) values.push_back(ItemName(item) + " " + Quantity(item));
    // Letter case is ignored in this comparison, so the spelling of the unit's name is not pinned
    // down.
    EXPECT_THAT(values, ElementsAre(testing::StrCaseEq("nominal value PLANE_ANGLE_MEASURE(30.) degree"),
                                    testing::StrCaseEq("lower limit PLANE_ANGLE_MEASURE(29.) degree"),
                                    testing::StrCaseEq("upper limit PLANE_ANGLE_MEASURE(32.) degree")));
    // The order is part of the expectation: first the kind of value, then the precision.
    EXPECT_THAT(Expand(Qualifiers(items[0])), ElementsAre("TYPE_QUALIFIER('average')", "PRECISION_QUALIFIER(1)"));
    // The type lists the records of the complex instance. QUALIFIED_REPRESENTATION_ITEM is missing
    // from it, as the lower limit has nothing to qualify.
    EXPECT_EQ(items[1].Type(),
              "MEASURE_REPRESENTATION_ITEM+MEASURE_WITH_UNIT+PLANE_ANGLE_MEASURE_WITH_UNIT+REPRESENTATION_ITEM");
    EXPECT_THAT(Expand(Qualifiers(items[2])), ElementsAre("PRECISION_QUALIFIER(2)"));
}

TEST_F(Dimensions, ALeadingXCountsTheDigitsAndEqualFormatsShareAQualifier) {
    // A leading "x" or "X" is replaced by the number of digits before the decimal point: 12.5 has
    // two, so "x.2" becomes "NR2 2.2". The sign isn't counted, 1000 has four digits, and 0.025 and
    // 0 count as one. 99.999999996 counts as 100 with three digits, but 99.99999999 keeps two
    // although three decimals would round it to 100 as well, so the tolerance is much finer than
    // the format. Formats that don't begin with "x" pass unchanged.
    const std::tuple<std::string, pmi::Measure, std::string> cases[] = {
        {"lower case", Mm(12.5, "x.2"), "NR2 2.2"},
        {"upper case", Mm(-12.5, "X.2"), "NR2 2.2"},
        {"power of ten", Mm(1000, "x.2"), "NR2 4.2"},
        {"rounded up", Mm(99.999999996, "x.3"), "NR2 3.3"},
        {"not rounded", Mm(99.99999999, "x.3"), "NR2 2.3"},
        {"below one", Mm(0.025, "X.x"), "NR2 1.x"},
        {"zero", Mm(0, "x.1"), "NR2 1.1"},
        {"complete", Mm(12.5, "NR2 1.3"), "NR2 1.3"},
        {"no integer", Mm(12.5, "3.x"), "3.x"},
    };
    for (const auto& [id, measure, format] : cases) AddSize(id, measure);
    Write();

    for (const auto& [id, measure, format] : cases) {
        // Compares instances, not texts: the first two cases both lead to the format "NR2 2.2" and
        // must therefore refer to the same qualifier.
        EXPECT_THAT(Qualifiers(Items(id)[0]), ElementsAre(file->Named("VALUE_FORMAT_TYPE_QUALIFIER", format))) << id;
    }
}

TEST_F(Dimensions, ALocationKeepsItsBoundsTheirUnitAndItsOrientation) {
    // The bounds are in micrometres while the value is in millimetres; they must arrive as -100
    // and 250 and not be converted to -0.1 and 0.25. Only the upper one has a format.
    const pmi::PlusMinusTolerance bounds({-100, UnitTypeEnum::kMicrometre}, {250, UnitTypeEnum::kMicrometre, "x.0"});
    Add(pmi::DimensionalLocation("length", "left", "right", {Mm(50), bounds}))
        .SetOrientation(corvane::Matrix3d::FromAxes({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}));
    // A dimension with an empty value is exported, but gets no representation.
    AddSize("no value", {});
    Write();

    const Value items = Items("length");
    ASSERT_EQ(items.Size(), 2U);
    EXPECT_EQ(items[0].Type(),
              "LENGTH_MEASURE_WITH_UNIT+MEASURE_REPRESENTATION_ITEM+MEASURE_WITH_UNIT+REPRESENTATION_ITEM");
    EXPECT_EQ(Quantity(items[0]), "LENGTH_MEASURE(50.) MILLI");
    EXPECT_EQ(
        items[1].Expand(),
        "AXIS2_PLACEMENT_3D('orientation',CARTESIAN_POINT('Origin',(1.,2.,3.)),DIRECTION('center_axis',(1.,0.,0.)),"
        "DIRECTION('ref_axis',(0.,1.,0.)))");
    // Attribute 2 is the context. Sharing that of the solid places the orientation in the same
    // space and units as the geometry.
    EXPECT_EQ(Representation(Entity("length"))[2], file->One("ADVANCED_BREP_SHAPE_REPRESENTATION")[2]);

    const Value range = Range("length");
    EXPECT_EQ(Quantity(range[0]), "LENGTH_MEASURE(-100.) MICRO");
    EXPECT_EQ(Quantity(range[1]), "LENGTH_MEASURE(250.) MICRO");
    // Equal units are written once, so both bounds refer to the same instance.
    EXPECT_EQ(range[0][1], range[1][1]);
    // A bound is a bare measure and no representation item, so its format can't be a record of it
    // and is attached by this separate entity, which refers to the bound. The "x" of "x.0" has
    // become 3, the digits of 250.
    const Value qualification = file->One("MEASURE_QUALIFICATION");
    EXPECT_EQ(qualification[1].Text(), "upper bound");
    EXPECT_EQ(qualification[2], range[1]);
    EXPECT_EQ(qualification[3][0].Expand(), "VALUE_FORMAT_TYPE_QUALIFIER('NR2 3.0')");
    EXPECT_THAT(file->Users(Entity("no value"), "DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"), testing::IsEmpty());
}

TEST_F(Dimensions, LimitsAndFitsNameTheCompleteSides) {
    // A side counts only if it has both a letter and a grade. With both sides complete, H7 and g6
    // are joined to 'H-g' and '7-6' and no side is named. If the shaft lacks its grade, the hole
    // stands alone as 'H', 'hole', '7'; if the hole lacks its letter, its grade 7 is dropped with
    // it.
    const std::tuple<std::string, pmi::LimitsAndFits, std::string> cases[] = {
        {"fit", {{"H", "7"}, {"g", "6"}}, "LIMITS_AND_FITS('H-g','','7-6','')"},
        {"hole", {{"H", "7"}, {"g", ""}}, "LIMITS_AND_FITS('H','hole','7','')"},
        {"shaft", {{"", "7"}, {"g", "6"}}, "LIMITS_AND_FITS('g','shaft','6','')"},
    };
    for (const auto& [id, fit, record] : cases) AddSize(id, {Mm(8), pmi::PlusMinusTolerance(fit)});
    Write();

    for (const auto& [id, fit, record] : cases) EXPECT_EQ(Range(id).Expand(), record);
}

TEST_F(Dimensions, PatternMembersShareTheValueButNotTheTolerance) {
    // The description marks the groups as a pattern, which turns one dimension between them into
    // one location per pair of members. Pairs are formed by position: "left" with "right" and
    // "top" with "bottom", not four combinations.
    AddPMI(body, pmi::CompositeGroupShapeAspect("from", {"left", "top"}))
        .SetDescription(u"_dimensional_location_pattern");
    AddPMI(body, pmi::CompositeGroupShapeAspect("to", {"right", "bottom"}))
        .SetDescription(u"_dimensional_location_pattern");
    Add(pmi::DimensionalLocation("pitch", "from", "to", {Mm(50), pmi::PlusMinusTolerance(Mm(-1), Mm(1))}));
    Write();

    std::vector<std::string> ends;
    // Goes over the entities and not through Entity, because both locations carry the same id,
    // "pitch".
    for (const Value& member : file->All("DIMENSIONAL_LOCATION")) {
        ends.push_back(member[2][0].Text() + " " + member[3][0].Text());
        // The value is written once and shared, whereas a PLUS_MINUS_TOLERANCE refers to a single
        // dimension and is needed for each location.
        EXPECT_EQ(Representation(member), file->One("SHAPE_DIMENSION_REPRESENTATION"));
        EXPECT_EQ(file->Users(member, "PLUS_MINUS_TOLERANCE").size(), 1U);
        EXPECT_EQ(file->OneUser(member, "ID_ATTRIBUTE")[0].Text(), "pitch");
    }
    // The order in which the two locations are written is left open.
    EXPECT_THAT(ends, UnorderedElementsAre("left right", "top bottom"));
}

TEST_F(Dimensions, AFaultyValueOrAMissingAspectLeavesTheDimensionOut) {
    const pmi::Measure inch(1, UnitTypeEnum::kInch);
    // The units within one value must agree: a lower limit in inches beside 25 mm is refused,
    // although 1 inch is a length and nearly as long.
    pmi::MeasureWithTolerance mixedWithValue(Mm(25));
    mixedWithValue.SetRangeLowerLimit(inch);
    // Here no nominal value is set, so the limits are compared with one another.
    pmi::MeasureWithTolerance mixedLimits;
    mixedLimits.SetRangeLowerLimit(Mm(25));
    mixedLimits.SetRangeUpperLimit(inch);
    Add(pmi::DimensionalLocation("mixed with value", "left", "right", mixedWithValue));
    AddSize("mixed limits", mixedLimits);
    // A gram is neither a length nor an angle, so the value can't be that of a size.
    AddSize("mass", pmi::Measure(1, UnitTypeEnum::kGram));
    Add(pmi::DimensionalLocation("no relating", "nowhere", "right", Mm(50)));
    Add(pmi::DimensionalLocation("no related", "left", "nowhere", Mm(50)));
    Add(pmi::DimensionalLocationWithPath("no path", "left", "right", Mm(50), "nowhere"));
    Add(pmi::DimensionalSizeWithPath("no size path", "top", Mm(50), "nowhere"));
    // The id "sound" exists, but it belongs to the dimension added next and not to a shape aspect;
    // finding an object by that id is not enough.
    Add(pmi::DimensionalSize("target is no aspect", "sound", Mm(50)));
    AddSize("sound", Mm(50));
    Write();

    // The one sound dimension is written regardless of the faulty ones around it, and none of
    // those leaves a representation behind.
    EXPECT_EQ(file->One("DIMENSIONAL_CHARACTERISTIC_REPRESENTATION")[0], Entity("sound"));
    EXPECT_EQ(file->One("DIMENSIONAL_SIZE"), Entity("sound"));
    for (const char* type : {"DIMENSIONAL_LOCATION", "DIMENSIONAL_LOCATION_WITH_PATH", "DIMENSIONAL_SIZE_WITH_PATH"}) {
        EXPECT_EQ(file->Count(type), 0U) << type;
    }
}

TEST_F(Dimensions, AnUnknownSubtypeInventsNoName) {
    // 14 equals the number of size subtypes in the table of EachSubtypeArrivesAsItsWord and
    // matches none of them. The dimension is still exported, with an empty name; the "name" set by
    // Add doesn't step in.
    AddSize("subtype", Mm(8)).SetDimensionalSizeSubtype(static_cast<SizeType>(14));
    Write();

    EXPECT_EQ(Summary("subtype"), "DIMENSIONAL_SIZE top ''");
}

}  // namespace
