/*
 * Writes a host model to a STEP file through a STEPConsumer and reads the file back for the test.
 * Export and ExportFaulty stream the whole model by way of ExportByHand and differ only in the
 * folder that NextPath picks. ExportByHand takes a new path, runs the given calls inside the
 * process while an EventLog listens, and then parses the file.
 */
#include "tests/support/export.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/output.h"

namespace support {
namespace {

/// Counts from 1 within each test.
int NextExportNumber() {
    static const testing::TestInfo* test = nullptr;
    static int count = 0;
    const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
    // A change of test sets the count back, so the second export of one test gets "-2" and the
    // first of the next test "-1" again.
    if (std::exchange(test, running) != running) count = 0;
    return ++count;
}

std::filesystem::path NextPath(Input input, bool zipped) {
    const std::string suffix = "-" + std::to_string(NextExportNumber()) + (zipped ? ".stpz" : ".stp");
    return input == Input::kFaulty ? FaultyOutputPath(suffix) : OutputPath(suffix);
}

Exported ExportWhole(const host::Model& model, const corvane::STEPConsumerOptions& options, Input input) {
    return ExportByHand(
        model, [&](host::Handover& handover) { model.StreamObjects(handover); }, options, input);
}

}  // namespace

Options::Options(Protocol protocol, bool semanticPMI) {
    SetApplicationProtocal(protocol);
    SetWantSemanticPMI(semanticPMI);
}

void EventLog::OnEvent(const corvane::Event& event) {
    // The cast to a reference throws std::bad_cast for an event of another kind, so such an event
    // can't go unnoticed.
    const corvane::Exception& exception = dynamic_cast<const corvane::ExceptionEvent&>(event).Exception();
    if (const auto* fileError = dynamic_cast<const corvane::FileException*>(&exception)) {
        fileErrors.push_back(fileError->FileName().ToUTF8().Str());
    } else {
        warnings.push_back(exception.Message().Str());
    }
}

Exported Export(const host::Model& model, const corvane::STEPConsumerOptions& options) {
    return ExportWhole(model, options, Input::kSound);
}

Exported ExportFaulty(const host::Model& model, const corvane::STEPConsumerOptions& options) {
    return ExportWhole(model, options, Input::kFaulty);
}

Exported ExportByHand(const host::Model& model, const std::function<void(host::Handover&)>& calls,
                      const corvane::STEPConsumerOptions& options, Input input) {
    const std::filesystem::path path = NextPath(input, options.WantCompression());
    EventLog events;
    // The consumer only reads its options.
    corvane::STEPConsumer consumer(ConsumerPath(path), const_cast<corvane::STEPConsumerOptions*>(&options));
    host::Handover handover(consumer, host::StreamMode::kDestroyEach);
    handover.RunProcess(&events, model.Universe(), [&] { calls(handover); });
    // The file is parsed only here, after RunProcess has returned, when the process is over and
    // the log has what was posted during it.
    return {StepFile(path), path, events.warnings, events.fileErrors};
}

corvane::UTF16String ConsumerPath(const std::filesystem::path& path) {
    return path.u16string();
}

}  // namespace support
