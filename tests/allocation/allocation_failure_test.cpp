// Fails each allocation of a small export in turn. This binary replaces the global operator new, so it holds this
// test alone.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_tolerances.h"
#include "corvane/values.h"
#include "host/callouts.h"
#include "host/curves.h"
#include "host/model.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "step_consumer.h"
#include "tests/support/export.h"
#include "tests/support/output.h"

namespace {

/// Counts the allocations while armed, and fails the one with the number `failing`.
struct AllocationCounter {
    bool armed = false;
    std::size_t count = 0;
    std::size_t failing = 0;
};

AllocationCounter counter;

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (counter.armed && ++counter.count == counter.failing) throw std::bad_alloc();
    void* memory = nullptr;
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) {
        memory = std::malloc(size);
    } else if (posix_memalign(&memory, alignment, size) != 0) {
        memory = nullptr;
    }
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

// NOLINTBEGIN(misc-new-delete-overloads): every form is replaced, and each frees with std::free.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
// NOLINTEND(misc-new-delete-overloads)

namespace {

using namespace support;
namespace pmi = corvane::PMI3DAExtensionData;

/// A plate with a hole, its material, a property, a style, a layer, a callout with a tolerance and a datum, and an
/// assembly that places it twice and overrides the style of the second.
host::Model SmallModel() {
    host::Model model(u"Small");
    const host::Style& grey = model.AddStyle({0.5, 0.5, 0.5});
    const host::Style& red = model.AddStyle({1, 0, 0});
    host::Part& plate = model.AddPart(u"Plate");
    host::Body& body = plate.Add(u"Plate", host::Plate({0, 0, 0}, {40, 20, 5}, {{.x = 10, .y = 10, .diameter = 4}}));
    body.styles = {grey.id};
    plate.SetMaterial(u"Steel", 7850);
    model.AddProperty(plate, u"Finish", corvane::ValueWString(u"Ground"));
    model.AddLayer(u"Machined", 1, {body.id});

    host::AddPMI(body, pmi::DatumFeature("bottom face", {host::Target(body, "bottom")}));
    host::AddPMI(body, pmi::ShapeAspect("top face", {host::Target(body, "top")}));
    host::Callout& callout = plate.Add(u"Flatness", host::Callout());
    callout.AddPlane();
    callout.AddElement(host::Curve({host::PolyLineData({{0, 0, 0}, {5, 0, 0}})}));
    host::AddPMI(callout, pmi::Datum("datum A", "A", "bottom face"));
    host::AddPMI(callout, pmi::FlatnessTolerance("flatness", "top face",
                                                 pmi::Measure(0.05, corvane::UnitTypeEnum::kMillimetre)));

    host::Assembly& assembly = model.AddAssembly(u"Pair");
    assembly.Place(plate);
    host::Instance& second = assembly.Place(plate, corvane::Matrix3d::Translation({0, 30, 0}));
    assembly.OverrideStyles({second.id}, {red.id});
    return model;
}

struct Attempt {
    bool threw = false;
    std::vector<std::string> fileErrors;
    std::size_t allocations = 0;
};

/// Exports the model with the allocation numbered `failing` made to fail; 0 fails none.
Attempt ExportFailing(const host::Model& model, const corvane::STEPConsumerOptions& options,
                      const std::filesystem::path& path, std::size_t failing) {
    Attempt attempt;
    EventLog events;
    events.fileErrors.reserve(4);
    const corvane::UTF16String consumerPath = ConsumerPath(path);
    // From the consumer's making to its end, so that its constructor and destructor fail in turn too.
    counter = {.armed = true, .count = 0, .failing = failing};
    try {
        corvane::STEPConsumer consumer(consumerPath, const_cast<corvane::STEPConsumerOptions*>(&options));
        model.Stream(consumer, &events);
    } catch (const std::bad_alloc&) {
        attempt.threw = true;
    }
    counter.armed = false;
    attempt.allocations = counter.count;
    attempt.fileErrors = events.fileErrors;
    return attempt;
}

/// The data section, which is all but the time stamp of the file.
std::string Records(const std::filesystem::path& path) {
    const std::string bytes = ReadBytes(path);
    return bytes.substr(std::min(bytes.find("\nDATA;"), bytes.size()));
}

TEST(AllocationFailures, ReachTheHostAndSpareTheNextExport) {
    Options options = Ap242WithPMI();
    const std::filesystem::path path = ScratchPath();
    const Attempt sound = ExportFailing(SmallModel(), options, path, 0);
    ASSERT_FALSE(sound.threw);
    ASSERT_THAT(sound.fileErrors, testing::IsEmpty());
    ASSERT_GT(StepFile(path).All().size(), 100U);
    const std::string expected = Records(path);

    const host::Model model = SmallModel();
    std::size_t failing = 1;
    std::size_t thrown = 0;
    for (;; ++failing) {
        const Attempt attempt = ExportFailing(model, options, path, failing);
        if (attempt.allocations < failing) break;
        EXPECT_TRUE(attempt.threw || !attempt.fileErrors.empty()) << "allocation " << failing << " failed unseen";
        thrown += attempt.threw ? 1 : 0;

        const Attempt next = ExportFailing(model, options, path, 0);
        ASSERT_FALSE(next.threw);
        ASSERT_THAT(next.fileErrors, testing::IsEmpty());
        ASSERT_EQ(Records(path), expected) << "after allocation " << failing << " failed";
    }
    // What this export allocates, for the record: each of them failed once.
    testing::Test::RecordProperty("failed allocations", static_cast<int>(failing - 1));
    std::printf("Failed %zu allocations in turn: %zu threw, the others were posted\n", failing - 1, thrown);
}

}  // namespace
