#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>

#include "corvane/export.h"
#include "corvane/strings.h"

namespace corvane {

/// Hands out names, none of them twice.
class CORVANE_API UniqueName {
public:
    explicit UniqueName(UTF8String delimiter) : delimiter(std::move(delimiter)) {}

    /// The name itself when it is free; otherwise the name, the delimiter and the lowest number from 1 that makes it
    /// so. Takes amortised constant time.
    UTF8String MakeUniqueName(const UTF8String& name);

private:
    UTF8String delimiter;
    /// Every name handed out, with the last number that was tried after it.
    std::unordered_map<UTF8String, std::size_t> lastNumbers;
};

}  // namespace corvane
