/*
 * Exports a small block carrying notes and checks which semantic text properties the STEP file
 * holds, what each one is attached to and which texts it carries. The tests add PMI objects by id
 * to one annotated block, either straight to the part or inside a named callout. They then export
 * the model and walk from each property to its texts and its definition. Targets are given as ids,
 * so a note can name an object that is added later or that does not exist.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/pmi/annotated_block.h"

namespace {

using namespace support;
using namespace corvane::PMI3DAExtensionData;
using host::AddPMI;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Instance> NoteProperties(const StepFile& file) {
    return file.AllNamed("PROPERTY_DEFINITION", "semantic text");
}

// Follows the property to the one representation that uses it and reads the items in file order,
// so callers can check the order of texts as well as their content. The expectations inside fail
// the calling test without stopping it.
std::vector<std::string> Texts(const StepFile& file, const Instance& property) {
    std::vector<std::string> texts;
    for (const Instance& item : file.OneUser(property, "PROPERTY_DEFINITION_REPRESENTATION")[1][1]) {
        EXPECT_EQ(item.Type(), "DESCRIPTIVE_REPRESENTATION_ITEM");
        EXPECT_EQ(item[0].Text(), "");
        texts.push_back(item[1].Text());
    }
    return texts;
}

struct Notes : testing::Test {
    // Must stay declared before block: members are initialised in order of declaration, and block
    // is built from model.
    host::Model model;
    AnnotatedBlock block{model};
};

TEST_F(Notes, ASimpleNoteIsASemanticTextOfItsTarget) {
    AddPMI(block.part, SimpleNote("note", "top", u"Don't paint \u00D88"));
    const StepFile file = Export(model, Ap242WithPMI()).file;
    const Instance property = file.Named("PROPERTY_DEFINITION", "semantic text");
    EXPECT_EQ(property[2], WithId(file, "top"));
    // The literal is split because a hex escape takes every hex digit that follows, so the 8 would
    // otherwise become part of \x98.
    EXPECT_THAT(Texts(file, property), ElementsAre("Don't paint \xC3\x98"
                                                   "8"));
    EXPECT_EQ(file.OneUser(property, "GENERAL_PROPERTY_ASSOCIATION")[2][1].Text(), "semantic text");
}

TEST_F(Notes, EachKindOfTargetBecomesTheDefinition) {
    AddPMI(block.part, ShapeAspect("part", {PathWithSubEntId()}));
    AddPMI(block.part, DatumFeature("feature", {block.Face("bottom")}));
    AddPMI(block.part, Datum("A", "A", "feature"));
    AddPMI(block.part, FlatnessTolerance("flat", "top", Millimetres(0.1)));
    AddPMI(block.part, DimensionalSize("size", "top", Millimetres(8)));
    AddPMI(block.part, DimensionalLocation("location", "bottom", "top", Millimetres(10)));
    // Six notes go in and five properties come out: the one on "unknown" is dropped. "part" has an
    // empty path and resolves to the product definition, while "A" resolves to its datum feature.
    for (const char* target : {"part", "A", "flat", "size", "location", "unknown"}) {
        AddPMI(block.part, SimpleNote((std::string("on ") + target).c_str(), target, u"text"));
    }
    const StepFile file = Export(model, Ap242WithPMI()).file;
    std::vector<Instance> targets;
    for (const Instance& property : NoteProperties(file)) targets.push_back(property[2]);
    EXPECT_THAT(targets, ElementsAre(file.One("PRODUCT_DEFINITION"), WithId(file, "feature"), WithId(file, "flat"),
                                     WithId(file, "size"), WithId(file, "location")));
}

TEST_F(Notes, ADatumWithoutAFeatureIsItselfTheDefinition) {
    AddPMI(block.part, DatumTarget("target", "1", DatumTarget::DatumTargetTypeEnum::kPoint, {block.Face("left")}));
    // With no feature id there is nothing to stand in for the datum, so the note's definition is
    // the DATUM instance.
    AddPMI(block.part, Datum("A", "A", "", {"target"}));
    AddPMI(block.part, SimpleNote("note", "A", u"text"));
    const StepFile file = Export(model, Ap242WithPMI()).file;
    const Instance property = file.Named("PROPERTY_DEFINITION", "semantic text");
    EXPECT_THAT(Texts(file, property), ElementsAre("text"));
    EXPECT_EQ(property[2], file.One("DATUM"));
}

TEST_F(Notes, AGeneralNoteHoldsItsTextsInOrderOnTheFirstTargetThatExists) {
    // Added in reverse, so the order a, b, c below can only come from the id list of the general
    // note.
    block.AddCallout(u"Items", SimpleNote("third", "left", u"c"), SimpleNote("second", "top", u"b"),
                     SimpleNote("first", "unknown", u"a"));
    AddPMI(block.part, FlatnessTolerance("flat", "bottom", Millimetres(0.1)));
    // "flat" and "right" are no notes and "unknown" does not exist, so they add no text. "first"
    // gives "a" although its own target is unknown, and "second" is the first note with a real
    // target, which makes "top" the definition.
    block.AddCallout(u"General", GeneralNote("general", {"flat", "first", "unknown", "right", "second", "third"}));
    block.AddCallout(u"Other", GeneralNote("other", {"third"}));
    const StepFile file = Export(model, Ap242WithPMI()).file;

    const std::vector<Instance> properties = NoteProperties(file);
    // Two general notes give two properties: the simple notes they hold get none of their own, and
    // "third" is written under both.
    ASSERT_EQ(properties.size(), 2U);
    EXPECT_THAT(Texts(file, properties[0]), ElementsAre("a", "b", "c"));
    EXPECT_EQ(properties[0][2], WithId(file, "top"));
    EXPECT_EQ(file.OneUser(properties[0], "DRAUGHTING_MODEL_ITEM_ASSOCIATION")[4][0].Text(), "General");
    EXPECT_THAT(Texts(file, properties[1]), ElementsAre("c"));
    EXPECT_EQ(properties[1][2], WithId(file, "left"));
}

TEST_F(Notes, AGeneralNoteWithoutATargetIsNotWritten) {
    AddPMI(block.part, FlatnessTolerance("flat", "top", Millimetres(0.1)));
    AddPMI(block.part, SimpleNote("astray", "unknown", u"text"));
    AddPMI(block.part, GeneralNote("empty", {}));
    AddPMI(block.part, GeneralNote("of a tolerance", {"flat"}));
    AddPMI(block.part, GeneralNote("of a stray note", {"astray"}));
    const StepFile file = Export(model, Ap242WithPMI()).file;
    EXPECT_THAT(NoteProperties(file), IsEmpty());
    // A refused note must not leave its general property behind either.
    EXPECT_EQ(file.Count("GENERAL_PROPERTY"), 0U);
}

}  // namespace
