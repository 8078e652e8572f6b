/*
 * Turns the text of an ISO 10303-21 exchange file into a tree of nodes and indexes it. `Parse`
 * lets the parser consume a view of `document.contents` from the front and append finished records
 * to `header` and `instances`. The indexes are built only afterwards, because they hold pointers
 * into `instances`, whose nodes may move while that vector grows. Every instance is entered by
 * number before references are resolved, so an instance may refer to a later one. The first fault
 * throws and leaves the document partly filled.
 */
#include "tests/support/step_syntax.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace support::syntax {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kKeywordLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

// Appends one code point as UTF-8. `trailing` counts the continuation bytes and so picks the
// marker bits of the lead byte. For U+00E9 it is 1: the lead is 0xC0 | 0xE9 >> 6 = 0xC3, and the
// loop adds 0x80 | 0x29 = 0xA9. Callers must rule out surrogates and codes above 0x10FFFF first,
// as `ParseCharacter` does.
void AppendUtf8(std::string& text, char32_t code) {
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

/// Recursive descent. `Accept` and `Expect` skip blanks and comments first; `Take` works inside a token.
class Parser {
public:
    explicit Parser(Document& document) : document(document), rest(document.contents) {}

    void ParseFile() {
        Expect("ISO-10303-21;");
        ParseHeader();
        Expect("DATA;");
        while (!Accept("ENDSEC;")) document.instances.push_back(ParseInstance());
        Expect("END-ISO-10303-21;");
        SkipBlanks();
        if (!rest.empty()) Fail("the end of the file");
    }

private:
    void ParseHeader() {
        Expect("HEADER;");
        for (const std::string type : {"FILE_DESCRIPTION", "FILE_NAME", "FILE_SCHEMA"}) {
            SkipBlanks();
            // Looks without consuming, since `ParseHeaderRecord` reads the keyword itself.
            if (!rest.starts_with(type)) Fail(type);
            ParseHeaderRecord();
        }
        while (!Accept("ENDSEC;")) ParseHeaderRecord();
    }

    void ParseHeaderRecord() {
        document.header.push_back(ParseRecord());
        Expect(";");
    }

    Node ParseInstance() {
        Expect("#");
        // Set before the records are parsed, because the nodes below copy it. It is still 0 while
        // the header is read.
        owner = ParseInstanceNumber();
        Expect("=");
        Node instance = Accept("(") ? ParseComplex() : ParseRecord();
        instance.isInstance = true;
        Expect(";");
        return instance;
    }

    std::int64_t ParseInstanceNumber() {
        const auto number = Convert<std::int64_t>(TakeSome(kDigits, "an instance number"));
        // An owner of 0 marks the header, so no instance may carry that number.
        if (number == 0) Fail("an instance number above 0");
        return number;
    }

    Node ParseComplex() {
        std::vector<Node> records;
        do {
            Node record = ParseRecord();
            // Equal names fail too, so no type occurs twice and `IndexInstance` files the instance
            // once under each type.
            if (!records.empty() && record.text <= records.back().text) Fail("records in alphabetical order");
            records.push_back(std::move(record));
        } while (!Accept(")"));
        return {.kind = Kind::kComplex, .owner = owner, .items = std::move(records)};
    }

    Node ParseRecord() {
        SkipBlanks();
        std::string type = ParseKeyword();
        Expect("(");
        return {.kind = Kind::kRecord, .owner = owner, .text = std::move(type), .items = ParseItems()};
    }

    std::string ParseKeyword() {
        // The keyword letters include the digits, so a leading digit has to be refused separately.
        if (IsNext(kDigits)) Fail("a keyword");
        return std::string(TakeSome(kKeywordLetters, "a keyword"));
    }

    std::vector<Node> ParseItems() {
        std::vector<Node> items;
        if (Accept(")")) return items;
        do {
            items.push_back(ParseValue());
            // `ParseValue` leaves the owner at 0 for lists, numbers and the like. Nested items are
            // covered as well, because they pass through this loop on their own level.
            items.back().owner = owner;
        } while (Accept(","));
        Expect(")");
        return items;
    }

    Node ParseValue() {
        SkipBlanks();
        if (Take("$")) return {.kind = Kind::kUnset};
        if (Take("*")) return {.kind = Kind::kDerived};
        if (Take("#")) return {.kind = Kind::kReference, .integer = ParseInstanceNumber()};
        if (Take("(")) return {.kind = Kind::kList, .items = ParseItems()};
        if (Take("'")) return {.kind = Kind::kText, .text = ParseText()};
        if (Take(".")) return {.kind = Kind::kWord, .text = ParseWord()};
        if (IsNext(kDigits) || IsNext("+-")) return ParseNumber();
        if (!IsNext(kKeywordLetters)) Fail("a value");
        // What remains is a typed value such as `LENGTH_MEASURE(2.5)`. It has the shape of a
        // record, but `isInstance` stays false, which tells the two apart.
        Node typed = ParseRecord();
        if (typed.items.size() != 1) Fail("exactly one value in " + typed.text);
        return typed;
    }

    std::string ParseWord() {
        std::string word = ParseKeyword();
        if (!Take(".")) Fail("the dot that ends an enumerator");
        return word;
    }

    Node ParseNumber() {
        const bool hasPlus = Take("+");
        // Starts after a plus sign, which `std::from_chars` does not accept, but before a minus
        // sign, which it does. Both together, as in `+-1`, fail at the digit.
        const char* first = rest.data();
        if (!hasPlus) Take("-");
        TakeSome(kDigits, "a digit");
        // The point alone decides the kind: `1` is an integer, `1.` a real. `1E5` yields the
        // integer 1, and the `E5` left over makes `ParseItems` fail.
        if (!Take(".")) return {.kind = Kind::kInteger, .integer = Convert<std::int64_t>({first, rest.data()})};
        TakeAny(kDigits);
        if (Take("E")) {
            if (!Take("+")) Take("-");
            TakeSome(kDigits, "an exponent");
        }
        return {.kind = Kind::kReal, .real = Convert<double>({first, rest.data()})};
    }

    template <class Number>
    Number Convert(std::string_view token) const {
        Number number{};
        const auto result = std::from_chars(token.data(), token.data() + token.size(), number);
        // The token is already consumed, so the excerpt that `Fail` adds starts behind it. The
        // message therefore has to name the token.
        if (result.ec != std::errc()) Fail("a number in range, not " + std::string(token));
        return number;
    }

    std::string ParseText() {
        std::string text;
        while (true) {
            // The doubled apostrophe must be tried first, or its first half would end the text.
            if (Take("''")) {
                text += '\'';
            } else if (Take("'")) {
                return text;
            } else if (Take("\\")) {
                ParseEscape(text);
            } else {
                if (rest.empty() || rest.front() < ' ' || rest.front() > '~') Fail("printable ASCII in a text");
                text += rest.front();
                rest.remove_prefix(1);
            }
        }
    }

    void ParseEscape(std::string& text) {
        if (Take("\\")) return text.push_back('\\');
        if (Take("X\\")) return AppendUtf8(text, ParseCharacter(2));
        const bool wide = Take("X4\\");
        if (!wide && !Take("X2\\")) Fail("an escape");
        // A run needs at least one character and has no separators: `\X2\03C003B1\X0\` gives two
        // characters of four digits each.
        do {
            AppendUtf8(text, ParseCharacter(wide ? 8 : 4));
        } while (!Take("\\X0\\"));
    }

    char32_t ParseCharacter(int digits) {
        char32_t code = 0;
        for (int i = 0; i < digits; ++i) {
            if (!IsNext(kHexDigits)) Fail("a hexadecimal digit");
            code = code * 16 + static_cast<char32_t>(kHexDigits.find(rest.front()));
            rest.remove_prefix(1);
        }
        // Halves of a surrogate pair are refused, so a character above U+FFFF has to come in the
        // eight-digit form.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail("a Unicode scalar value");
        return code;
    }

    bool IsNext(std::string_view letters) const {
        return !rest.empty() && letters.find(rest.front()) != std::string_view::npos;
    }

    bool Take(std::string_view token) {
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    std::string_view TakeAny(std::string_view letters) {
        // If the letters run to the end, `find_first_not_of` gives `npos` and `substr` takes the
        // whole rest.
        const std::string_view run = rest.substr(0, rest.find_first_not_of(letters));
        rest.remove_prefix(run.size());
        return run;
    }

    std::string_view TakeSome(std::string_view letters, const char* expected) {
        if (!IsNext(letters)) Fail(expected);
        return TakeAny(letters);
    }

    void SkipBlanks() {
        for (TakeAny(" \r\n"); Take("/*"); TakeAny(" \r\n")) {
            const std::size_t end = rest.find("*/");
            if (end == std::string_view::npos) Fail("the end of the comment");
            rest.remove_prefix(end + 2);
        }
    }

    bool Accept(std::string_view token) {
        SkipBlanks();
        return Take(token);
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Fail('"' + std::string(token) + '"');
    }

    [[noreturn]] void Fail(const std::string& expected) const {
        constexpr std::size_t kShown = 40;
        // `rest` points into `contents`, so the line breaks before it give the line. This needs
        // `contents` to stay unchanged during parsing.
        const auto line = 1 + std::count(document.contents.c_str(), rest.data(), '\n');
        throw std::runtime_error("line " + std::to_string(line) + ": expected " + expected + " at \"" +
                                 std::string(rest.substr(0, std::min(kShown, rest.find('\n')))) + '"');
    }

    Document& document;
    std::string_view rest;
    std::uint64_t owner = 0;
};

void IndexInstance(Document& document, const Node& instance) {
    if (!document.byNumber.emplace(instance.owner, &instance).second) {
        throw std::runtime_error("#" + std::to_string(instance.owner) + " is defined twice");
    }
    if (instance.kind == Kind::kRecord) return document.byType[instance.text].push_back(&instance);
    for (const Node& record : instance.items) document.byType[record.text].push_back(&instance);
}

void IndexReferences(Document& document, const Node& user, const Node& node) {
    for (const Node& item : node.items) IndexReferences(document, user, item);
    if (node.kind != Kind::kReference) return;
    const auto target = document.byNumber.find(node.integer);
    if (target == document.byNumber.end()) {
        throw std::runtime_error("#" + std::to_string(user.owner) + " refers to #" + std::to_string(node.integer) +
                                 ", which is not defined");
    }
    auto& users = document.users[target->second];
    // The references of one user are indexed in one go, so its entry, if present, is the last. If
    // #5 names #3 twice, #3 still lists #5 once.
    if (users.empty() || users.back() != &user) users.push_back(&user);
}

}  // namespace

void Parse(Document& document) {
    Parser(document).ParseFile();
    // Nothing is indexed yet, so this refuses any reference in the header.
    for (const Node& record : document.header) IndexReferences(document, record, record);
    for (const Node& instance : document.instances) IndexInstance(document, instance);
    for (const Node& instance : document.instances) IndexReferences(document, instance, instance);
}

}  // namespace support::syntax
