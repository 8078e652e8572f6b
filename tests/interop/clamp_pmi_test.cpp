/*
 * Checks the clamp's dimensions, tolerances, datum, note and callouts after export. Open CASCADE
 * reads the values and the faces they apply to, and a face is recognised by its centre. The links
 * between callouts and their meaning are followed in the STEP instances instead. The last tests
 * tell drawn callouts, which each protocol has, from semantic PMI, which AP242 alone carries and
 * then just when asked.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_notes.h"
#include "corvane/pmi_tolerances.h"
#include "host/curves.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "tests/interop/clamp_files.h"
#include "tests/interop/matchers.h"
#include "tests/interop/occ_pmi_reader.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"
#include "tests/support/step_file.h"

namespace interop {
namespace {

using corvane::Position;
using support::Instance;
using support::StepFile;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

// The holes lie evenly about the middle of the plate, so they do not shift the centres of its top
// and bottom.
constexpr Position kBottomFace{40, 25, 0};
constexpr Position kTopFace{40, 25, 10};
// The wall of a hole is centred on its axis at half the plate's thickness.
constexpr Position kLeftHole{15, 25, 5};
constexpr Position kRightHole{65, 25, 5};

// Matches a list of exactly one shape that has exactly one face with this centre. A second face,
// or the whole body, would fail.
auto IsTheFaceAround(Position center) {
    return ElementsAre(testing::ResultOf(
        Measure, AllOf(Field("faces", &Measures::faces, 1), Field("center", &Measures::centerOfMass, IsAt(center)))));
}

// Serves dimensions and tolerances alike. The answer refers into the given vector, so the vector
// must be kept in a variable and not passed as a temporary. With several of one type the first is
// taken, which is why the tests also check the number.
template <class PMI, class Type>
const PMI& OfType(const std::vector<PMI>& all, Type type) {
    for (const PMI& one : all) {
        if (one.object->GetType() == type) return one;
    }
    throw std::runtime_error("No PMI of type " + std::to_string(type));
}

/// The name of the callout that a viewer would show for it.
template <class PMI>
std::string CalloutName(const PMI& pmi) {
    const auto name = pmi.object->GetPresentationName();
    // Without a presentation the name alone counts for nothing, and the answer is empty.
    return name.IsNull() || pmi.object->GetPresentation().IsNull() ? "" : name->ToCString();
}

TEST(InteropClampPMI, DimensionsHaveTheirValuesAndFaces) {
    const std::vector<Dimension> dimensions = ReadSemanticPMI(WriteClampFiles() / "clamp-ap242.stp").dimensions;
    EXPECT_EQ(dimensions.size(), 2U);

    const Dimension& diameter = OfType(dimensions, XCAFDimTolObjects_DimensionType_Size_Diameter);
    EXPECT_DOUBLE_EQ(diameter.object->GetValue(), 8);
    // Open CASCADE counts the lower deviation downwards.
    EXPECT_DOUBLE_EQ(diameter.object->GetLowerTolValue(), 0.1);
    // Together with the line above this reads as 8 plus or minus 0.1.
    EXPECT_DOUBLE_EQ(diameter.object->GetUpperTolValue(), 0.1);
    EXPECT_THAT(diameter.shapes, IsTheFaceAround(kLeftHole));
    EXPECT_EQ(CalloutName(diameter), "Diameter");

    const Dimension& distance = OfType(dimensions, XCAFDimTolObjects_DimensionType_Location_LinearDistance);
    EXPECT_DOUBLE_EQ(distance.object->GetValue(), 50);
    EXPECT_FALSE(distance.object->IsDimWithPlusMinusTolerance());
    // A distance has two ends, and each must hold its own hole: from x = 15 to x = 65 is the 50
    // above.
    EXPECT_THAT(distance.shapes, IsTheFaceAround(kLeftHole));
    EXPECT_THAT(distance.secondShapes, IsTheFaceAround(kRightHole));
    EXPECT_EQ(CalloutName(distance), "Distance");
}

TEST(InteropClampPMI, TolerancesHaveTheirValuesFacesAndDatum) {
    const std::vector<Tolerance> tolerances = ReadSemanticPMI(WriteClampFiles() / "clamp-ap242.stp").tolerances;
    EXPECT_EQ(tolerances.size(), 2U);

    const Tolerance& flatness = OfType(tolerances, XCAFDimTolObjects_GeomToleranceType_Flatness);
    EXPECT_DOUBLE_EQ(flatness.object->GetValue(), 0.05);
    EXPECT_THAT(flatness.shapes, IsTheFaceAround(kTopFace));
    // Flatness is measured against the face itself and so refers to no datum.
    EXPECT_TRUE(flatness.datums.empty());
    EXPECT_EQ(CalloutName(flatness), "Flatness");

    const Tolerance& position = OfType(tolerances, XCAFDimTolObjects_GeomToleranceType_Position);
    EXPECT_DOUBLE_EQ(position.object->GetValue(), 0.2);
    // The zone is a cylinder of diameter 0.2 about the ideal axis.
    EXPECT_EQ(position.object->GetTypeOfValue(), XCAFDimTolObjects_GeomToleranceTypeValue_Diameter);
    EXPECT_THAT(position.shapes, IsTheFaceAround(kRightHole));
    EXPECT_EQ(CalloutName(position), "Position");

    // Ends the test before front() would be called on an empty vector.
    ASSERT_EQ(position.datums.size(), 1U);
    const Datum& datum = position.datums.front();
    EXPECT_STREQ(datum.object->GetName()->ToCString(), "A");
    EXPECT_THAT(datum.shapes, IsTheFaceAround(kBottomFace));
    EXPECT_EQ(CalloutName(datum), "Datum A");
}

/// The PMI that a callout presents. The link must name the model that holds the callout's plane.
Instance PresentedBy(const StepFile& file, const std::string& calloutName) {
    const Instance callout = file.Named("DRAUGHTING_CALLOUT", calloutName);
    std::vector<Instance> presented;
    for (const Instance& link : file.Users(callout, "DRAUGHTING_MODEL_ITEM_ASSOCIATION")) {
        // Associations under another name are passed over.
        if (link[0].Text() != "PMI representation to presentation link") continue;
        EXPECT_THAT(file.Users(file.OneUser(callout, "ANNOTATION_PLANE")), testing::Contains(link[3]));
        presented.push_back(link[2]);
    }
    EXPECT_EQ(presented.size(), 1U) << calloutName;
    // at() throws on an empty list, so a callout without a link ends the test with an error. With
    // several links the first is answered and the expectation above has failed already.
    return presented.at(0);
}

TEST(InteropClampPMI, EachCalloutIsLinkedToItsPMIAndTheNoteHasItsText) {
    const StepFile file(WriteClampFiles() / "clamp-ap242.stp");
    // The callout is linked to the feature on the part, not to the DATUM that is derived from it.
    EXPECT_EQ(PresentedBy(file, "Datum A"), file.One("DATUM_FEATURE"));
    EXPECT_EQ(PresentedBy(file, "Flatness"), file.One("FLATNESS_TOLERANCE"));
    EXPECT_EQ(PresentedBy(file, "Diameter"), file.One("DIMENSIONAL_SIZE"));
    EXPECT_EQ(PresentedBy(file, "Position"), file.One("POSITION_TOLERANCE"));
    EXPECT_EQ(PresentedBy(file, "Distance"), file.One("DIMENSIONAL_LOCATION"));

    const Instance note = PresentedBy(file, "Note");
    EXPECT_EQ(note, file.Named("PROPERTY_DEFINITION", "semantic text"));
    // The note hangs on the same feature as datum A, so "this face" is the bottom of the plate.
    EXPECT_EQ(note[2], file.One("DATUM_FEATURE"));
    const Instance texts = file.OneUser(note, "PROPERTY_DEFINITION_REPRESENTATION")[1];
    EXPECT_EQ(texts[1].Expand(), "(DESCRIPTIVE_REPRESENTATION_ITEM('','Do not paint this face'))");
}

/// The names of the callouts that lie in a plane of a draughting model.
std::vector<std::string> PlacedCallouts(const StepFile& file) {
    std::vector<std::string> names;
    for (const Instance& plane : file.All("ANNOTATION_PLANE")) {
        // A plane that no draughting model holds is skipped, so its callouts are missing from the
        // answer.
        if (file.Users(plane, "DRAUGHTING_MODEL").empty()) continue;
        for (const Instance& callout : plane[3]) names.push_back(callout[0].Text());
    }
    return names;
}

/// Which of the types that only semantic PMI brings the file holds.
std::vector<std::string> SemanticTypes(const StepFile& file) {
    std::vector<std::string> found;
    for (const char* type :
         {"DATUM", "DATUM_FEATURE", "DATUM_SYSTEM", "DIMENSIONAL_SIZE", "DIMENSIONAL_LOCATION", "FLATNESS_TOLERANCE",
          "POSITION_TOLERANCE", "GEOMETRIC_ITEM_SPECIFIC_USAGE", "DRAUGHTING_MODEL_ITEM_ASSOCIATION"}) {
        if (file.Count(type) > 0) found.emplace_back(type);
    }
    if (!file.AllNamed("PROPERTY_DEFINITION", "semantic text").empty()) found.emplace_back("semantic text");
    return found;
}

TEST(InteropClampPMI, EachProtocolHasTheCalloutsAndOnlyAP242TheirMeaning) {
    const std::filesystem::path folder = WriteClampFiles();
    // The last file is the compressed form and must read the same as the plain one. The names are
    // strings for the sake of starts_with.
    for (const std::string name : {"clamp-ap203.stp", "clamp-ap214.stp", "clamp-ap242.stp", "clamp-ap242.stpz"}) {
        SCOPED_TRACE(name);
        const StepFile file(folder / name);
        EXPECT_THAT(PlacedCallouts(file),
                    ElementsAre("Datum A", "Flatness", "Diameter", "Position", "Distance", "Note"));
        // Ten means that each kind SemanticTypes looks for is there; the older protocols must have
        // none of them.
        EXPECT_THAT(SemanticTypes(file), testing::SizeIs(name.starts_with("clamp-ap242") ? 10 : 0));
    }
}

/// The example always asks for semantic PMI, so this stands in for its plate.
host::Model AnnotatedPlate() {
    namespace pmi = corvane::PMI3DAExtensionData;
    host::Model model;
    host::Part& plate = model.AddPart(u"Plate");
    host::Body& body = plate.Add(host::Plate({0, 0, 0}, {80, 50, 10}, {{15, 25, 8}}));
    // The features belong to the body, whose faces they target, while the PMI below belongs to the
    // callout that presents it. The two are joined by id alone: "bottom" and "hole" here must
    // match the ids used below, as "datum" must in the position tolerance.
    host::AddPMI(body, pmi::DatumFeature("bottom", {host::Target(body, "bottom")}));
    host::AddPMI(body, pmi::ShapeAspect("hole", {host::Target(body, "hole0")}));

    host::Callout& callout = plate.Add(u"Hole", host::Callout());
    callout.AddPlane();
    callout.AddElement(host::Curve{host::PolyLineData({{11, 25, 0}, {-9, 25, 0}})}).styles = {
        model.AddStyle({1, 0, 0}).id};
    constexpr auto kMillimetre = corvane::UnitTypeEnum::kMillimetre;
    host::AddPMI(callout, pmi::Datum("datum", "A", "bottom"));
    host::AddPMI(callout, pmi::DimensionalSize("size", "hole", pmi::Measure(8, kMillimetre)));
    host::AddPMI(callout, pmi::PositionTolerance("position", "hole", pmi::Measure(0.2, kMillimetre), {"datum"}));
    host::AddPMI(callout, pmi::SimpleNote("note", "hole", u"Ream"));
    return model;
}

TEST(InteropClampPMI, AP242HasTheCalloutsAloneUnlessTheirMeaningIsWanted) {
    const host::Model model = AnnotatedPlate();
    // The model carries its PMI in both exports; the options alone decide whether it is written.
    const StepFile drawn = support::Export(model, support::Ap242()).file;
    EXPECT_THAT(PlacedCallouts(drawn), ElementsAre("Hole"));
    EXPECT_THAT(SemanticTypes(drawn), testing::IsEmpty());
    EXPECT_THAT(SemanticTypes(support::Export(model, support::Ap242WithPMI()).file),
                testing::IsSupersetOf({"DATUM", "DIMENSIONAL_SIZE", "POSITION_TOLERANCE", "semantic text"}));
}

}  // namespace
}  // namespace interop
