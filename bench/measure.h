#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace bench {

/// What one run of some work cost.
struct Cost {
    double seconds = 0;
    /// The processor time that the process took meanwhile, which other work on the machine disturbs less.
    double cpuSeconds = 0;
    /// How far the peak of resident memory rose above where it stood when the work began.
    std::int64_t peakGrowth = 0;
};

/// Runs the work once. First the heap gives its free memory back and the peak is reset, so that the work doesn't hide
/// in memory that earlier work used and freed. Linux only; throws std::runtime_error where the peak can't be read.
Cost Measure(const std::function<void()>& work);

/// The number of instances in a STEP file, which are numbered from 1 on in order. Throws std::runtime_error when the
/// file can't be read.
std::size_t CountInstances(const std::filesystem::path& path);

}  // namespace bench
