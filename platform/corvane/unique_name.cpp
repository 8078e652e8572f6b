#include "corvane/unique_name.h"

#include <string>

namespace corvane {

UTF8String UniqueName::MakeUniqueName(const UTF8String& name) {
    const auto [entry, isFree] = lastNumbers.try_emplace(name);
    if (isFree) return name;
    std::size_t& number = entry->second;
    while (true) {
        UTF8String candidate = name.Str() + delimiter.Str() + std::to_string(++number);
        if (lastNumbers.try_emplace(candidate).second) return candidate;
    }
}

}  // namespace corvane
