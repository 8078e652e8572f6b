#pragma once

#include <cstdint>

namespace interop {

/// The peak of this process's resident memory, in bytes. Linux only; throws std::runtime_error where it can't be had.
std::int64_t PeakResidentBytes();

/// Returns freed memory to the system and starts the peak again from what is resident now, so that a measurement
/// after it doesn't hide in memory that earlier work used and freed.
void ResetPeak();

}  // namespace interop
