#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

/// The tree behind `StepFile`. Tests have no need of it.
namespace support::syntax {

enum class Kind { kUnset, kDerived, kInteger, kReal, kText, kWord, kReference, kList, kRecord, kComplex };

struct Node {
    Kind kind = Kind::kUnset;
    bool isInstance = false;
    /// The number of the instance that this is, or is part of; 0 in the header.
    std::uint64_t owner = 0;
    /// An integer, or the number that a reference names.
    std::int64_t integer = 0;
    double real = 0;
    /// A decoded text, a word, or a record's type.
    std::string text;
    /// A list's members, a record's attributes, or a complex instance's records.
    std::vector<Node> items;

    /// Compares what two nodes hold, not where they stand.
    bool operator==(const Node& other) const {
        return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
               items == other.items;
    }
};

struct Document {
    std::string contents;
    std::vector<Node> header;
    std::vector<Node> instances;

    // Indexes into `instances`.
    std::unordered_map<std::uint64_t, const Node*> byNumber;
    std::unordered_map<std::string, std::vector<const Node*>> byType;
    std::unordered_map<const Node*, std::vector<const Node*>> users;
};

/// Fills in the rest of `document` from its `contents`. Throws `std::runtime_error` at the first fault.
void Parse(Document& document);

}  // namespace support::syntax
