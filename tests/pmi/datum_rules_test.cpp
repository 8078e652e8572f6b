/*
 * Runs a table of cases through one parameterised test: a row adds its PMI objects to the plate of
 * the fixture, the model is exported as AP242 with PMI, and the row then compares the warnings and
 * inspects the STEP file. The add step has to be finished before the export, and the check step
 * sees the file alone, not the model. Between the fixture and the table stand free helpers that go
 * from a PMI id to its entity and on through the relationships that refer to it. A row thereby
 * states its expectation in ids, letters and entity names instead of instance numbers.
 */
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "corvane/pmi_datum_references.h"
#include "tests/pmi/tolerance_fixture.h"

// Datums, datum features and datum targets as the rules of their entities admit them: a feature or target
// establishes exactly one datum, a datum's letter is unique in its component, a placed target carries every parameter
// of its type, and an area is a target on its geometry alone. What can't be written so is left out, or written in its
// smaller sound form, and the host is told which object it was.

namespace support {
namespace {

using namespace host::pmi;
using corvane::Matrix3d;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using TargetType = DatumTarget::DatumTargetTypeEnum;
using ValueModifier = DatumRefModifierWithValue::DatumRefModifierTypeEnum;

// Declared ahead because the row's function pointer takes the fixture, while the fixture derives
// from an interface over the row.
class DatumRules;

// One case of the table. Both steps are plain function pointers, so the lambdas in the table can't
// capture anything; what they need comes in through the parameter.
struct DatumRow {
    const char* name;
    void (*add)(DatumRules&);
    // The complete list in the order of output. An empty list demands an export without warnings,
    // so a new warning breaks rows that don't mention it.
    std::vector<std::string> warnings;
    void (*check)(const StepFile&);
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in messages; without
// it the parameter would be printed as raw bytes.
void PrintTo(const DatumRow& row, std::ostream* out) {
    *out << row.name;
}

/// Turns the z axis onto the x axis, so that the two are parallel.
const Matrix3d kFlattened = Matrix3d::FromAxes({1, 2, 3}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1});

/// The plate's datums "A" to "D" rest on the features "bottom", "front", "left" and "back"; its face "right" belongs
/// to no shape aspect, so that a target on it is the only aspect of that face.
class DatumRules : public TolerancedPlate, public testing::WithParamInterface<DatumRow> {
public:
    using TolerancedPlate::DatumSystem;
    using TolerancedPlate::Degrees;
    using TolerancedPlate::Mm;
    using TolerancedPlate::Tolerance;

    // Gives the rows' lambdas, which are no members of the fixture, a public way to add objects.
    // The result refers to the added object, so a row can still complete it before the export, as
    // with AddLength or SetOrientation.
    template <class Object>
    Object& Put(Object object) {
        return Add(std::move(object));
    }

    PathWithSubEntId Face(const char* id) { return host::Target(body, id); }
    PathWithSubEntId Right() { return Face("right"); }

    // The target has the PMI id "target" in every row that calls this. Without the face its list
    // of paths is empty, and that decides the fallback: a target with faulty parameters is reduced
    // to a smaller form if it has geometry and left out if it has none. The empty vector spells
    // out its type because both branches of the conditional need a common one.
    DatumTarget& PutTarget(TargetType type, bool onTheFace = true) {
        return Put(
            DatumTarget("target", "1", type, onTheFace ? std::vector{Right()} : std::vector<PathWithSubEntId>{}));
    }
};

// Attribute 0 of an ID_ATTRIBUTE is the id, attribute 1 the entity that it identifies. For an
// object that should be absent use Entities, whose empty result can be tested.
Instance WithId(const StepFile& file, const std::string& id) {
    return file.Named("ID_ATTRIBUTE", id)[1];
}

/// The entity that carries the PMI id, if there is one.
std::vector<Instance> Entities(const StepFile& file, const std::string& id) {
    std::vector<Instance> entities;
    for (const Instance& attribute : file.AllNamed("ID_ATTRIBUTE", id)) entities.push_back(attribute[1]);
    return entities;
}

// The inverse of WithId: it starts at the entity and looks for the attribute that refers to it.
std::string IdOf(const StepFile& file, const Instance& entity) {
    return file.OneUser(entity, "ID_ATTRIBUTE")[0].Text();
}

/// The entity type and the description of the one with that PMI id.
std::string FormOf(const StepFile& file, const std::string& id) {
    // Attribute 1 of a shape aspect is its description, where a target carries the word of its
    // type. With an empty description the result ends in a space, as in "SHAPE_ASPECT ".
    const Instance entity = WithId(file, id);
    return entity.Type() + " " + entity[1].Text();
}

/// The letters of the datums that the aspect establishes.
std::vector<std::string> DatumsOf(const StepFile& file, const Instance& aspect) {
    std::vector<std::string> letters;
    // Users finds the relationships whichever end the aspect is on, so the condition below keeps
    // those where it is the relating end (2) and a datum the related one (3). Attribute 4 of a
    // DATUM is its letter.
    for (const Instance& link : file.Users(aspect, "SHAPE_ASPECT_RELATIONSHIP")) {
        if (link[2] == aspect && link[3].Is("DATUM")) letters.push_back(link[3][4].Text());
    }
    return letters;
}

/// The ids of what establishes the datum of that letter.
std::vector<std::string> SourcesOf(const StepFile& file, const std::string& letter) {
    std::vector<std::string> sources;
    // The loop doesn't stop at the first match: were a letter written twice in the file, the
    // sources of both datums would be gathered and the expected list would no longer match.
    for (const Instance& datum : file.All("DATUM")) {
        if (datum[4].Text() != letter) continue;
        for (const Instance& link : file.Users(datum, "SHAPE_ASPECT_RELATIONSHIP")) {
            sources.push_back(IdOf(file, link[2]));
        }
    }
    return sources;
}

/// The parameters of the target: the names of the representation's items.
std::vector<std::string> ParametersOf(const StepFile& file, const std::string& id) {
    std::vector<std::string> names;
    // The path is target, PROPERTY_DEFINITION, SHAPE_DEFINITION_REPRESENTATION, representation. A
    // target in the form without parameters has no such property, so the loop doesn't run and the
    // list stays empty.
    for (const Instance& property : file.Users(WithId(file, id), "PROPERTY_DEFINITION")) {
        const Instance parameters = file.OneUser(property, "SHAPE_DEFINITION_REPRESENTATION")[1];
        EXPECT_TRUE(parameters.Is("SHAPE_REPRESENTATION_WITH_PARAMETERS"));
        for (const Instance& item : parameters[1]) {
            // The placement is a simple instance with its name as attribute 0; a measure is a
            // complex instance, whose name is in its REPRESENTATION_ITEM record.
            names.push_back(item.Is("AXIS2_PLACEMENT_3D") ? item[0].Text()
                                                          : item.Record("REPRESENTATION_ITEM")[0].Text());
        }
    }
    return names;
}

/// The aspect that carries the target's geometry, by its id.
std::string FeatureOfTarget(const StepFile& file, const std::string& id) {
    // The relationship has the aspect with the geometry at its relating end (2). That aspect, not
    // the target itself, owns the usage that points at the face.
    const Instance link = file.OneUser(WithId(file, id), "FEATURE_FOR_DATUM_TARGET_RELATIONSHIP");
    const Instance usage = file.OneUser(link[2], "GEOMETRIC_ITEM_SPECIFIC_USAGE");
    EXPECT_TRUE(usage[4].Is("ADVANCED_FACE"));
    return IdOf(file, link[2]);
}

/// A target in the form of a `datum_target` on its face, which establishes datum "E".
void ExpectTargetOnItsFace(const StepFile& file, const char* form) {
    // "ShapeAspect.1" is no id of the model: the export makes an aspect for the face "right",
    // since nothing else stands on it. Where a datum feature already holds the face,
    // FeatureOfTarget yields that feature's id instead.
    EXPECT_EQ(FormOf(file, "target"), form);
    EXPECT_THAT(ParametersOf(file, "target"), IsEmpty());
    EXPECT_EQ(FeatureOfTarget(file, "target"), "ShapeAspect.1");
    EXPECT_THAT(DatumsOf(file, WithId(file, "target")), ElementsAre("E"));
}

// The comparison of the warnings is an expectation, not an assertion, so the row's check of the
// file still runs when the warnings differ.
TEST_P(DatumRules, HoldOrTheObjectIsLeftOutWithAWarning) {
    const DatumRow& row = GetParam();
    row.add(*this);
    const Exported out = Export(model, Ap242WithPMI());
    EXPECT_THAT(out.warnings, ElementsAreArray(row.warnings));
    row.check(out.file);
}

// The names become parts of the test names, so they must be unique and consist of letters, digits
// and underscores.
const DatumRow kRows[] = {
    {"AnAreaTarget",
     [](DatumRules& plate) {
         // An area needs neither length nor orientation, so the form without parameters is its
         // regular one and brings no warning.
         plate.PutTarget(TargetType::kArea);
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {},
     [](const StepFile& file) { ExpectTargetOnItsFace(file, "DATUM_TARGET area"); }},
    {"ALineTargetWithoutALength",
     [](DatumRules& plate) {
         // A line needs one length. Lacking it, the target falls back to the form on its face and
         // keeps its datum "E".
         plate.PutTarget(TargetType::kLine);
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {"Datum target (target) lacks a length of its type; its parameters are not exported!"},
     [](const StepFile& file) { ExpectTargetOnItsFace(file, "DATUM_TARGET line"); }},
    {"ACircleTargetWhoseDiameterIsAnAngle",
     [](DatumRules& plate) {
         // A length is counted by its unit: 3 degrees don't serve as a diameter, and the message
         // is the same as for a missing one.
         plate.PutTarget(TargetType::kCircle).AddLength(DatumRules::Degrees(3));
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {"Datum target (target) lacks a length of its type; its parameters are not exported!"},
     [](const StepFile& file) { ExpectTargetOnItsFace(file, "DATUM_TARGET circle"); }},
    {"APointTargetWhoseOrientationIsFlat",
     [](DatumRules& plate) {
         // A point has no length to lack, so its orientation alone can spoil the parameters. The
         // axes given are parallel and span no placement.
         plate.PutTarget(TargetType::kPoint).SetOrientation(kFlattened);
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {"Orientation of datum target (target) is degenerate; its parameters are not exported!"},
     [](const StepFile& file) { ExpectTargetOnItsFace(file, "DATUM_TARGET point"); }},
    {"AFlatTargetWithoutGeometry",
     [](DatumRules& plate) {
         // With neither parameters nor a face nothing is left to write. Datum "E" had this target
         // as its only source and goes with it, without a warning of its own.
         plate.PutTarget(TargetType::kPoint, false).SetOrientation(kFlattened);
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {"Orientation of datum target (target) is degenerate, and it has no geometry; it is not exported!"},
     [](const StepFile& file) {
         EXPECT_THAT(Entities(file, "target"), IsEmpty());
         EXPECT_THAT(Entities(file, "E"), IsEmpty());
     }},
    {"ARectangleTargetWithOneLengthAndNoGeometry",
     [](DatumRules& plate) {
         // A rectangle needs two lengths, so one is as bad as none.
         plate.PutTarget(TargetType::kRectangle, false).AddLength(DatumRules::Mm(4));
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {"Datum target (target) lacks a length of its type, and it has no geometry; it is not exported!"},
     [](const StepFile& file) { EXPECT_THAT(Entities(file, "target"), IsEmpty()); }},
    {"ARectangleTargetWithBothLengths",
     [](DatumRules& plate) {
         // Complete parameters make up for the missing face. The row sets no orientation, yet a
         // placement is among the parameters that are written.
         DatumTarget& target = plate.PutTarget(TargetType::kRectangle, false);
         target.AddLength(DatumRules::Mm(4));
         target.AddLength(DatumRules::Mm(2));
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {},
     [](const StepFile& file) {
         EXPECT_EQ(FormOf(file, "target"), "PLACED_DATUM_TARGET_FEATURE rectangle");
         EXPECT_THAT(ParametersOf(file, "target"), ElementsAre("orientation", "target length", "target width"));
         EXPECT_THAT(DatumsOf(file, WithId(file, "target")), ElementsAre("E"));
     }},
    {"ATargetOfNoDatum",
     [](DatumRules& plate) { plate.PutTarget(TargetType::kPoint); },
     {"Datum target (target) establishes no datum; it is exported as a plain shape aspect!"},
     [](const StepFile& file) {
         // The trailing space stands before an empty description: the word "point" is not kept on
         // a plain aspect, while its link to the face is.
         EXPECT_EQ(FormOf(file, "target"), "SHAPE_ASPECT ");
         EXPECT_EQ(file.OneUser(WithId(file, "target"), "GEOMETRIC_ITEM_SPECIFIC_USAGE")[4].Type(), "ADVANCED_FACE");
         EXPECT_EQ(file.Count("SHAPE_REPRESENTATION_WITH_PARAMETERS"), 0U);
     }},
    {"ATargetOfNoDatumWithoutGeometry",
     [](DatumRules& plate) { plate.PutTarget(TargetType::kPoint, false); },
     {"Datum target (target) establishes no datum, and it has no geometry; it is not exported!"},
     [](const StepFile& file) { EXPECT_THAT(Entities(file, "target"), IsEmpty()); }},
    {"ATargetUnderTwoDatums",
     [](DatumRules& plate) {
         // The datum added first wins. "F" has no other source, so it is not written at all, and
         // the one warning covers both facts.
         plate.PutTarget(TargetType::kPoint);
         plate.Put(Datum("E", "E", "", {"target"}));
         plate.Put(Datum("F", "F", "", {"target"}));
     },
     {"Datum target (target) establishes datum (E) already; datum (F) is not established from it!"},
     [](const StepFile& file) {
         EXPECT_THAT(DatumsOf(file, WithId(file, "target")), ElementsAre("E"));
         EXPECT_THAT(Entities(file, "F"), IsEmpty());
     }},
    {"AFeatureUnderTwoDatums",
     [](DatumRules& plate) {
         // The fixture has already made "bottom" the feature of "A". Datum "E" names that feature
         // and a target; it loses the first and is still established by the second.
         plate.PutTarget(TargetType::kPoint);
         plate.Put(Datum("E", "E", "bottom", {"target"}));
     },
     {"Datum feature (bottom) establishes datum (A) already; datum (E) is not established from it!"},
     [](const StepFile& file) {
         EXPECT_THAT(DatumsOf(file, WithId(file, "bottom")), ElementsAre("A"));
         EXPECT_THAT(SourcesOf(file, "E"), ElementsAre("target"));
     }},
    {"AFeatureOfNoDatum",
     [](DatumRules& plate) { plate.Put(DatumFeature("feature", {plate.Right()})); },
     {"Datum feature (feature) establishes no datum; it is exported as a plain shape aspect!"},
     [](const StepFile& file) {
         // The four remaining datum features are those of the plate.
         EXPECT_EQ(FormOf(file, "feature"), "SHAPE_ASPECT ");
         EXPECT_EQ(file.Count("DATUM_FEATURE"), 4U);
     }},
    {"AGroupFeatureOfNoDatum",
     [](DatumRules& plate) {
         plate.Put(GroupDatumFeature("group", {"top", "hole"}));
     },
     {"Datum feature (group) establishes no datum; it is exported as a plain shape aspect!"},
     [](const StepFile& file) {
         const Instance group = file.Named("COMPOSITE_GROUP_SHAPE_ASPECT", "group");
         // Only the role as datum feature is lost; the relationships to the two members "top" and
         // "hole" are kept.
         EXPECT_EQ(file.Users(group, "SHAPE_ASPECT_RELATIONSHIP").size(), 2U);
         EXPECT_EQ(file.Count("DATUM_FEATURE"), 4U);
     }},
    {"APlainAspectOnTheFaceOfADatumFeature",
     [](DatumRules& plate) {
         plate.Put(ShapeAspect("plain", {plate.Face("bottom")}));
         plate.Put(FlatnessTolerance("flat", "plain", DatumRules::Mm(0.1)));
     },
     {},
     [](const StepFile& file) {
         // One usage identifies the face: the plain aspect is written as the datum feature of that face.
         const Instance feature = WithId(file, "bottom");
         const Instance usage = file.OneUser(feature, "GEOMETRIC_ITEM_SPECIFIC_USAGE");
         EXPECT_THAT(file.Users(usage[4], "GEOMETRIC_ITEM_SPECIFIC_USAGE"), ElementsAre(usage));
         // Attribute 3 of a tolerance is the toleranced aspect. The tolerance was given "plain"
         // and has to follow the merge to the feature "bottom".
         EXPECT_EQ(DatumRules::Tolerance(file, "flat")[3], feature);
         EXPECT_THAT(Entities(file, "plain"), IsEmpty());
     }},
    {"ATargetOnTheFaceOfADatumFeature",
     [](DatumRules& plate) {
         // The face serves two datums without conflict, because "A" comes from the feature and "E"
         // from the target, which are different aspects.
         plate.Put(DatumTarget("target", "1", TargetType::kArea, {plate.Face("bottom")}));
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {},
     [](const StepFile& file) {
         // One usage identifies the face: the target stands on the datum feature of that face.
         EXPECT_EQ(FormOf(file, "target"), "DATUM_TARGET area");
         EXPECT_EQ(FeatureOfTarget(file, "target"), "bottom");
         EXPECT_THAT(DatumsOf(file, WithId(file, "bottom")), ElementsAre("A"));
         EXPECT_THAT(DatumsOf(file, WithId(file, "target")), ElementsAre("E"));
     }},
    {"TwoDatumsAOnOneFeature",
     [](DatumRules& plate) {
         // Same letter and same feature as the plate's "A", so nothing is lost by merging the two.
         // The tolerance refers to "again" on purpose: its reference must end at the entity of
         // "A".
         plate.Put(Datum("again", "A", "bottom"));
         plate.Put(PositionTolerance("position", "hole", DatumRules::Mm(0.2), {"again"}));
     },
     {"Datum (again) repeats datum (A); it is exported as that one!"},
     [](const StepFile& file) {
         EXPECT_THAT(SourcesOf(file, "A"), ElementsAre("bottom"));
         EXPECT_THAT(Entities(file, "again"), IsEmpty());
         // Attribute 4 of the system is its list of compartments, attribute 4 of a compartment the
         // datum.
         const Instance compartment = DatumRules::DatumSystem(DatumRules::Tolerance(file, "position"))[4][0];
         EXPECT_EQ(compartment[4], WithId(file, "A"));
     }},
    {"TwoDatumsAOnTwoFeatures",
     [](DatumRules& plate) {
         // Same letter but another feature, so the datums can't be merged and the later one is
         // dropped. This leaves "feature" without a datum, which is why a second warning follows
         // the first.
         plate.Put(DatumFeature("feature", {plate.Right()}));
         plate.Put(Datum("other", "A", "feature"));
     },
     {"Datum (other) has the identification of datum (A) of its component; it is not exported!",
      "Datum feature (feature) establishes no datum; it is exported as a plain shape aspect!"},
     [](const StepFile& file) {
         EXPECT_THAT(SourcesOf(file, "A"), ElementsAre("bottom"));
         EXPECT_THAT(Entities(file, "other"), IsEmpty());
     }},
    {"AModifierWhoseValueIsZero",
     [](DatumRules& plate) {
         plate.Put(PositionTolerance("position", "hole", DatumRules::Mm(0.2)))
             .AddReference(
                 DatumReferenceSingle("A", DatumRefModifierWithValue(ValueModifier::kDistance, DatumRules::Mm(0))));
     },
     {"Value of datum reference modifier of geometric tolerance (position) is not positive; the modifier is not "
      "exported!"},
     [](const StepFile& file) {
         EXPECT_EQ(file.Count("DATUM_REFERENCE_MODIFIER_WITH_VALUE"), 0U);
         const Instance compartment = DatumRules::DatumSystem(DatumRules::Tolerance(file, "position"))[4][0];
         // The reference outlives its modifier. With no modifier left, attribute 5 is unset and
         // not an empty list.
         EXPECT_EQ(compartment[4], WithId(file, "A"));
         EXPECT_TRUE(compartment[5].IsUnset());
     }},
};

// Names the tests after the rows instead of numbering them, so that inserting a row doesn't rename
// the others.
INSTANTIATE_TEST_SUITE_P(Rows, DatumRules, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace support
