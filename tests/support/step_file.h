#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

namespace syntax {
struct Document;
struct Node;
enum class Kind;
}  // namespace syntax

/// An instance, one of its records, or an attribute's value. A reference is the instance that it refers to, so
/// indexing walks through the file: `face[2][1][1][1].Reals()`.
///
/// A typed value such as `LENGTH_MEASURE(8.)` is a record with one attribute, which the accessors from `Text` to
/// `Integers` look through. An access that doesn't fit what the file holds throws `std::runtime_error`.
/// Values are cheap to copy and outlive their `StepFile`.
class Value {
public:
    static constexpr int kAllLevels = std::numeric_limits<int>::max();

    struct Iterator {
        const Value* parent;
        std::size_t index;

        Value operator*() const { return (*parent)[index]; }
        Iterator& operator++() { return ++index, *this; }
        bool operator==(const Iterator&) const = default;
    };

    /// Whether this has a record of that type. The reader knows no schema, and so no supertypes.
    bool Is(std::string_view type) const;
    /// For a complex instance, the types of all its records: "LENGTH_UNIT+NAMED_UNIT+SI_UNIT".
    std::string Type() const;
    /// The number after an instance's `#`.
    std::uint64_t Number() const;
    /// One record of a complex instance, or a simple instance of that type itself.
    Value Record(std::string_view type) const;

    /// A record's attributes or a list's members, counted from 0. A complex instance needs `Record` first.
    Value operator[](std::size_t index) const;
    std::size_t Size() const;
    std::vector<Value> Items() const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Size()}; }

    bool IsUnset() const;    ///< `$`
    bool IsDerived() const;  ///< `*`

    /// Decoded to UTF-8.
    std::string Text() const;
    /// An enumerator or a logical without its dots: "MILLI", "T".
    std::string Word() const;
    /// Exact. An integer is no real, nor the other way round.
    double Real() const;
    std::int64_t Integer() const;
    std::vector<std::string> Texts() const;
    std::vector<double> Reals() const;
    std::vector<std::int64_t> Integers() const;

    /// One line without blanks, with `depth` levels of references replaced by their records. Deeper ones, and those
    /// that close a cycle, show as their `Type`:
    ///
    ///     Expand()   VECTOR('',DIRECTION('',(0.,0.,1.)),5.)
    ///     Expand(0)  VECTOR('',DIRECTION,5.)
    ///     complex    (LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))
    ///
    /// Texts are decoded, with nothing doubled. So that a literal can match a computed value, reals are rounded to
    /// 12 digits and those below 1e-12 are `0.`; they look like `-2.`, `0.0001`, `1.E-05` and `1.5E+12`.
    std::string Expand(int depth = kAllLevels) const;

    /// Instances are equal when they are the same instance, other values when they hold the same.
    bool operator==(const Value& other) const;

private:
    friend class StepFile;
    friend std::ostream& operator<<(std::ostream& stream, const Value& value);

    Value(std::shared_ptr<const syntax::Document> document, const syntax::Node& node);
    const syntax::Node& Content(syntax::Kind kind, const char* expected) const;
    [[noreturn]] void Fail(const std::string& expected) const;

    std::shared_ptr<const syntax::Document> document;
    const syntax::Node* node;
};

using Instance = Value;

std::ostream& operator<<(std::ostream& stream, const Value& value);

/// `Expand` of each, for `ElementsAre` and its like.
std::vector<std::string> Expand(const std::vector<Value>& values, int depth = Value::kAllLevels);

/// A strict reader of ISO 10303-21 files, plain or zipped, that shares no code with the writer.
///
/// Malformed text, a dangling reference and a query that doesn't find exactly what it promises throw
/// `std::runtime_error`. Types are in capitals and match as in `Value::Is`. Results are in the order of the file.
class StepFile {
public:
    explicit StepFile(const std::filesystem::path& path);
    static StepFile Parse(std::string text);

    /// The whole text, unzipped.
    const std::string& Contents() const;
    bool IsZipped() const { return zipped; }

    Value Header(std::string_view type) const;

    std::vector<Instance> All() const;
    std::vector<Instance> All(std::string_view type) const;
    std::size_t Count(std::string_view type) const;
    Instance One(std::string_view type) const;
    Instance At(std::uint64_t number) const;

    /// Those whose first attribute is that text; of a complex instance, the first attribute of any record.
    std::vector<Instance> AllNamed(std::string_view type, std::string_view name) const;
    Instance Named(std::string_view type, std::string_view name) const;

    /// Those that refer to `instance` directly, each once; without a type, all of them.
    std::vector<Instance> Users(const Instance& instance, std::string_view type = {}) const;
    Instance OneUser(const Instance& instance, std::string_view type) const;

private:
    StepFile() = default;
    void Load(std::string text);

    std::shared_ptr<const syntax::Document> document;
    bool zipped = false;
};

/// The bytes of a file. Throws `std::runtime_error` when it can't be read.
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace support
