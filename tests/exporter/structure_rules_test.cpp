#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/curves.h"
#include "host/shapes.h"
#include "tests/pmi/annotated_block.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using host::AddPMI;
using namespace corvane::PMI3DAExtensionData;
using testing::ElementsAreArray;

/// A model whose product structure the schemas constrain, and the entities of one type that the file holds for it,
/// each with the entities that it names by their types alone.
struct StructureInput {
    const char* name;
    host::Model (*build)();
    /// Under every protocol unless set.
    const Options* options;
    Input input;
    std::vector<std::string> warnings;
    const char* type;
    std::vector<std::string> written;
};

void PrintTo(const StructureInput& input, std::ostream* out) {
    *out << input.name;
}

class StructureRules : public testing::TestWithParam<StructureInput> {};

TEST_P(StructureRules, KeepTheRulesOfEachSchema) {
    const StructureInput& input = GetParam();
    const auto check = [&](const Options& options) {
        const Exported out =
            input.input == Input::kSound ? Export(input.build(), options) : ExportFaulty(input.build(), options);
        EXPECT_THAT(out.warnings, ElementsAreArray(input.warnings));
        EXPECT_THAT(Expand(out.file.All(input.type), 0), ElementsAreArray(input.written));
    };
    if (input.options) return check(*input.options);
    for (const Protocol protocol : kProtocols) {
        SCOPED_TRACE(static_cast<int>(protocol));
        check(Options(protocol));
    }
}

host::Part& AddPin(host::Model& model) {
    host::Part& pin = model.AddPart(u"Pin");
    pin.Add(host::Box({0, 0, 0}, {1, 1, 4}));
    return pin;
}

host::Model TwoInstancesNamedAlike() {
    host::Model model;
    host::Part& pin = AddPin(model);
    host::Assembly& clamp = model.AddAssembly(u"Clamp");
    clamp.Place(pin).name = u"Pin";
    clamp.Place(pin).name = u"Pin";
    return model;
}

host::Model TwoUnnamedInstances() {
    host::Model model;
    host::Part& pin = AddPin(model);
    host::Assembly& clamp = model.AddAssembly(u"Clamp");
    clamp.Place(pin).name = u"";
    clamp.Place(pin).name = u"";
    return model;
}

/// An instance that is named as another one's id would become.
host::Model ANameThatARepeatWouldTake() {
    host::Model model;
    host::Part& pin = AddPin(model);
    host::Assembly& clamp = model.AddAssembly(u"Clamp");
    clamp.Place(pin).name = u"Pin";
    clamp.Place(pin).name = u"Pin_1";
    clamp.Place(pin).name = u"Pin";
    return model;
}

/// The reference designator tells an assembly's occurrences apart whatever they place.
host::Model TwoPartsPlacedUnderOneName() {
    host::Model model;
    host::Part& pin = AddPin(model);
    host::Part& nut = model.AddPart(u"Nut");
    nut.Add(host::Box({0, 0, 0}, {2, 2, 1}));
    host::Assembly& clamp = model.AddAssembly(u"Clamp");
    clamp.Place(pin).name = u"Fixing";
    clamp.Place(nut).name = u"Fixing";
    return model;
}

/// Names need only differ within an assembly: these keep theirs.
host::Model OneNameInTwoAssemblies() {
    host::Model model;
    host::Part& pin = AddPin(model);
    host::Assembly& left = model.AddAssembly(u"Left");
    left.Place(pin).name = u"Pin";
    host::Assembly& right = model.AddAssembly(u"Right");
    right.Place(pin).name = u"Pin";
    host::Assembly& clamp = model.AddAssembly(u"Clamp");
    clamp.Place(left).name = u"left";
    clamp.Place(right).name = u"right";
    return model;
}

/// PMI of the root on the faces of two instances of one part, and on one of a sub-assembly placed twice, all named
/// alike: each path gets a designator of its own.
host::Model PathsThroughInstancesNamedAlike() {
    host::Model model;
    AnnotatedBlock block(model);
    host::Assembly& sub = model.AddAssembly(u"Sub");
    host::Instance& inner = sub.Place(block.part);
    inner.name = u"Block";
    host::Assembly& root = model.AddAssembly(u"Root");
    host::Instance& first = root.Place(block.part);
    host::Instance& second = root.Place(block.part);
    host::Instance& subFirst = root.Place(sub);
    host::Instance& subSecond = root.Place(sub);
    for (host::Instance* instance : {&first, &second, &subFirst, &subSecond}) instance->name = u"Block";
    AddPMI(root, ShapeAspect("top face", {block.Face("top")}));
    AddPMI(root, ComponentPathShapeAspect("first top", {first.id}, "top face"));
    AddPMI(root, ComponentPathShapeAspect("second top", {second.id}, "top face"));
    AddPMI(root, ComponentPathShapeAspect("first sub top", {subFirst.id, inner.id}, "top face"));
    AddPMI(root, ComponentPathShapeAspect("second sub top", {subSecond.id, inner.id}, "top face"));
    host::Callout& callout = root.Add(u"Gaps", host::Callout());
    callout.AddPlane();
    callout.AddElement(host::Curve({host::PolyLineData({{0, 0, 0}, {5, 0, 0}})}));
    AddPMI(callout, DimensionalLocation("gap", "first top", "second top", Millimetres(5)));
    AddPMI(callout, DimensionalLocation("sub gap", "first sub top", "second sub top", Millimetres(5)));
    return model;
}

/// The root's PMI on the top face of a part, located through instances that the host names.
template <class Locate>
host::Model LocatedThrough(const Locate& locate) {
    host::Model model;
    AnnotatedBlock block(model);
    host::Assembly& sub = model.AddAssembly(u"Sub");
    host::Instance& inner = sub.Place(block.part);
    host::Assembly& root = model.AddAssembly(u"Root");
    host::Instance& direct = root.Place(block.part);
    root.Place(sub);
    AddPMI(root, ShapeAspect("top face", {block.Face("top")}));
    AddPMI(root, ComponentPathShapeAspect("located", locate(direct, inner), "top face"));
    host::Callout& callout = root.Add(u"Flatness", host::Callout());
    callout.AddPlane();
    callout.AddElement(host::Curve({host::PolyLineData({{0, 0, 0}, {5, 0, 0}})}));
    AddPMI(callout, FlatnessTolerance("flat", "located", Millimetres(0.1)));
    return model;
}

/// The part that the first instance places is not the parent of the second.
host::Model APathWhoseInstancesDoNotChain() {
    return LocatedThrough([](const host::Instance& direct, const host::Instance& inner) {
        return corvane::IdSet{direct.id, inner.id};
    });
}

host::Model APathThatStartsBelowItsComponent() {
    return LocatedThrough([](const host::Instance&, const host::Instance& inner) { return corvane::IdSet{inner.id}; });
}

const Options kAp242WithPMI = Ap242WithPMI();
const char* const kPathLeadsElsewhere =
    "Location of component path shape aspect (located) is no path of instances down from its component and is not "
    "exported!";

#define PLACED(id, designator) \
    "NEXT_ASSEMBLY_USAGE_OCCURRENCE(" id ",PRODUCT_DEFINITION,PRODUCT_DEFINITION," designator ")"

const StructureInput kInputs[] = {
    // One id between two products, and under AP242 one reference designator in one assembly, would be two
    // occurrences that no reader can tell apart. The name stays the instance's.
    {"TwoInstancesNamedAlike",
     TwoInstancesNamedAlike,
     nullptr,
     Input::kSound,
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     {PLACED("'Pin','Pin','Pin'", "'Pin'"), PLACED("'Pin_1','Pin','Pin'", "'Pin_1'")}},
    {"TwoUnnamedInstances",
     TwoUnnamedInstances,
     nullptr,
     Input::kSound,
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     {PLACED("'','',''", "''"), PLACED("'_1','',''", "'_1'")}},
    {"ANameThatARepeatWouldTake",
     ANameThatARepeatWouldTake,
     nullptr,
     Input::kSound,
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     {PLACED("'Pin','Pin','Pin'", "'Pin'"), PLACED("'Pin_1','Pin_1','Pin_1'", "'Pin_1'"),
      PLACED("'Pin_2','Pin','Pin'", "'Pin_2'")}},
    {"TwoPartsPlacedUnderOneName",
     TwoPartsPlacedUnderOneName,
     nullptr,
     Input::kSound,
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     {PLACED("'Fixing','Fixing','Fixing'", "'Fixing'"), PLACED("'Fixing_1','Fixing','Fixing'", "'Fixing_1'")}},
    {"OneNameInTwoAssemblies",
     OneNameInTwoAssemblies,
     nullptr,
     Input::kSound,
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     {PLACED("'Pin','Pin','Pin'", "'Pin'"), PLACED("'Pin','Pin','Pin'", "'Pin'"),
      PLACED("'left','left','left'", "'left'"), PLACED("'right','right','right'", "'right'")}},
    // A designator's id is the path of its occurrences' designators from the root; a path of one occurrence is
    // designated by that occurrence.
    {"PathsThroughInstancesNamedAlike",
     PathsThroughInstancesNamedAlike,
     &kAp242WithPMI,
     Input::kSound,
     {},
     "MULTI_LEVEL_REFERENCE_DESIGNATOR",
     {"MULTI_LEVEL_REFERENCE_DESIGNATOR('/Block_2/Block','',$,*,*,$,(NEXT_ASSEMBLY_USAGE_OCCURRENCE,"
      "NEXT_ASSEMBLY_USAGE_OCCURRENCE))",
      "MULTI_LEVEL_REFERENCE_DESIGNATOR('/Block_3/Block','',$,*,*,$,(NEXT_ASSEMBLY_USAGE_OCCURRENCE,"
      "NEXT_ASSEMBLY_USAGE_OCCURRENCE))"}},
    // A designator chains its occurrences from the root down; a path that leaves that chain locates nothing.
    {"APathWhoseInstancesDoNotChain",
     APathWhoseInstancesDoNotChain,
     &kAp242WithPMI,
     Input::kFaulty,
     {kPathLeadsElsewhere},
     "MULTI_LEVEL_REFERENCE_DESIGNATOR",
     {}},
    {"APathThatStartsBelowItsComponent",
     APathThatStartsBelowItsComponent,
     &kAp242WithPMI,
     Input::kFaulty,
     {kPathLeadsElsewhere},
     "MULTI_LEVEL_REFERENCE_DESIGNATOR",
     {}},
};

#undef PLACED

INSTANTIATE_TEST_SUITE_P(Models, StructureRules, testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
