/*
 * Reads checked values out of the parsed tree and prints parts of it as text. A `Value` pairs
 * shared ownership of the document with a pointer to one node, and its constructor follows a
 * reference at once, so the methods work on the instance referred to. Accessors test the node's
 * kind and otherwise end in `Fail`, which prints the node through `Expander`. Values derived from
 * another share its document, so the tree outlives them.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "tests/support/step_file.h"
#include "tests/support/step_syntax.h"

namespace support {
namespace {

using syntax::Kind;
using syntax::Node;

const Node* FindRecord(const Node& node, std::string_view type) {
    if (node.kind == Kind::kRecord) return node.text == type ? &node : nullptr;
    if (node.kind != Kind::kComplex) return nullptr;
    for (const Node& record : node.items) {
        if (record.text == type) return &record;
    }
    return nullptr;
}

std::string TypeOf(const Node& node) {
    if (node.kind == Kind::kRecord) return node.text;
    std::string type;
    for (const Node& record : node.items) type += (type.empty() ? "" : "+") + record.text;
    return type;
}

std::string Rounded(double real) {
    constexpr int kSignificantDigits = 12;
    constexpr double kNoise = 1e-12;
    // Makes tiny remainders of either sign, and negative zero, print alike.
    if (std::abs(real) < kNoise) return "0.";
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), real, std::chars_format::general, kSignificantDigits).ptr;
    char* exponent = std::find(buffer, end, 'e');
    std::string text(buffer, exponent);
    // Keeps reals distinct from integers: 5 becomes `5.`, and `1e+20` becomes `1.E+20`.
    if (text.find('.') == std::string::npos) text += '.';
    if (exponent != end) text.append("E").append(exponent + 1, end);
    return text;
}

// Prints a node with references replaced by the instances they name, until `depth` runs out. Given
// #1=A(#2) and #2=B(#1,5.), expanding #1 to depth 1 or more gives `A(B(A,5.))`: the way back to #1
// prints only its type.
struct Expander {
    const syntax::Document& document;
    /// The instances being printed, outermost first.
    std::vector<const Node*> open;

    std::string Print(const Node& node, int depth) {
        switch (node.kind) {
            case Kind::kUnset: return "$";
            case Kind::kDerived: return "*";
            case Kind::kInteger: return std::to_string(node.integer);
            case Kind::kReal: return Rounded(node.real);
            // The decoded text goes in as it is, so an apostrophe within it is not doubled.
            case Kind::kText: return '\'' + node.text + '\'';
            case Kind::kWord: return '.' + node.text + '.';
            case Kind::kReference: return PrintTarget(*document.byNumber.at(node.integer), depth);
            default: return PrintItems(node, depth);
        }
    }

    std::string PrintTarget(const Node& instance, int depth) {
        // Only following a reference uses up depth; lists and typed values do not. The search in
        // `open` ends cycles, while the pop below lets an instance appear in full again beside
        // itself.
        if (depth <= 0 || std::find(open.begin(), open.end(), &instance) != open.end()) return TypeOf(instance);
        open.push_back(&instance);
        std::string text = PrintItems(instance, depth - 1);
        open.pop_back();
        return text;
    }

    std::string PrintItems(const Node& node, int depth) {
        std::string text = node.text + '(';
        for (const Node& item : node.items) {
            // The records of a complex instance follow each other without commas, as in
            // `(A(1)B(2))`.
            if (&item != node.items.data() && node.kind != Kind::kComplex) text += ',';
            text += Print(item, depth);
        }
        return text + ')';
    }
};

template <class Member>
std::vector<Member> Collect(const Value& list, Member (Value::*get)() const) {
    std::vector<Member> members;
    for (const Value& item : list) members.push_back((item.*get)());
    return members;
}

}  // namespace

// The parameter `document` is empty after the move, so the lookup goes through `this->document`.
// That requires the class to declare the member `document` before `node`.
Value::Value(std::shared_ptr<const syntax::Document> document, const Node& node)
    : document(std::move(document)),
      node(node.kind == Kind::kReference ? this->document->byNumber.at(node.integer) : &node) {}

bool Value::Is(std::string_view type) const {
    return FindRecord(*node, type) != nullptr;
}

std::string Value::Type() const {
    if (node->kind != Kind::kRecord && node->kind != Kind::kComplex) Fail("an instance or a typed value");
    return TypeOf(*node);
}

std::uint64_t Value::Number() const {
    // `owner` alone would not do, because the parts of an instance carry its number too.
    if (!node->isInstance) Fail("an instance");
    return node->owner;
}

// In a complex instance the result is one of its records, which is not an instance itself, so
// `Number` fails on it.
Value Value::Record(std::string_view type) const {
    const Node* record = FindRecord(*node, type);
    if (!record) Fail("a record " + std::string(type));
    return {document, *record};
}

Value Value::operator[](std::size_t index) const {
    if (index >= Size()) Fail("an item [" + std::to_string(index) + "]");
    return {document, node->items[index]};
}

std::size_t Value::Size() const {
    // The items of a complex instance are records, not attributes, so one must be picked with
    // `Record` first.
    if (node->kind != Kind::kRecord && node->kind != Kind::kList) Fail("a list or a single record");
    return node->items.size();
}

std::vector<Value> Value::Items() const {
    std::vector<Value> items;
    for (const Value& item : *this) items.push_back(item);
    return items;
}

bool Value::IsUnset() const {
    return node->kind == Kind::kUnset;
}

bool Value::IsDerived() const {
    return node->kind == Kind::kDerived;
}

std::string Value::Text() const {
    return Content(Kind::kText, "a text").text;
}

std::string Value::Word() const {
    return Content(Kind::kWord, "an enumerator").text;
}

double Value::Real() const {
    return Content(Kind::kReal, "a real").real;
}

std::int64_t Value::Integer() const {
    return Content(Kind::kInteger, "an integer").integer;
}

std::vector<std::string> Value::Texts() const {
    return Collect({document, Content(Kind::kList, "a list")}, &Value::Text);
}

std::vector<double> Value::Reals() const {
    return Collect({document, Content(Kind::kList, "a list")}, &Value::Real);
}

std::vector<std::int64_t> Value::Integers() const {
    return Collect({document, Content(Kind::kList, "a list")}, &Value::Integer);
}

std::string Value::Expand(int depth) const {
    return Expander{*document, {node}}.Print(*node, depth);
}

bool Value::operator==(const Value& other) const {
    // Two instances with equal attributes still differ; only the same node is equal. Other values
    // compare by content.
    return node->isInstance || other.node->isInstance ? node == other.node : *node == *other.node;
}

const Node& Value::Content(Kind kind, const char* expected) const {
    const Node* content = node;
    // Unwraps typed values, so `LENGTH_MEASURE(2.5)` reads as 2.5. It stops at an instance, so one
    // with a single attribute is not mistaken for that attribute.
    while (content->kind == Kind::kRecord && !content->isInstance && content->items.size() == 1) {
        content = content->items.data();
    }
    if (content->kind != kind) Fail(expected);
    return *content;
}

void Value::Fail(const std::string& expected) const {
    // Depth 0 keeps the message short: referenced instances show only their types.
    const std::string place = node->owner == 0 ? "the header" : '#' + std::to_string(node->owner);
    throw std::runtime_error("expected " + expected + ", but found " + Expand(0) + " in " + place);
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    if (value.node->isInstance) stream << '#' << std::to_string(value.Number()) << '=';
    return stream << value.Expand(1);
}

std::vector<std::string> Expand(const std::vector<Value>& values, int depth) {
    std::vector<std::string> texts;
    for (const Value& value : values) texts.push_back(value.Expand(depth));
    return texts;
}

}  // namespace support
