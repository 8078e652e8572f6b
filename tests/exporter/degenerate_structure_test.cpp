/*
 * Gives the exporter densities, colours, sizes, time stamps and material data that a STEP file
 * can't hold, and checks both the warnings and what is written instead. The stream scripts in
 * kInputs are played into a file that is read back; the later tests build a host::Model, since
 * they need exact times or a part that misbehaves. Warnings are compared as complete lists, so an
 * additional one fails a test just as a missing one does.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "corvane/material.h"
#include "tests/support/export.h"
#include "tests/support/output.h"
#include "tests/support/step_file.h"
#include "tests/support/stream_script.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Input that a host can stream but that the file can't hold as given, what the host is told, and the entities of one
/// type that the file holds in its place (each with the entities that it names by their types alone).
struct DegenerateInput {
    const char* name;
    // A stream script: calls separated by bars, in the order in which the host makes them.
    const char* calls;
    // Empty when the export must stay silent, as for a line width of 0.
    std::vector<std::string> warnings;
    const char* type;
    // Empty when the file may hold no entity of the type at all.
    std::vector<std::string> written;
};

// GoogleTest finds this by argument-dependent lookup and prints the script for a failing input
// instead of the raw bytes of the struct.
void PrintTo(const DegenerateInput& input, std::ostream* out) {
    *out << input.calls;
}

class DegenerateStructure : public testing::TestWithParam<DegenerateInput> {};

// Plays one script with default settings, then compares the warnings and the entities of the
// chosen type, both in order and in full. An entity too many fails as well, which is how an input
// that must be left out is checked.
TEST_P(DegenerateStructure, IsMendedOrLeftOutWithAWarning) {
    const DegenerateInput& input = GetParam();
    const std::filesystem::path path = OutputPath();
    const script::Outcome outcome = script::Play(script::Parse(input.calls), {}, path.string());
    EXPECT_THAT(outcome.warnings, ElementsAreArray(input.warnings));
    std::vector<std::string> written;
    // Expand(1) also opens the entities that the found one names, and leaves those a level deeper
    // as bare types. A CURVE_STYLE thus shows its COLOUR_RGB with numbers, while the
    // PRODUCT_DEFINITION within a PROPERTY_DEFINITION stays a name.
    for (const Value& entity : StepFile(path).All(input.type)) written.push_back(entity.Expand(1));
    EXPECT_THAT(written, ElementsAreArray(input.written));
}

// The context is one entity of several types, shown joined by plus signs where it lies too deep to
// be opened. It is a macro because the compiler can join it only with neighbouring literals.
#define MODEL_CONTEXT                                                                                    \
    "GEOMETRIC_REPRESENTATION_CONTEXT+GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT+GLOBAL_UNIT_ASSIGNED_CONTEXT+" \
    "REPRESENTATION_CONTEXT"
// Lists p in the file f and closes both, but doesn't open the part: the argument must hold the
// call "part p", after any style that the part uses, and must be a literal.
#define PART_WITH(leaf) "begin flags=3 | file f ids=p kind=15 flags=1 | " leaf " | end p | end f"

const char* const kDensityLeftOut = "Material of part (p) has a density that is not a positive number; it was left out";
const char* const kMarkerSizeLeftOut = "Style (s) has a marker size that is not a positive number; it was left out";

// Clamping is easiest to follow in numbers. The colour 2, -1, 0.25 becomes 1, 0, 0.25. Opacity is
// written as its complement, transparency: 1.5 is clamped to 1 and gives 1 - 1 = 0, and -0.5 is
// clamped to 0 and gives 1. Sizes and densities aren't clamped but dropped, leaving a $ in the
// style or an empty list of items in the density's representation.
const DegenerateInput kInputs[] = {
    // A density must be a positive ratio: the property stays, without a value, as for a material without one.
    {"ADensityThatIsNotANumber",
     PART_WITH("part p ref=Steel nums=nan flags=1"),
     {kDensityLeftOut},
     "MEASURE_REPRESENTATION_ITEM",
     {}},
    {"ANegativeDensity",
     PART_WITH("part p ref=Steel nums=-7850 flags=1"),
     {kDensityLeftOut},
     "PROPERTY_DEFINITION_REPRESENTATION",
     {"PROPERTY_DEFINITION_REPRESENTATION(PROPERTY_DEFINITION('material property','material name',PRODUCT_DEFINITION),"
      "REPRESENTATION('material name',(DESCRIPTIVE_REPRESENTATION_ITEM)," MODEL_CONTEXT "))",
      "PROPERTY_DEFINITION_REPRESENTATION(PROPERTY_DEFINITION('material property','density of part',"
      "PRODUCT_DEFINITION),REPRESENTATION('density',()," MODEL_CONTEXT "))"}},
    {"AZeroDensity",
     PART_WITH("part p ref=Steel nums=0 flags=1"),
     {kDensityLeftOut},
     "MEASURE_REPRESENTATION_ITEM",
     {}},
    // Colours and opacities are fractions.
    {"AColourBeyondItsFractions",
     PART_WITH("style s flags=1 nums=2,-1,0.25 | part p path=s ids=b flags=1 | body b ids=s"),
     {"Style (s) has a colour outside 0 to 1; it was clamped"},
     "COLOUR_RGB",
     {"COLOUR_RGB('s',1.,0.,0.25)"}},
    {"AnOpacityAboveOne",
     PART_WITH("style s flags=67 kind=256 nums=0,0,0,1.5 | part p path=s ids=b flags=1 | body b ids=s"),
     {"Style (s) has an opacity outside 0 to 1; it was clamped"},
     "SURFACE_STYLE_TRANSPARENT",
     {"SURFACE_STYLE_TRANSPARENT(0.)"}},
    {"ANegativeOpacity",
     PART_WITH("style s flags=67 kind=256 nums=0,0,0,-0.5 | part p path=s ids=b flags=1 | body b ids=s"),
     {"Style (s) has an opacity outside 0 to 1; it was clamped"},
     "SURFACE_STYLE_TRANSPARENT",
     {"SURFACE_STYLE_TRANSPARENT(1.)"}},
    // A size that can't be a length leaves the curve or point style without it; a width of 0 is the viewer's default.
    {"ANegativeLineWidth",
     PART_WITH("style s flags=33 nums=0,0,0,1,1,-2 | part p ids=c flags=1 | curve c ids=s"),
     {"Style (s) has a negative line width; it was left out"},
     "CURVE_STYLE",
     {"CURVE_STYLE('s',$,$,COLOUR_RGB('s',0.,0.,0.))"}},
    // A width of 0 stands for the viewer's default, as an unset one does; no length measure is 0.
    {"AZeroLineWidth",
     PART_WITH("style s flags=33 nums=0,0,0,1,1,0 | part p ids=c flags=1 | curve c ids=s"),
     {},
     "CURVE_STYLE",
     {"CURVE_STYLE('s',$,$,COLOUR_RGB('s',0.,0.,0.))"}},
    {"ANegativeMarkerSize",
     PART_WITH("style s flags=13 nums=0,0,0,1,-1 | part p ids=q flags=1 | curve q ids=s"),
     {kMarkerSizeLeftOut},
     "POINT_STYLE",
     {"POINT_STYLE('s',PRE_DEFINED_POINT_MARKER_SYMBOL('dot'),$,COLOUR_RGB('s',0.,0.,0.))"}},
    {"AMarkerSizeThatIsNotANumber",
     PART_WITH("style s flags=9 nums=0,0,0,1,nan | part p ids=q flags=1 | curve q ids=s"),
     {kMarkerSizeLeftOut},
     "POINT_STYLE",
     {"POINT_STYLE('s',$,$,COLOUR_RGB('s',0.,0.,0.))"}},
    {"AnInfiniteMarkerSize",
     PART_WITH("style s flags=9 nums=0,0,0,1,inf | part p ids=q flags=1 | curve q ids=s"),
     {kMarkerSizeLeftOut},
     "POINT_STYLE",
     {"POINT_STYLE('s',$,$,COLOUR_RGB('s',0.,0.,0.))"}},
    // A host that streams 2024-13-40 25:61:61 gets no creation date.
    {"ATimeStampOutsideTheCalendar",
     "begin flags=3 | file f ids=p kind=15 flags=3 ref=me | part p flags=1 | end p | end f",
     {"File (f) has a time stamp that is no moment of the calendar; it was left out"},
     "DATE_AND_TIME",
     {}},
    // A stream that ends no file still styles what it streamed, in a presentation of its own.
    {"AStyledPartWithoutAFile",
     "begin flags=3 | style s flags=1 nums=1,0,0 | part p path=s ids=b flags=1 | body b ids=s | end p",
     {},
     "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION",
     {"MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(STYLED_ITEM('',(PRESENTATION_STYLE_ASSIGNMENT),"
      "MANIFOLD_SOLID_BREP)),(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT(("
      "UNCERTAINTY_MEASURE_WITH_UNIT))GLOBAL_UNIT_ASSIGNED_CONTEXT((LENGTH_UNIT+NAMED_UNIT+SI_UNIT,"
      "NAMED_UNIT+PLANE_ANGLE_UNIT+SI_UNIT,NAMED_UNIT+SI_UNIT+SOLID_ANGLE_UNIT))REPRESENTATION_CONTEXT('','3D')))"}},
};

#undef PART_WITH
#undef MODEL_CONTEXT

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Streams, DegenerateStructure, testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks the limits of the calendar. 2000 is a leap year because 400 divides it, 1900 isn't one,
// and second 60 is accepted, as in a leap second. The expected CALENDAR_DATE names the day before
// the month, so 29 February 2024 reads (2024,29,2).
TEST(TimeStamps, OutsideTheCalendarAreLeftOutWithAWarning) {
    struct Case {
        corvane::Time time;
        const char* date;  ///< The date that the file holds; null for none.
    };
    const Case cases[] = {
        {{2024, 2, 29, 23, 59, 60},
         "DATE_AND_TIME(CALENDAR_DATE(2024,29,2),LOCAL_TIME(23,59,60.,"
         "COORDINATED_UNIVERSAL_TIME_OFFSET))"},
        {{2000, 2, 29}, "DATE_AND_TIME(CALENDAR_DATE(2000,29,2),LOCAL_TIME(0,0,0.,COORDINATED_UNIVERSAL_TIME_OFFSET))"},
        {{1900, 2, 29}, nullptr},
        {{2023, 2, 29}, nullptr},
        {{2024, 4, 31}, nullptr},
        {{2024, 0, 1}, nullptr},
        {{2024, 1, 1, 24}, nullptr},
        {{2024, 1, 1, 0, 60}, nullptr},
        {{2024, 1, 1, 0, 0, -1}, nullptr},
    };
    for (const Case& c : cases) {
        host::Model model;
        host::Part& part = model.AddPart(u"Plate");
        // The time belongs to the part and not to the file, hence a warning that starts with
        // "Part".
        part.fileProperties.emplace().timeStamp = c.time;
        const Exported out = Export(model);
        std::vector<std::string> dates;
        for (const Value& moment : out.file.All("DATE_AND_TIME")) dates.push_back(moment.Expand(1));
        if (c.date) {
            EXPECT_THAT(out.warnings, IsEmpty());
            EXPECT_THAT(dates, ElementsAre(c.date));
        } else {
            // The test chose no id for this part, so the expected text takes it from the part.
            EXPECT_THAT(out.warnings,
                        ElementsAre("Part (" + part.id.Str() +
                                    ") has a time stamp that is no moment of the calendar; it was left out"));
            EXPECT_THAT(dates, IsEmpty());
        }
    }
}

/// A part that hands out its material as a host might get it wrong: without the content's own type id, or with no
/// data behind it.
struct PartWithLooseMaterial : host::Part {
    // Makes the part claim to have material while handing out none.
    bool dropData = false;

    // Lets the real part answer first and then spoils the content, so what remains differs from a
    // sound answer in nothing else. The return value is passed on untouched: a caller learns of
    // dropped data only by looking into the content.
    corvane::IsValueSpecifiedEnum ExtensionDataByTypeId(const corvane::UTF8String& typeId,
                                                        corvane::ExtensionDataContent& content) const override {
        const corvane::IsValueSpecifiedEnum answer = host::Part::ExtensionDataByTypeId(typeId, content);
        content.typeId = {};
        if (dropData) content.data.reset();
        return answer;
    }
};

// Streams the part by hand, as it was never added to the model. The caller must already have set
// the part's id and listed it in the model's file.
Exported ExportPart(PartWithLooseMaterial& part, host::Model& model) {
    const auto stream = [&](host::Handover& handover) {
        // The part lies within the file, so it is ended before the file is.
        handover.Give(model.File());
        handover.Give(part);
        handover.End(part.id);
        handover.End(model.File().id);
    };
    return ExportByHand(model, stream, Options(), Input::kSound);
}

// The content comes back with its type id cleared, so the exporter has to go by the id in its own
// request. The name and the density must still reach the file.
TEST(Materials, AreFiledUnderTheIdThatTheyWereAskedFor) {
    host::Model model;
    PartWithLooseMaterial part;
    part.id = "p";
    part.SetMaterial(u"Brass", 8500);
    model.File().List(part.id);

    const Exported out = ExportPart(part, model);
    EXPECT_THAT(out.warnings, IsEmpty());
    // Index 1 is the representation's list of items and 0 the first of them.
    EXPECT_EQ(out.file.Named("REPRESENTATION", "material name")[1][0].Expand(0),
              "DESCRIPTIVE_REPRESENTATION_ITEM('Brass','Brass')");
    EXPECT_EQ(out.file.One("MEASURE_REPRESENTATION_ITEM")[1].Expand(), "POSITIVE_RATIO_MEASURE(8500.)");
}

TEST(Materials, WithoutDataAreNotWritten) {
    host::Model model;
    PartWithLooseMaterial part;
    part.id = "p";
    part.dropData = true;
    // The material is set all the same: the part must have an answer to give before its data can
    // be dropped.
    part.SetMaterial(u"Brass", 8500);
    model.File().List(part.id);

    const Exported out = ExportPart(part, model);
    EXPECT_THAT(out.warnings, ElementsAre("Part (p) has material data that could not be read"));
    // Unlike a bad density, which keeps its property without a value, unreadable data leaves no
    // material property behind.
    EXPECT_TRUE(out.file.AllNamed("PROPERTY_DEFINITION", "material property").empty());
}

}  // namespace
