#pragma once

#include <cstddef>

#include "step/design.h"
#include "step/output.h"

struct RoseWriteResult {
    bool failed = false;             ///< The stream refused some bytes; what it holds is no complete file.
    std::size_t nonFiniteReals = 0;  ///< How many reals were not finite, and were written as 0.
};

/// Writes a design as an ISO 10303-21 exchange file, in the design's format. The file is never whole in memory.
[[nodiscard]] RoseWriteResult rose_write_design(const RoseDesign& design, RoseOutputStream& stream);
