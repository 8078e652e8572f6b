/*
 * Exports a model to a file with a listener attached, and turns whatever the plug-in reports as an
 * exception event into a thrown error. Only the streaming is measured; the options and the
 * consumer are set up before it.
 */
#include "bench/export.h"

#include <stdexcept>
#include <string>

#include "corvane/events.h"
#include "step_consumer.h"

namespace bench {
namespace {

struct ProblemRecorder : corvane::EventListener {
    std::string first;
    int count = 0;

    void OnEvent(const corvane::Event& event) override {
        const auto* problem = dynamic_cast<const corvane::ExceptionEvent*>(&event);
        if (problem == nullptr) return;
        if (count++ == 0) first = problem->Exception().Message().Str();
    }
};

}  // namespace

Cost Export(const host::Model& model, corvane::STEPConsumerOptions::ApplicationProtocalEnum protocol,
            const std::filesystem::path& path) {
    ProblemRecorder recorder;
    corvane::EventManager events;
    events.AddListener(recorder);
    corvane::STEPConsumerOptions options;
    options.SetApplicationProtocal(protocol);
    options.SetWantSemanticPMI(true);
    corvane::STEPConsumer consumer(path.u16string(), &options);

    const Cost cost = Measure([&] { model.Stream(consumer, &events); });
    // Checked once the run is over, so the message can give the total and not just the first
    // problem.
    if (recorder.count > 0) {
        throw std::runtime_error("The export into " + path.string() + " reported " + std::to_string(recorder.count) +
                                 " problems, the first: " + recorder.first);
    }
    return cost;
}

}  // namespace bench
