#include "step/encoder.h"

#include <algorithm>
#include <cmath>

namespace rose {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsPrintable(char letter) {
    return letter >= ' ' && letter <= '~';
}

/// Takes one character off the front of a text. Each longest start of a sequence that cannot be completed counts as
/// one U+FFFD, as Unicode recommends.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The range of the second byte rules out overlong forms, surrogates and anything past U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t character = lead & (0x3FU >> following);
    for (int i = 0; i < following; ++i, lowest = 0x80, highest = 0xBF) {
        const unsigned byte = utf8.empty() ? 0 : static_cast<unsigned char>(utf8.front());
        if (byte < lowest || byte > highest) return kReplacement;
        character = character << 6 | (byte & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

/// Turns "12", "1.5e-07" or "1e+22" in [first, last) into "12.", "1.5E-07" or "1.E+22", and answers the new end.
char* AddPointAndCapital(char* first, char* last) {
    char* exponent = std::find(first, last, 'e');
    if (exponent != last) *exponent = 'E';
    if (std::find(first, exponent, '.') != exponent) return last;
    std::copy_backward(exponent, last, last + 1);
    *exponent = '.';
    return last + 1;
}

}  // namespace

Encoder::Encoder(const RoseDesign& design, RoseOutputStream& stream)
    : source(design),
      stream(stream),
      buffer(kBufferSize),
      next(buffer.data()),
      limit(next + kBufferSize),
      instanceMarks(design.size() + 1) {
    if (design.discards().empty()) return;
    numbers.assign(design.size() + 1, 1);
    numbers[0] = 0;
    for (const std::uint32_t number : design.discards()) numbers[number] = 0;
    std::uint32_t kept = 0;
    for (std::uint32_t& number : numbers) number = number ? ++kept : 0;
}

void Encoder::real(double value) {
    // Small whole numbers are most of the reals in a machined part, and need no search for their shortest form.
    constexpr double kSmall = 100000.0;
    makeRoom(kLongestNumber);
    const double size = std::fabs(value);
    if (size < kSmall && static_cast<double>(static_cast<unsigned>(size)) == size) {
        if (std::signbit(value)) *next++ = '-';
        next = std::to_chars(next, limit, static_cast<unsigned>(size)).ptr;
        *next++ = '.';
    } else if (std::isfinite(value)) {
        next = AddPointAndCapital(next, std::to_chars(next, limit, value).ptr);
    } else {
        // A `$` would be no value at all inside a list or a typed value, and a reader would guess; the exporter tells
        // the host instead.
        ++nonFiniteCount;
        *next++ = '0';
        *next++ = '.';
    }
}

void Encoder::text(std::string_view utf8) {
    raw('\'');
    while (!utf8.empty()) {
        const char letter = utf8.front();
        if (IsPrintable(letter)) {
            if (letter == '\'' || letter == '\\') raw(letter);
            raw(letter);
            utf8.remove_prefix(1);
        } else {
            utf8 = escapeRun(utf8);
        }
    }
    raw('\'');
}

std::string_view Encoder::escapeRun(std::string_view utf8) {
    constexpr int kShort = 4;
    constexpr int kLong = 8;
    int openDigits = 0;
    while (!utf8.empty() && !IsPrintable(utf8.front())) {
        const char32_t character = TakeCharacter(utf8);
        const int digits = character > 0xFFFF ? kLong : kShort;
        if (digits != openDigits) {
            if (openDigits != 0) raw("\\X0\\");
            raw(digits == kLong ? "\\X4\\" : "\\X2\\");
            openDigits = digits;
        }
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) raw("0123456789ABCDEF"[character >> shift & 0xF]);
    }
    raw("\\X0\\");
    return utf8;
}

void Encoder::keyword(std::string_view name) {
    for (const char letter : name) raw(ToUpper(letter));
}

void Encoder::flush() {
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(next - buffer.data()));
    streamFailed = streamFailed || !stream.write(bytes);
    flushed += bytes.size();
    next = buffer.data();
}

}  // namespace rose
