// Streams an Open CASCADE shape through the plug-in, and prints what the export alone cost: its time, and how far it
// raised the peak of resident memory. Linux only.
//
//     stream_brep IN.brep OUT.stp

#include <malloc.h>

#include <Standard_Failure.hxx>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "corvane/events.h"
#include "step_consumer.h"
#include "tests/interop/shape_adapter.h"

namespace {

std::int64_t PeakResidentBytes() {
    constexpr std::int64_t kKibibyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        std::int64_t kibibytes = 0;
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes * kKibibyte;
    }
    throw std::runtime_error("The peak of resident memory is not available");
}

/// Without this the export would hide in the memory that reading the shape has used and freed.
void ResetPeak() {
    constexpr char kResetPeakCommand = '5';
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << kResetPeakCommand;
}

struct ProblemPrinter : corvane::EventListener {
    bool fileFailed = false;

    void OnEvent(const corvane::Event& event) override {
        const auto* problem = dynamic_cast<const corvane::ExceptionEvent*>(&event);
        if (problem == nullptr) return;
        std::cerr << problem->Exception().Message().Str() << '\n';
        if (dynamic_cast<const corvane::FileException*>(&problem->Exception()) != nullptr) fileFailed = true;
    }
};

bool Stream(const host::Model& model, const std::filesystem::path& path) {
    ProblemPrinter printer;
    corvane::EventManager events;
    events.AddListener(printer);
    corvane::STEPConsumerOptions options;
    corvane::STEPConsumer consumer(path.u16string(), &options);

    ResetPeak();
    const std::int64_t peakBefore = PeakResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    model.Stream(consumer, &events);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    const std::int64_t growth = PeakResidentBytes() - peakBefore;

    if (printer.fileFailed) return false;
    std::cout << "{\"seconds\": " << time.count() << ", \"bytes\": " << growth << "}\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: stream_brep IN.brep OUT.stp\n";
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const host::Model model = interop::AdaptShape(interop::ReadBrep(input), input.stem().u16string());
    return Stream(model, argv[2]) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
} catch (const Standard_Failure& failure) {
    std::cerr << failure << '\n';
    return 1;
}
