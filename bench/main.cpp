// Measures the plug-in's exports: one of 5,000 plates against Open CASCADE's writer, and how the time of each case
// grows from a tenth of its size to the whole. Linux only.
//
//     export_bench FOLDER [plates] [scaling] [--only WORD]
//
// The files go into the folder. Without a table's name, both tables are measured; with --only, the cases whose names
// hold the word.

#include <Standard_Failure.hxx>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/cases.h"
#include "bench/export.h"
#include "bench/plates.h"
#include "bench/table.h"
#include "tests/interop/shape_adapter.h"

namespace {

using bench::Cost;
using bench::Fixed;
using bench::Grouped;
using Protocol = corvane::STEPConsumerOptions::ApplicationProtocalEnum;

constexpr std::size_t kPlates = 5'000;
constexpr int kPlateRuns = 5;
// Both sizes of a case take the same number of runs: the best of more runs comes out the lower, so more runs of one
// size would bias the ratio.
constexpr int kScalingRuns = 7;
constexpr double kMegabyte = 1e6;

/// The shorter times of two runs, which are the less disturbed by other work on the machine, and the higher peak.
Cost Better(const Cost& one, const Cost& other) {
    return {std::min(one.seconds, other.seconds), std::min(one.cpuSeconds, other.cpuSeconds),
            std::max(one.peakGrowth, other.peakGrowth)};
}

std::string Megabytes(double bytes) {
    return Fixed(bytes / kMegabyte, 1);
}

void MeasurePlates(const std::filesystem::path& folder) {
    const TopoDS_Shape shape = bench::MakePlates(kPlates);
    const host::Model model = interop::AdaptShape(shape, u"Plates");
    const std::filesystem::path ours = folder / "plates.stp";
    const std::filesystem::path theirs = folder / "plates-open-cascade.stp";

    constexpr int kRuns = kPlateRuns;
    Cost our = bench::Export(model, Protocol::kAP214, ours);
    for (int i = 1; i < kRuns; ++i) our = Better(our, bench::Export(model, Protocol::kAP214, ours));
    const Cost their = bench::Measure([&] { bench::WriteWithOpenCascade(shape, theirs); });

    const std::size_t ourInstances = bench::CountInstances(ours);
    const auto bytesEach = [](const Cost& cost, std::size_t instances) {
        return static_cast<double>(cost.peakGrowth) / static_cast<double>(instances);
    };
    bench::Table costs(
        {"writer", "seconds", "CPU seconds", "peak growth (MB)", "instances", "bytes an instance", "file (MB)"});
    costs.Add({"corvane_step_consumer", Fixed(our.seconds, 2), Fixed(our.cpuSeconds, 2),
               Megabytes(static_cast<double>(our.peakGrowth)), Grouped(ourInstances),
               Fixed(bytesEach(our, ourInstances), 1),
               Megabytes(static_cast<double>(std::filesystem::file_size(ours)))});
    const std::size_t theirInstances = bench::CountInstances(theirs);
    costs.Add({"Open CASCADE STEPControl_Writer", Fixed(their.seconds, 2), Fixed(their.cpuSeconds, 2),
               Megabytes(static_cast<double>(their.peakGrowth)), Grouped(theirInstances),
               Fixed(bytesEach(their, theirInstances), 1),
               Megabytes(static_cast<double>(std::filesystem::file_size(theirs)))});

    std::cout << "Plates: " << Grouped(kPlates) << " of " << bench::kFacesPerPlate
              << " faces, AP214; our time is the best of " << kRuns << " runs\n\n";
    costs.Print(std::cout);

    bench::Table figures({"figure", "measured", "limit", "aim"});
    figures.Add({"times as fast as Open CASCADE", Fixed(their.seconds / our.seconds, 1), "30", "50"});
    figures.Add({"the same in CPU time", Fixed(their.cpuSeconds / our.cpuSeconds, 1), "30", "50"});
    figures.Add({"bytes of peak growth an instance", Fixed(bytesEach(our, ourInstances), 1), "100", "64"});
    std::cout << '\n';
    figures.Print(std::cout);
    std::cout << std::endl;
}

/// The best of each size's runs, the sizes taking turns so that both meet the same load of the machine.
std::pair<Cost, Cost> MeasureBothSizes(const bench::ScalingCase& scaling, const std::filesystem::path& folder) {
    std::string name = scaling.name;
    std::replace(name.begin(), name.end(), ' ', '-');
    const host::Model small = scaling.make(scaling.size / 10);
    const host::Model large = scaling.make(scaling.size);
    const auto run = [&](const host::Model& model, const char* suffix) {
        return bench::Export(model, Protocol::kAP242, folder / (name + suffix + ".stp"));
    };
    std::pair<Cost, Cost> best{run(small, "-small"), run(large, "-large")};
    for (int i = 1; i < kScalingRuns; ++i) {
        best.first = Better(best.first, run(small, "-small"));
        best.second = Better(best.second, run(large, "-large"));
    }
    return best;
}

void MeasureScaling(const std::filesystem::path& folder, std::string_view only) {
    constexpr double kLimit = 15;
    bench::Table table({"case", "small", "large", "unit", "small (s)", "large (s)", "ratio", "CPU ratio", "within 15"});
    for (const bench::ScalingCase& scaling : bench::ScalingCases()) {
        if (std::string_view(scaling.name).find(only) == std::string_view::npos) continue;
        const auto [small, large] = MeasureBothSizes(scaling, folder);
        const double ratio = large.seconds / small.seconds;
        table.Add({scaling.name, Grouped(scaling.size / 10), Grouped(scaling.size), scaling.unit,
                   Fixed(small.seconds, 3), Fixed(large.seconds, 3), Fixed(ratio, 1),
                   Fixed(large.cpuSeconds / small.cpuSeconds, 1), ratio <= kLimit ? "yes" : "NO"});
    }
    std::cout << "Scaling: AP242 with semantic PMI; the best of " << kScalingRuns << " runs of each size, in turns\n\n";
    table.Print(std::cout);
    std::cout << std::endl;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::cerr << "usage: export_bench FOLDER [plates] [scaling] [--only WORD]\n";
        return 2;
    }
    const std::filesystem::path folder = arguments.front();
    std::filesystem::create_directories(folder);
    std::vector<std::string_view> tables;
    std::string_view only;
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        if (*argument == "--only" && argument + 1 != arguments.end()) {
            only = *++argument;
        } else if (*argument == "plates" || *argument == "scaling") {
            tables.push_back(*argument);
        } else {
            throw std::invalid_argument("No table is called " + std::string(*argument));
        }
    }
    if (tables.empty()) tables = {"plates", "scaling"};
    for (const std::string_view table : tables) {
        if (table == "plates") MeasurePlates(folder);
        if (table == "scaling") MeasureScaling(folder, only);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
} catch (const Standard_Failure& failure) {
    std::cerr << failure << '\n';
    return 1;
}
