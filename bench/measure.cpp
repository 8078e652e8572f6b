/*
 * Measures what a piece of work costs in time, processor time and peak memory, and counts the
 * instances of a STEP file from its text. Measure takes its readings around one call of the work;
 * CountInstances reads a file line by line and asks InstanceNumber about each.
 */
#include "bench/measure.h"

#include "tests/interop/peak_memory.h"

#include <time.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace bench {
namespace {

using interop::PeakResidentBytes;
using interop::ResetPeak;

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Each instance starts a line as "#12=" or "#12 =", as a continued line can't.
std::optional<std::size_t> InstanceNumber(std::string_view line) {
    if (!line.starts_with('#')) return {};
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(line.data() + 1, line.data() + line.size(), number);
    if (error != std::errc()) return {};
    // The number ends at the first character that isn't a digit: "#12 =" leaves " =", and the
    // blanks go next. A continued line such as "#12,#13);" then fails the test for "=".
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    while (line.starts_with(' ')) line.remove_prefix(1);
    if (!line.starts_with('=')) return {};
    return number;
}

}  // namespace

Cost Measure(const std::function<void()>& work) {
    ResetPeak();
    const std::int64_t peakBefore = PeakResidentBytes();
    const double cpuStart = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    return {time.count(), ProcessorSeconds() - cpuStart, PeakResidentBytes() - peakBefore};
}

std::size_t CountInstances(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Can't read " + path.string());
    std::size_t highest = 0;
    for (std::string line; std::getline(file, line);) {
        if (const std::optional<std::size_t> number = InstanceNumber(line)) highest = std::max(highest, *number);
    }
    // With numbers that run from 1 without gaps, the highest is the count; 0 means that none was
    // found.
    return highest;
}

}  // namespace bench
