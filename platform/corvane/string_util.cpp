#include "corvane/string_util.h"

#include <charconv>
#include <string>
#include <system_error>

namespace corvane::StringUtil {
namespace {

#ifdef _WIN32
constexpr std::u16string_view kPathSeparators = u"/\\:";
#else
constexpr std::u16string_view kPathSeparators = u"/";
#endif

}  // namespace

UTF16String ExtractFileName(const UTF16String& path) {
    const std::size_t last = path.Str().find_last_of(kPathSeparators);
    if (last == std::u16string::npos) return path;
    return path.Str().substr(last + 1);
}

std::vector<UTF8String> Split(std::string_view text, char separator) {
    std::vector<UTF8String> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(std::string(text.substr(0, end)));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

UTF8String FromUnsignedlong(std::uint64_t value) {
    return std::to_string(value);
}

std::optional<int> ToInt(std::string_view text) {
    // from_chars knows the minus sign alone.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace corvane::StringUtil
