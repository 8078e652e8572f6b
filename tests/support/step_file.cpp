/*
 * Loads an exchange file, zipped or plain, into one shared parsed document and answers queries on
 * it. Both ways in, a path or a text, end in `Load`, which has to succeed before any query, as
 * they all read `document`. Queries use the document's indexes by type, number and user, and wrap
 * the nodes they find in values that share ownership of the document. Those that promise a single
 * result pass their list through one check that throws on any other count.
 */
#include "tests/support/step_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/step_syntax.h"
#include "tests/support/unzip.h"

namespace support {
namespace {

using syntax::Kind;
using syntax::Node;

// `u8string` gives UTF-8 on every platform, but as `char8_t`, so the bytes are copied into a plain
// string for the messages.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// A complex instance's items are its records, so each is tried in turn. A record without
// attributes, or whose first one isn't a text, has no name.
bool HasName(const Node& node, std::string_view name) {
    if (node.kind == Kind::kComplex) {
        return std::any_of(node.items.begin(), node.items.end(), [&](const Node& part) { return HasName(part, name); });
    }
    return !node.items.empty() && node.items[0].kind == Kind::kText && node.items[0].text == name;
}

// `condition` goes right after the type in the message: "expected one POINT named 'c', but found
// 0".
Value Only(const std::vector<Value>& found, std::string_view type, const std::string& condition = {}) {
    if (found.size() == 1) return found[0];
    throw std::runtime_error("expected one " + std::string(type) + condition + ", but found " +
                             std::to_string(found.size()));
}

}  // namespace

// Reading stays outside the `try` because the message of `ReadBytes` already holds the path.
StepFile::StepFile(const std::filesystem::path& path) {
    std::string bytes = ReadBytes(path);
    // A zip archive begins with "PK", whereas a plain file begins with "ISO-10303-21;".
    zipped = bytes.starts_with("PK");
    try {
        Load(zipped ? UnzipOnlyEntry(bytes, "ISO-10303.p21") : std::move(bytes));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(Utf8(path) + ": " + error.what());
    }
}

StepFile StepFile::Parse(std::string text) {
    StepFile file;
    file.Load(std::move(text));
    return file;
}

// The text moves into the document before parsing. `document` is set only once parsing has
// succeeded, and is const from then on, so values can share it.
void StepFile::Load(std::string text) {
    auto parsed = std::make_shared<syntax::Document>();
    parsed->contents = std::move(text);
    syntax::Parse(*parsed);
    document = std::move(parsed);
}

const std::string& StepFile::Contents() const {
    return document->contents;
}

Value StepFile::Header(std::string_view type) const {
    std::vector<Value> found;
    for (const Node& record : document->header) {
        if (record.text == type) found.push_back({document, record});
    }
    return Only(found, type, " in the header");
}

std::vector<Instance> StepFile::All() const {
    std::vector<Instance> found;
    for (const Node& instance : document->instances) found.push_back({document, instance});
    return found;
}

std::vector<Instance> StepFile::All(std::string_view type) const {
    std::vector<Instance> found;
    // `find` leaves the const index alone; a type that the file doesn't use gives an empty result,
    // not an error.
    if (const auto entry = document->byType.find(std::string(type)); entry != document->byType.end()) {
        for (const Node* instance : entry->second) found.push_back({document, *instance});
    }
    return found;
}

std::size_t StepFile::Count(std::string_view type) const {
    return All(type).size();
}

Instance StepFile::One(std::string_view type) const {
    return Only(All(type), type);
}

Instance StepFile::At(std::uint64_t number) const {
    const auto entry = document->byNumber.find(number);
    if (entry == document->byNumber.end()) throw std::runtime_error("there is no #" + std::to_string(number));
    return {document, *entry->second};
}

std::vector<Instance> StepFile::AllNamed(std::string_view type, std::string_view name) const {
    std::vector<Instance> found = All(type);
    // `erase_if` keeps the order of what remains, so the results stay in file order.
    std::erase_if(found, [&](const Instance& instance) { return !HasName(*instance.node, name); });
    return found;
}

Instance StepFile::Named(std::string_view type, std::string_view name) const {
    return Only(AllNamed(type, name), type, " named '" + std::string(name) + "'");
}

std::vector<Instance> StepFile::Users(const Instance& instance, std::string_view type) const {
    // The index of users is keyed by node address. A list or a record is no key, and the same
    // number from another parse is another node, so both are refused rather than reported as
    // unused.
    if (!instance.node->isInstance || instance.document != document) instance.Fail("an instance of this file");
    std::vector<Instance> found;
    // No entry means that nothing refers to the instance.
    if (const auto entry = document->users.find(instance.node); entry != document->users.end()) {
        for (const Node* user : entry->second) found.push_back({document, *user});
    }
    if (!type.empty()) std::erase_if(found, [&](const Instance& user) { return !user.Is(type); });
    return found;
}

Instance StepFile::OneUser(const Instance& instance, std::string_view type) const {
    return Only(Users(instance, type), type, " that refers to #" + std::to_string(instance.Number()));
}

std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps line ends and archive bytes as they are.
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("can't read " + Utf8(path));
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which isn't checked, and so gives an empty
    // string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace support
