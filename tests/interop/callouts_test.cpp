#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/curves.h"
#include "host/shapes.h"
#include "tests/interop/occ_pmi_reader.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"

namespace interop {
namespace {

using support::Protocol;
using Presentation = corvane::STEPConsumerOptions::PMIGraphicPresentationEnum;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

/// A plate with one callout of one line, in a plane or not, in the form that the protocol and the option give it.
struct CalloutCase {
    const char* name;
    Protocol protocol;
    Presentation presentation;
    bool inPlane;
    /// The name that Open CASCADE shows: that of the callout, or else that of its line's occurrence.
    const char* shownAs = "Hole";
};

void PrintTo(const CalloutCase& callout, std::ostream* out) {
    *out << callout.name;
}

class InteropCallouts : public testing::TestWithParam<CalloutCase> {};

// The forms that break a rule on purpose (tests/accepted-rules.txt) are those that Open CASCADE reads: it shows the
// callout's line under each protocol, and the part as before.
TEST_P(InteropCallouts, AreReadWithTheirLineAndThePart) {
    const CalloutCase& row = GetParam();
    host::Model model;
    host::Part& plate = model.AddPart(u"Plate");
    plate.Add(host::Plate({0, 0, 0}, {80, 50, 10}, {}));
    host::Callout& callout = plate.Add(u"Hole", host::Callout());
    if (row.inPlane) callout.AddPlane();
    callout.AddElement(host::Curve{host::PolyLineData({{11, 25, 0}, {-9, 25, 0}})});
    support::Options options(row.protocol);
    options.SetPMIGraphicPresentation(row.presentation);

    const support::Exported out = support::Export(model, options);
    // Only AP214 admits no callout in the model itself, which leaves out a callout without a plane.
    if (!row.inPlane && row.protocol == Protocol::kAP214) {
        EXPECT_THAT(out.warnings, ElementsAre("Annotation callout (" + callout.id.Str() +
                                              ") has no plane, and a model may not hold it under this protocol; its "
                                              "elements were placed without it"));
    } else {
        EXPECT_THAT(out.warnings, testing::IsEmpty());
    }
    EXPECT_EQ(Measure(ReadShape(out.path)).solids, 1);
    EXPECT_THAT(ReadDrawnCallouts(out.path),
                ElementsAre(AllOf(Field("name", &DrawnCallout::name, row.shownAs),
                                  Field("edges", &DrawnCallout::edges, 1), Field("faces", &DrawnCallout::faces, 0))));
}

const CalloutCase kCases[] = {
    // A tessellated occurrence that is no geometric item, whose set no tessellated shape holds.
    {"ATessellatedCalloutUnderAP242", Protocol::kAP242, Presentation::kTessellated, true},
    // The curve occurrence is a geometric item too, and Open CASCADE reads that form.
    {"AnExplicitCalloutUnderAP242", Protocol::kAP242, Presentation::kExplicit, true},
    // The draughting model holds annotations, which neither older schema admits.
    {"ACalloutInAPlaneUnderAP214", Protocol::kAP214, Presentation::kExplicit, true},
    // The line's occurrence stands in the model without its callout.
    {"ACalloutWithoutAPlaneUnderAP214", Protocol::kAP214, Presentation::kExplicit, false, "hole"},
    {"ACalloutInAPlaneUnderAP203", Protocol::kAP203e2, Presentation::kExplicit, true},
    {"ACalloutWithoutAPlaneUnderAP203", Protocol::kAP203e2, Presentation::kExplicit, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, InteropCallouts, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace interop
