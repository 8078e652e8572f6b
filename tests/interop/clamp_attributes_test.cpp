/*
 * Runs the clamp example in each test and checks the layer, view, colours, material and override
 * in the files it wrote. The first three tests ask Open CASCADE's document tools. The others walk
 * the STEP instances by attribute position, counted from 0, and follow references forwards by
 * index and backwards through the users of an instance. What holds for the three plain files is
 * checked in a loop, while the saved view is looked for in the AP242 file.
 */
#include <gmock/gmock.h>

#include <TCollection_AsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFView_Object.hxx>
#include <array>
#include <filesystem>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/interop/clamp_files.h"
#include "tests/interop/matchers.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/step_file.h"

namespace interop {
namespace {

using support::Instance;
using support::StepFile;
using testing::DoubleNear;
using testing::UnorderedElementsAre;

constexpr std::array kPlainFiles = {"clamp-ap203.stp", "clamp-ap214.stp", "clamp-ap242.stp"};
// A block of 80 x 50 x 10 less two holes of radius 4, about 38994.7.
constexpr double kPlateVolume = 80 * 50 * 10 - 2 * 16 * std::numbers::pi * 10;
// Radius 4 and length 30, about 1508. This is one pin, although the clamp holds two.
constexpr double kPinVolume = 16 * std::numbers::pi * 30;

// Stands in for the identity of the shapes: plate and pin differ so much in volume that the number
// tells which is which.
std::vector<double> Volumes(const TDF_LabelSequence& shapes) {
    std::vector<double> volumes;
    for (const TDF_Label& shape : shapes) volumes.push_back(Measure(XCAFDoc_ShapeTool::GetShape(shape)).volume);
    return volumes;
}

corvane::Position Coordinates(const gp_XYZ& xyz) {
    return {xyz.X(), xyz.Y(), xyz.Z()};
}

// Goes from the definition through its formation to the product, whose name is attribute 1.
// Answers the first match, and throws when there is none, so a caller never compares with an empty
// instance.
Instance ProductDefinition(const StepFile& file, std::string_view productName) {
    for (const Instance& definition : file.All("PRODUCT_DEFINITION")) {
        if (definition[2][2][1].Text() == productName) return definition;
    }
    throw std::runtime_error("No such product");
}

TEST(ClampAttributes, BothBodiesAreOnOneLayer) {
    const std::filesystem::path folder = WriteClampFiles();
    for (const char* name : kPlainFiles) {
        SCOPED_TRACE(name);
        const Handle(TDocStd_Document) document = ReadDocument(folder / name);
        const Handle(XCAFDoc_LayerTool) tool = XCAFDoc_DocumentTool::LayerTool(document->Main());
        TDF_LabelSequence layers;
        tool->GetLayerLabels(layers);
        // An assertion rather than an expectation, since First() below needs a layer.
        ASSERT_EQ(layers.Size(), 1);

        // The reader knows a layer by its number.
        TCollection_ExtendedString number;
        tool->GetLayer(layers.First(), number);
        EXPECT_STREQ(TCollection_AsciiString(number).ToCString(), "1");

        TDF_LabelSequence members;
        tool->GetShapesOfLayer(layers.First(), members);
        // Two members, not three: the pin's body is on the layer once, however often the pin is
        // placed.
        EXPECT_THAT(Volumes(members),
                    UnorderedElementsAre(DoubleNear(kPlateVolume, 1e-3), DoubleNear(kPinVolume, 1e-3)));
    }
}

TEST(ClampAttributes, TheSavedViewLooksFromTheFront) {
    const Handle(TDocStd_Document) document = ReadDocument(WriteClampFiles() / "clamp-ap242.stp");
    const Handle(XCAFDoc_ViewTool) tool = XCAFDoc_DocumentTool::ViewTool(document->Main());
    TDF_LabelSequence views;
    tool->GetViewLabels(views);
    ASSERT_EQ(views.Size(), 1);

    Handle(XCAFDoc_View) attribute;
    // Must end the test on failure, because the handle is dereferenced next.
    ASSERT_TRUE(views.First().FindAttribute(XCAFDoc_View::GetID(), attribute));
    const Handle(XCAFView_Object) view = attribute->GetObject();
    EXPECT_STREQ(view->Name()->ToCString(), "Front");
    EXPECT_EQ(view->Type(), XCAFView_ProjectionType_Parallel);
    // The eye looks along +y with z upwards, which is a view of the front.
    EXPECT_THAT(Coordinates(view->ViewDirection().XYZ()), IsAt({0, 1, 0}));
    EXPECT_THAT(Coordinates(view->UpDirection().XYZ()), IsAt({0, 0, 1}));
    EXPECT_DOUBLE_EQ(view->WindowHorizontalSize(), 150);
    EXPECT_DOUBLE_EQ(view->WindowVerticalSize(), 100);
}

TEST(ClampAttributes, ThePlateIsGreyAndThePinsBrass) {
    const std::filesystem::path folder = WriteClampFiles();
    for (const char* name : kPlainFiles) {
        SCOPED_TRACE(name);
        const Colors found = ReadColors(folder / name);
        // Finds a solid by its centre, as the colours come with shapes and no names. A miss is
        // reported with the centre and answered with no colour, so the remaining checks still run.
        const auto colorAt = [&](corvane::Position center) {
            for (const ColoredShape& solid : found.solids) {
                if (testing::Value(Measure(solid.shape).centerOfMass, IsAt(center))) return solid.color;
            }
            ADD_FAILURE() << "No solid is centred at " << center.x << ", " << center.y << ", " << center.z;
            return std::optional<corvane::Color>();
        };
        // The holes at x = 15 and x = 65 lie evenly about the middle, so the plate's centre is
        // that of the full block.
        EXPECT_THAT(colorAt({40, 25, 5}), IsColor({0.6, 0.6, 0.6}));
        // This is the left pin. The right one has a red override, which has a test of its own
        // below.
        EXPECT_THAT(colorAt({15, 25, 15}), IsColor({0.71, 0.65, 0.26}));
    }
}

// Open CASCADE 7.6 reports no body that a view holds in a representation of its own, no override that targets a
// representation, and not this form of material. So the remaining tests read the instances.

TEST(ClampAttributes, TheSavedViewIsActiveAndShowsThePlateWithItsCallouts) {
    const StepFile file(WriteClampFiles() / "clamp-ap242.stp");
    // Attribute 3 is the draughting model that the view shows, and attribute 1 of that model is
    // its list of items.
    const Instance model = file.One("DEFAULT_MODEL_GEOMETRIC_VIEW")[3];
    std::vector<std::string> shown;
    for (const Instance& item : model[1]) {
        if (item.Is("DRAUGHTING_CALLOUT")) shown.push_back(item[0].Text());
        if (!item.Is("MAPPED_ITEM")) continue;
        // From the mapped item to its map, on to the mapped representation and then to that
        // representation's items, which are the bodies. The pins must not turn up among them.
        for (const Instance& body : item[1][1][1].Items()) shown.push_back(body[0].Text());
    }
    EXPECT_THAT(shown,
                UnorderedElementsAre("Plate", "Datum A", "Flatness", "Diameter", "Position", "Distance", "Note"));
}

TEST(ClampAttributes, OnlyTheRightPinIsOverriddenInRed) {
    const std::filesystem::path folder = WriteClampFiles();
    for (const char* name : kPlainFiles) {
        SCOPED_TRACE(name);
        const StepFile file(folder / name);
        const Instance red = file.One("CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM");
        // Expand writes the referenced instances in place, so the colour can be found at any depth
        // of the style.
        EXPECT_THAT(red[1].Expand(), testing::HasSubstr("FILL_AREA_STYLE_COLOUR('',COLOUR_RGB('',1.,0.,0.))"));
        // The override targets the pin's whole representation, whose definition leads back to the
        // product. Alone this would mean both pins.
        EXPECT_EQ(file.OneUser(red[2], "SHAPE_DEFINITION_REPRESENTATION")[0][2], ProductDefinition(file, "Pin"));

        ASSERT_EQ(red[4].Size(), 1U);
        // The style's context narrows it to one occurrence: the relationship that places the pin
        // is used by a context dependent representation, and that names the assembly usage.
        const Instance occurrence = file.OneUser(red[4][0], "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION")[1][2];
        EXPECT_EQ(occurrence[1].Text(), "Right pin");
        EXPECT_EQ(file.Count("INVISIBILITY"), 0U);
    }
}

TEST(ClampAttributes, ThePlateHasItsMaterialAndItsProperty) {
    const std::filesystem::path folder = WriteClampFiles();
    for (const char* name : kPlainFiles) {
        SCOPED_TRACE(name);
        const StepFile file(folder / name);
        std::vector<std::string> found;
        // Each property becomes name, description and expanded values, joined by bars. The finish
        // has no description, hence its two bars in a row.
        for (const Instance& property : file.Users(ProductDefinition(file, "Plate"), "PROPERTY_DEFINITION")) {
            const Instance values = file.OneUser(property, "PROPERTY_DEFINITION_REPRESENTATION")[1];
            found.push_back(property[0].Text() + '|' + property[1].Text() + '|' + values[1].Expand());
        }
        // Exactly these three may be there, in whatever order. The density's unit is the kilogram
        // to the power 1 times the metre to the power -3, so 7850 is in kg per cubic metre.
        EXPECT_THAT(found, UnorderedElementsAre(
                               "Finish||(DESCRIPTIVE_REPRESENTATION_ITEM('','Ground on both sides'))",
                               "material property|material name|(DESCRIPTIVE_REPRESENTATION_ITEM('Steel','Steel'))",
                               "material property|density of part|(MEASURE_REPRESENTATION_ITEM('density measure',"
                               "POSITIVE_RATIO_MEASURE(7850.),DERIVED_UNIT(("
                               "DERIVED_UNIT_ELEMENT((MASS_UNIT()NAMED_UNIT(*)SI_UNIT(.KILO.,.GRAM.)),1.),"
                               "DERIVED_UNIT_ELEMENT((LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT($,.METRE.)),-3.)))))"));
    }
}

}  // namespace
}  // namespace interop
