#pragma once

#include <cstddef>
#include <span>

#include "host/model.h"

namespace bench {

/// A model whose export should take ten times as long when its size is ten times as large.
struct ScalingCase {
    const char* name;
    /// The larger of the two sizes that are measured.
    std::size_t size;
    /// What the size counts.
    const char* unit;
    host::Model (*make)(std::size_t size);
};

/// The cases, in the order in which the table lists them. They are exported under AP242, with semantic PMI.
std::span<const ScalingCase> ScalingCases();

}  // namespace bench
