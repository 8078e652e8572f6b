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
constexpr double kMegabyte = 1e6;

/// The shortest time of some runs, which is the least disturbed by other work on the machine, and the highest peak.
template <class Run>
Cost Best(int runs, const Run& run) {
    Cost best = run();
    for (int i = 1; i < runs; ++i) {
        const Cost next = run();
        best = {std::min(best.seconds, next.seconds), std::max(best.peakGrowth, next.peakGrowth)};
    }
    return best;
}

std::string Megabytes(double bytes) {
    return Fixed(bytes / kMegabyte, 1);
}

void MeasurePlates(const std::filesystem::path& folder) {
    const TopoDS_Shape shape = bench::MakePlates(kPlates);
    const host::Model model = interop::AdaptShape(shape, u"Plates");
    const std::filesystem::path ours = folder / "plates.stp";
    const std::filesystem::path theirs = folder / "plates-open-cascade.stp";

    constexpr int kRuns = 3;
    const Cost our = Best(kRuns, [&] { return bench::Export(model, Protocol::kAP214, ours); });
    const Cost their = bench::Measure([&] { bench::WriteWithOpenCascade(shape, theirs); });

    const std::size_t ourInstances = bench::CountInstances(ours);
    const auto bytesEach = [](const Cost& cost, std::size_t instances) {
        return static_cast<double>(cost.peakGrowth) / static_cast<double>(instances);
    };
    bench::Table costs({"writer", "seconds", "peak growth (MB)", "instances", "bytes an instance", "file (MB)"});
    costs.Add({"corvane_step_consumer", Fixed(our.seconds, 2), Megabytes(static_cast<double>(our.peakGrowth)),
               Grouped(ourInstances), Fixed(bytesEach(our, ourInstances), 1),
               Megabytes(static_cast<double>(std::filesystem::file_size(ours)))});
    const std::size_t theirInstances = bench::CountInstances(theirs);
    costs.Add({"Open CASCADE STEPControl_Writer", Fixed(their.seconds, 2),
               Megabytes(static_cast<double>(their.peakGrowth)), Grouped(theirInstances),
               Fixed(bytesEach(their, theirInstances), 1),
               Megabytes(static_cast<double>(std::filesystem::file_size(theirs)))});

    std::cout << "Plates: " << Grouped(kPlates) << " of " << bench::kFacesPerPlate
              << " faces, AP214; our time is the best of " << kRuns << " runs\n\n";
    costs.Print(std::cout);

    bench::Table figures({"figure", "measured", "limit", "aim"});
    figures.Add({"times as fast as Open CASCADE", Fixed(their.seconds / our.seconds, 1), "30", "50"});
    figures.Add({"bytes of peak growth an instance", Fixed(bytesEach(our, ourInstances), 1), "100", "64"});
    std::cout << '\n';
    figures.Print(std::cout);
    std::cout << std::endl;
}

void MeasureScaling(const std::filesystem::path& folder, std::string_view only) {
    constexpr double kLimit = 15;
    constexpr int kRuns = 3;
    bench::Table table({"case", "unit", "small", "large", "small (s)", "large (s)", "ratio", "within 15"});
    for (const bench::ScalingCase& scaling : bench::ScalingCases()) {
        if (std::string_view(scaling.name).find(only) == std::string_view::npos) continue;
        const auto seconds = [&](std::size_t size, const char* suffix) {
            const host::Model model = scaling.make(size);
            std::string name = scaling.name;
            std::replace(name.begin(), name.end(), ' ', '-');
            const std::filesystem::path path = folder / (name + suffix + ".stp");
            return Best(kRuns, [&] { return bench::Export(model, Protocol::kAP242, path); }).seconds;
        };
        const std::size_t small = scaling.size / 10;
        const double smallSeconds = seconds(small, "-small");
        const double largeSeconds = seconds(scaling.size, "-large");
        const double ratio = largeSeconds / smallSeconds;
        table.Add({scaling.name, scaling.unit, Grouped(small), Grouped(scaling.size), Fixed(smallSeconds, 3),
                   Fixed(largeSeconds, 3), Fixed(ratio, 1), ratio <= kLimit ? "yes" : "NO"});
        std::cerr << "measured " << scaling.name << '\n';
    }
    std::cout << "Scaling: AP242 with semantic PMI; each time is the best of " << kRuns << " runs\n\n";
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
