#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "corvane/export.h"
#include "corvane/strings.h"

/// Nothing here depends on the locale.
namespace corvane::StringUtil {

/// What follows the last separator of a path. On Windows both slashes separate, and so does a drive's colon.
CORVANE_API UTF16String ExtractFileName(const UTF16String& path);

/// The pieces between the separators, empty ones included: always one more than there are separators.
CORVANE_API std::vector<UTF8String> Split(std::string_view text, char separator);

/// The number in decimal digits.
CORVANE_API UTF8String FromUnsignedlong(std::uint64_t value);

/// The number, when the whole text is decimal digits after an optional sign and fits an int.
CORVANE_API std::optional<int> ToInt(std::string_view text);

}  // namespace corvane::StringUtil
