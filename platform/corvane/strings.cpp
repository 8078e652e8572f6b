#include "corvane/strings.h"

#include <array>

namespace corvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

/// What a lead byte asks of the bytes after it. The range of the first of them rules out overlong forms, surrogates and
/// values past U+10FFFF.
struct Sequence {
    int trailing = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
};

Sequence SequenceAfter(char32_t lead) {
    if (lead < 0xC2 || lead > 0xF4) return {};
    if (lead < 0xE0) return {1};
    if (lead < 0xF0) return {2, lead == 0xE0 ? 0xA0U : 0x80U, lead == 0xED ? 0x9FU : 0xBFU};
    return {3, lead == 0xF0 ? 0x90U : 0x80U, lead == 0xF4 ? 0x8FU : 0xBFU};
}

/// Removes the first character of a text that is not empty. A byte that breaks a sequence stays, to start the next.
char32_t TakeCodePoint(std::string_view& text) {
    const char32_t lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < kFirstNonAscii) return lead;
    Sequence rest = SequenceAfter(lead);
    if (rest.trailing == 0) return kReplacement;
    char32_t codePoint = lead & (0x3FU >> rest.trailing);
    for (; rest.trailing > 0; rest = {rest.trailing - 1}) {
        const unsigned byte = text.empty() ? 0U : static_cast<unsigned char>(text.front());
        if (byte < rest.low || byte > rest.high) return kReplacement;
        codePoint = (codePoint << 6) | (byte & 0x3FU);
        text.remove_prefix(1);
    }
    return codePoint;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= kFirstLowSurrogate && unit <= kLastSurrogate;
}

char32_t TakeCodePoint(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (first < kFirstHighSurrogate || first > kLastSurrogate) return first;
    if (IsLowSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return kReplacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return kFirstSupplementary + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
}

std::size_t CountTrailingBytes(char32_t codePoint) {
    if (codePoint < kFirstNonAscii) return 0;
    if (codePoint < 0x800) return 1;
    return codePoint < kFirstSupplementary ? 2 : 3;
}

void Append(std::string& text, char32_t codePoint) {
    constexpr std::array<char32_t, 4> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
    std::size_t trailing = CountTrailingBytes(codePoint);
    text += static_cast<char>(kLeadMarks[trailing] | (codePoint >> (6 * trailing)));
    while (trailing-- > 0) text += static_cast<char>(0x80U | ((codePoint >> (6 * trailing)) & 0x3FU));
}

void Append(std::u16string& text, char32_t codePoint) {
    if (codePoint < kFirstSupplementary) {
        text += static_cast<char16_t>(codePoint);
        return;
    }
    const char32_t offset = codePoint - kFirstSupplementary;
    text += static_cast<char16_t>(kFirstHighSurrogate + (offset >> 10));
    text += static_cast<char16_t>(kFirstLowSurrogate + (offset & 0x3FFU));
}

template <typename Target, typename Source>
Target Convert(Source source) {
    Target target;
    target.reserve(source.size());
    while (!source.empty()) Append(target, TakeCodePoint(source));
    return target;
}

}  // namespace

UTF8String UTF8String::ToLower() const {
    std::string lower = text;
    for (char& byte : lower) {
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
    }
    return lower;
}

UTF16String UTF8String::ToUTF16() const {
    return Convert<std::u16string>(std::string_view(text));
}

UTF8String UTF16String::ToUTF8() const {
    return Convert<std::string>(std::u16string_view(text));
}

}  // namespace corvane
