#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "step/design.h"
#include "step/output.h"

namespace rose {

/// Spells the tokens of ISO 10303-21 for one design, through a fixed buffer into a stream. After the stream has
/// failed once, nothing more reaches it.
class Encoder {
public:
    Encoder(const RoseDesign& design, RoseOutputStream& stream);

    const RoseDesign& design() const { return source; }

    void raw(char letter) {
        makeRoom(1);
        *next++ = letter;
    }

    /// For punctuation and names: the text must be far shorter than the buffer.
    void raw(std::string_view letters) {
        makeRoom(letters.size());
        std::memcpy(next, letters.data(), letters.size());
        next += letters.size();
    }

    void integer(std::int64_t value) {
        makeRoom(kLongestNumber);
        next = std::to_chars(next, next + kLongestNumber, value).ptr;
    }

    void reference(std::uint32_t number) {
        if (!numbers.empty()) number = numbers[number];
        makeRoom(kLongestNumber);
        *next = '#';
        next = std::to_chars(next + 1, next + kLongestNumber, number).ptr;
    }

    /// Whether the instance of this number is written: it was not discarded.
    bool writes(std::uint32_t number) const { return numbers.empty() || numbers[number] != 0; }

    /// The shortest text that reads back exactly, or `0.` when the value is not finite, which `nonFiniteReals` counts.
    void real(double value);

    /// A string literal; invalid UTF-8 becomes U+FFFD.
    void text(std::string_view utf8);

    /// A name of the schema, in capitals.
    void keyword(std::string_view name);

    /// The comma between two members of the aggregate that began at the position `start`, and a line break when the
    /// aggregate has made the line long.
    void separateMembers(std::size_t start) {
        raw(',');
        if (position() - (start > lastBreak ? start : lastBreak) < kLineLength) return;
        raw('\n');
        lastBreak = position();
    }

    /// How many bytes were written so far.
    std::size_t position() const { return flushed + static_cast<std::size_t>(next - buffer.data()); }

    /// Scratch space for writing sets: a flag for each instance number, all clear between two uses.
    std::vector<bool>& marks() { return instanceMarks; }

    void flush();
    bool failed() const { return streamFailed; }
    std::size_t nonFiniteReals() const { return nonFiniteCount; }

private:
    static constexpr std::size_t kBufferSize = std::size_t{128} * 1024;
    static constexpr std::size_t kLongestNumber = 32;
    static constexpr std::size_t kLineLength = 120;

    void makeRoom(std::size_t size) {
        if (size > static_cast<std::size_t>(limit - next)) flush();
    }

    /// Writes the run of characters at the start of the text that need an escape, and answers the rest.
    std::string_view escapeRun(std::string_view utf8);

    const RoseDesign& source;
    RoseOutputStream& stream;
    std::vector<char> buffer;
    char* next;
    char* limit;
    std::size_t flushed = 0;
    std::size_t lastBreak = 0;
    std::vector<bool> instanceMarks;
    /// By the number of an instance, the number that the file gives it, 0 if it is left out; empty when all are kept.
    std::vector<std::uint32_t> numbers;
    std::size_t nonFiniteCount = 0;
    bool streamFailed = false;
};

constexpr char ToUpper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace rose
