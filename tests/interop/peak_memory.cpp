/*
 * Reads and resets the kernel's high-water mark of this process's resident memory through the proc
 * file system.
 */
#include "tests/interop/peak_memory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace interop {

std::int64_t PeakResidentBytes() {
    constexpr std::int64_t kKibibyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        std::int64_t kibibytes = 0;
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes * kKibibyte;
    }
    throw std::runtime_error("The peak of resident memory is not available");
}

void ResetPeak() {
    constexpr char kResetPeakCommand = '5';
    // Trimming comes first, since the new peak starts from the pages that are still resident at
    // the write.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << kResetPeakCommand;
}

}  // namespace interop
