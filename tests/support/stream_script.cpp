/*
 * Turns a written list of calls into Call records and back, and plays such records into a STEP
 * consumer to see what the export reports. Parse cuts the text at its bars and ParseCall fills one
 * record from each piece; ToText writes the same notation. Play builds a Player from the settings,
 * and each call then drives the consumer directly, stores a value or PMI for later, or becomes a
 * host object that Give builds, Fill completes and Consume hands over. The Player owns those
 * objects until the consumer is gone, and only then is the outcome read. HoldsItself stands apart
 * and searches a STEP file for a cycle of assemblies.
 */
#include "tests/support/stream_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "corvane/structure_settings.h"
#include "host/callouts.h"
#include "host/components.h"
#include "host/leaves.h"
#include "host/universe.h"
#include "step_consumer.h"
#include "tests/support/export.h"
#include "tests/support/stream_objects.h"

namespace support::script {
namespace {

using corvane::UTF8String;

// Indexed by the value of Op in both directions: ParseCall turns a position into an Op, and ToText
// an Op into a name. A new operation needs its name at the same position as in the enum, or the
// names after it shift to other operations.
constexpr std::array<std::string_view, 25> kOpNames = {
    "begin", "finish", "end",      "file",   "part", "assembly", "instance", "body",    "curve",
    "point", "cloud",  "coordsys", "plane",  "mesh", "set",      "sketch",   "callout", "element",
    "style", "layer",  "group",    "camera", "view", "value",    "pmi"};

// Keeps empty items: "a,,b" gives "a", "" and "b", and an empty text gives one empty item, not an
// empty list. So `ids=` means a single empty id, while a list without items is written by leaving
// the field out.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // The bound is inclusive so that a text that ends in a comma still yields its last, empty
    // item. After the last item, start is one past the size and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        items.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

double ParseReal(const std::string& text) {
    if (text == "inf") return HUGE_VAL;
    if (text == "-inf") return -HUGE_VAL;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "1.5x", which from_chars alone would accept
    // up to the x. An empty item and a number too large for a double fail through the error code.
    if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("Not a number: " + text);
    return value;
}

// Decimal digits only: from_chars takes no sign for an unsigned type, so "-1" fails, as does
// 4294967296, which is one more than fits.
std::uint32_t ParseNatural(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("Not a natural number: " + std::string(text));
    }
    return value;
}

// The counterpart of ParseReal. A NaN loses its sign and payload here, since the notation has one
// word for all of them.
std::string RealText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    std::array<char, 32> text{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 stays "0.1" and no bits are lost. That form fits well within the 32 characters.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
}

// Reads one piece between bars: first the operation's name, then fields in any order. A word
// without an equals sign is the id, and the last such word counts. Fields that don't occur keep
// the defaults of Call.
Call ParseCall(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string word;
    Call call;
    if (!(words >> word)) throw std::invalid_argument("An empty call");
    const auto* name = std::find(kOpNames.begin(), kOpNames.end(), word);
    if (name == kOpNames.end()) throw std::invalid_argument("No such call: " + word);
    call.op = static_cast<Op>(name - kOpNames.begin());
    while (words >> word) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            // A lone dash stands for an empty id, which could not be written as a word of its own.
            call.id = word == "-" ? "" : word;
            continue;
        }
        // Only the first equals sign divides the word, so a value may contain others.
        const std::string key = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        if (key == "ref") {
            call.ref = value;
        } else if (key == "ids") {
            call.ids = SplitList(value);
        } else if (key == "path") {
            call.path = SplitList(value);
        } else if (key == "props") {
            call.props = SplitList(value);
        } else if (key == "nums") {
            // Numbers are appended, so a second `nums` field extends the first, whereas a repeated
            // `ids`, `path` or `props` replaces the earlier list.
            for (const std::string& item : SplitList(value)) call.nums.push_back(ParseReal(item));
        } else if (key == "ints") {
            for (const std::string& item : SplitList(value)) call.ints.push_back(ParseNatural(item));
        } else if (key == "kind") {
            call.kind = ParseNatural(value);
        } else if (key == "flags") {
            call.flags = ParseNatural(value);
        } else {
            throw std::invalid_argument("No such field: " + key);
        }
    }
    return call;
}

// An empty list writes nothing, but a list with one empty string writes `key=`, which SplitList
// reads back as that same list.
template <class Item, class Format>
void WriteList(std::ostream& out, const char* key, const std::vector<Item>& items, Format format) {
    if (items.empty()) return;
    out << ' ' << key << '=';
    for (std::size_t i = 0; i < items.size(); ++i) out << (i > 0 ? "," : "") << format(items[i]);
}

/// Plays calls into one consumer, and keeps what it made alive until the consumer is gone.
class Player {
public:
    Player(const Settings& settings, const std::string& path) {
        options.SetApplicationProtocal(settings.protocol);
        options.SetWantCompression(settings.compressed);
        options.SetWantLayer(settings.layers);
        options.SetWantSemanticPMI(settings.semanticPMI);
        options.SetWantNullStyle(settings.nullStyle);
        options.SetWantBodyOverrideAttribute(settings.bodyOverrides);
        options.SetWantPersistentTopologyIds(settings.persistentIds);
        options.SetPMIGraphicPresentation(
            static_cast<corvane::STEPConsumerOptions::PMIGraphicPresentationEnum>(settings.presentation));
        options.SetTolerance(settings.tolerance);
        options.SetWantCurveVelmConversion(settings.curveConversion);
        options.SetSplitAllPeriodicSurfaces(settings.splitPeriodic);
        options.SetConsumeGeometricSet(
            static_cast<corvane::STEPConsumerOptions::ConsumeGeometricSetEnum>(settings.geometricSets),
            settings.keepNesting);
        // When a setting is unset, its setter isn't called at all, which leaves the options at
        // their own default rather than at an explicit false.
        if (settings.flattenContainers) {
            corvane::EditableFlattenSettings flatten;
            flatten.SetFlattenGeometryContainer(*settings.flattenContainers);
            options.SetFlattenSettings(&flatten);
        }
        if (settings.unitScale) {
            // The code packs three values: bit 0 is whether to scale, bits 1 and 2 are the scale
            // type and the rest is the unit. For example, 13 gives true, type 2 and unit 1. The
            // unit is the enum's own value here, not one more as in the `kind` of a call.
            const std::uint32_t code = *settings.unitScale;
            corvane::EditableUnitScaleSettings scale;
            scale.SetWantUnitScale(code & 1U);
            scale.SetUnitScaleType(static_cast<corvane::UnitScaleTypeEnum>((code >> 1U) & 3U));
            scale.SetConstantTargetUnit(static_cast<corvane::UnitTypeEnum>(code >> 3U));
            options.SetUnitScaleSettings(&scale);
        }
        // A lone surrogate, apostrophes and a backslash: the first is not valid UTF-16, and the
        // others have a meaning of their own inside a STEP string. A setting with texts replaces
        // this author.
        options.SetAuthor(u"\xD800 'x' \\");
        if (!settings.texts.empty()) {
            const corvane::UTF16String text(settings.texts);
            options.SetAuthor(text);
            options.SetAuthorization(text);
            options.SetDescription(text);
            options.SetOrganizaton(text);
            options.SetOriginatingSystem(text);
        }
        // Built only once the options are complete. It is given the address of the member, not of
        // a local, so the options last as long as the consumer does.
        consumer = std::make_unique<corvane::STEPConsumer>(ConsumerPath(path), &options);
        // The answers are dropped; only the calls themselves matter, made before the first call of
        // the stream.
        if (settings.asksServices) {
            consumer->CustomizedServices();
            corvane::IdSet typeIds;
            consumer->SupportedExtensions(typeIds);
        }
    }

    // Handles the calls that make no object for the consumer and leaves the others to Give.
    void Play(const Call& call) {
        switch (call.op) {
            case Op::kBegin:
                // A cleared bit passes a null pointer, so a stream can run without an event
                // manager, without a universe or without both.
                consumer->BeginProcess(call.flags & 1U ? &events : nullptr, call.flags & 2U ? &universe : nullptr,
                                       nullptr);
                return;
            case Op::kFinish: consumer->EndProcess(); return;
            case Op::kEnd: consumer->EndContainerObjectConsume(call.id); return;
            // The first value with an id stays: try_emplace ignores a later one with the same id.
            case Op::kValue: universe.values.try_emplace(call.id, MakeValue(call)); return;
            // Waits for the next call that makes an object, even if begin, end, finish or value
            // calls come between. PMI with no object after it is never used.
            case Op::kPMI: pendingPMI.push_back(call); return;
            default: Give(call);
        }
    }

    Outcome Finish() {
        // Must come before the events are read, because ending a running export may still add
        // warnings or errors.
        consumer.reset();
        return {events.warnings, events.fileErrors};
    }

private:
    template <class T>
    T& Fill(T object, const Call& call) {
        // Sets what the objects have in common. The name goes through Wide, so the bytes of an id
        // also test unusual characters in names.
        object.id = call.id;
        object.name = Wide(call.id);
        object.properties = Ids(call.props);
        for (const Call& pmiCall : pendingPMI) AddPMIObject(object, pmiCall);
        // Cleared so that the PMI belongs to this object alone and the next one starts with none.
        pendingPMI.clear();
        auto owned = std::make_unique<T>(std::move(object));
        // The reference stays valid as the list grows, since the list moves only its pointers and
        // not the objects they own.
        T& kept = *owned;
        objects.push_back(std::move(owned));
        return kept;
    }

    template <class T>
    void Consume(T object, const Call& call) {
        // The argument has the concrete type T, not IObject, so the overload of Consume is the one
        // for that type.
        consumer->Consume(&Fill(std::move(object), call));
    }

    // The part that files, parts and assemblies share. Their `path` always becomes the views, even
    // where the caller uses it again for styles or overrides.
    template <class Document>
    Document Contents(const Call& call) {
        Document document;
        for (const std::string& child : call.ids) document.List(child);
        document.views = Ids(call.path);
        document.isRoot = call.flags & 1U;
        document.SetUnit(Unit(call.kind));
        if (call.flags & 2U) {
            document.fileProperties.emplace();
            document.fileProperties->author = Wide(call.ref);
            // Read as month, day, hour, minute and second, the numbers after the year are all out
            // of range, so the export is given a time that no clock shows.
            document.fileProperties->timeStamp = corvane::Time(2024, 13, 40, 25, 61, 61);
        }
        return document;
    }

    void Give(const Call& call) {
        const Numbers nums(call.nums);
        // Looked up for each call, though only bodies and curves use it; elsewhere `ref` names
        // something else.
        const std::string_view getter = Getter(call.ref);
        switch (call.op) {
            case Op::kFile: return Consume(Contents<host::File>(call), call);
            case Op::kPart: {
                auto part = Contents<host::Part>(call);
                part.styles = Ids(call.path);
                // The density falls back to 7850 when the call has no numbers. Without a `ref` the
                // part has no material, whatever its numbers are.
                if (!call.ref.empty()) part.SetMaterial(Wide(call.ref), nums.At(0, 7850));
                return Consume(std::move(part), call);
            }
            case Op::kAssembly: {
                auto assembly = Contents<host::Assembly>(call);
                if (call.flags & 4U) assembly.OverrideStyles(Ids(call.path), {call.ref});
                // Bit 8 asks for the override and bit 16 is the value it carries: flags 24 passes
                // true, and flags 8 passes false.
                if (call.flags & 8U) assembly.OverrideVisibility(Ids(call.path), call.flags & 16U);
                return Consume(std::move(assembly), call);
            }
            case Op::kInstance: {
                host::Instance instance(call.ref);
                instance.styles = Ids(call.ids);
                // Left unset without numbers, which differs from a transformation that happens to
                // move nothing.
                if (!call.nums.empty()) instance.transformation = Rows(nums);
                instance.visible = !(call.flags & 1U);
                instance.SetUnit(Unit(call.kind));
                return Consume(std::move(instance), call);
            }
            case Op::kBody: {
                host::Body body = MakeBody(call, getter);
                body.styles = Ids(call.ids);
                return Consume(std::move(body), call);
            }
            case Op::kCurve: {
                host::Curve curve;
                curve.segments = {MakeCurveData(call.kind, nums, call.ints, getter)};
                // The second segment takes its kind from the quotient, so kind 20 passes 20 for
                // the first and 2 for the second. Both read the same numbers, and nothing makes
                // their ends meet.
                if (call.flags & 1U) curve.segments.push_back(MakeCurveData(call.kind / 9, nums, call.ints, getter));
                // Three states: unset without bit 2, false with flags 2 and true with flags 6.
                if (call.flags & 2U) curve.graphicPmi = call.flags & 4U;
                curve.styles = Ids(call.ids);
                return Consume(std::move(curve), call);
            }
            case Op::kPoint: return Consume(host::Point(nums.PositionAt(0)), call);
            // Numbers that don't complete a point are dropped, so seven numbers give two points.
            case Op::kCloud: return Consume(host::PointCloud(nums.Positions()), call);
            case Op::kCoordSys:
                // Defaults apply to each component, not to each vector: with `nums=0,0,0,0` the x
                // direction is (0, 0, 0), because only its first component is given. Nothing makes
                // the axes perpendicular or of unit length.
                return Consume(
                    host::CoordSys(nums.PositionAt(0), nums.VectorAt(3, {1, 0, 0}), nums.VectorAt(6, {0, 1, 0})), call);
            case Op::kPlane: {
                host::WorkPlane plane(nums.PositionAt(0), nums.VectorAt(3, {0, 0, 1}));
                if (call.flags & 1U) plane.xDirection = nums.VectorAt(6, {1, 0, 0});
                return Consume(std::move(plane), call);
            }
            case Op::kMesh: return Consume(MakeMesh(call), call);
            case Op::kSet: {
                host::GeometricSet set;
                for (const std::string& child : call.ids) set.List(child);
                return Consume(std::move(set), call);
            }
            case Op::kSketch: {
                host::Sketch sketch;
                for (const std::string& child : call.ids) sketch.List(child);
                sketch.secondSet = Ids(call.path);
                return Consume(std::move(sketch), call);
            }
            case Op::kCallout: {
                host::Callout callout;
                for (const std::string& child : call.ids) callout.List(child);
                if (!call.ref.empty()) callout.planeId = UTF8String(call.ref);
                callout.visible = !(call.flags & 1U);
                return Consume(std::move(callout), call);
            }
            case Op::kElement: {
                host::CalloutElement element;
                for (const std::string& child : call.ids) element.List(child);
                element.styles = Ids(call.path);
                return Consume(std::move(element), call);
            }
            case Op::kStyle: return Consume(MakeStyle(call), call);
            case Op::kLayer: {
                host::Layer layer;
                layer.number = call.kind;
                layer.members = Ids(call.ids);
                layer.associatedIds = Ids(call.path);
                layer.visible = !(call.flags & 1U);
                layer.description = Wide(call.ref);
                return Consume(std::move(layer), call);
            }
            case Op::kGroup: {
                host::Group group;
                group.members = Ids(call.ids);
                group.description = Wide(call.ref);
                return Consume(std::move(group), call);
            }
            case Op::kCamera: return Consume(MakeCamera(call), call);
            case Op::kView: {
                host::View view;
                view.cameras = Ids(call.ids);
                view.active = call.flags & 1U;
                view.unit = Unit(call.kind);
                if (call.flags & 2U) {
                    // Rows is called even without numbers, so an override always carries a matrix,
                    // unlike an instance.
                    view.overrides.push_back({Ids(call.path), !(call.flags & 4U), {call.ref}, Rows(nums)});
                }
                return Consume(std::move(view), call);
            }
            default: return;
        }
    }

    // The consumer gets pointers to the events, the universe and the options, so these members
    // must stay declared before it: members are destroyed in reverse order.
    EventLog events;
    host::Universe universe;
    corvane::STEPConsumerOptions options;
    std::vector<Call> pendingPMI;
    std::vector<std::unique_ptr<corvane::IObject>> objects;
    // Last, so that it goes first: the export may still read the objects as it ends.
    std::unique_ptr<corvane::STEPConsumer> consumer;
};

}  // namespace

// Pieces that are empty or hold only spaces are skipped, so a bar at the end does no harm and an
// empty text gives no calls. A piece with only a tab or a line break is not skipped, and ParseCall
// throws for it.
Calls Parse(const std::string& text) {
    Calls calls;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t bar = std::min(text.find('|', start), text.size());
        const std::string_view part = std::string_view(text).substr(start, bar - start);
        if (part.find_first_not_of(' ') != std::string_view::npos) calls.push_back(ParseCall(part));
        start = bar + 1;
    }
    return calls;
}

// Writes fields in a fixed order and leaves out empty and zero ones, which Parse restores as
// defaults: a part p1 with children b1 and b2 and flags 1 becomes `part p1 ids=b1,b2 flags=1`.
// Nothing is escaped, so ids must not contain spaces, commas or bars.
std::string ToText(const Calls& calls) {
    std::ostringstream out;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        out << (i > 0 ? " | " : "") << kOpNames[static_cast<std::size_t>(call.op)];
        const auto same = [](const std::string& text) { return text; };
        if (!call.id.empty()) out << ' ' << call.id;
        if (!call.ref.empty()) out << " ref=" << call.ref;
        WriteList(out, "ids", call.ids, same);
        WriteList(out, "path", call.path, same);
        WriteList(out, "props", call.props, same);
        WriteList(out, "nums", call.nums, RealText);
        WriteList(out, "ints", call.ints, [](std::uint32_t value) { return value; });
        if (call.kind != 0) out << " kind=" << call.kind;
        if (call.flags != 0) out << " flags=" << call.flags;
    }
    return out.str();
}

bool HoldsItself(const StepFile& file) {
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> children;
    for (const Instance& usage : file.All("NEXT_ASSEMBLY_USAGE_OCCURRENCE")) {
        // Attribute 3 is the product that contains and attribute 4 the one placed in it. A product
        // placed twice is listed twice.
        children[usage[3].Number()].push_back(usage[4].Number());
    }
    // Depth first; a product met again while its own visit is open closes a cycle.
    std::unordered_map<std::uint64_t, bool> open;
    // A lambda can't name itself, so it takes itself as its first argument in order to recurse.
    const auto cycles = [&](const auto& self, std::uint64_t parent) -> bool {
        const auto [entry, isNew] = open.try_emplace(parent, true);
        // True means that the visit is still open, false that it ended without a cycle. With 1 in
        // 2 and 2 in 1, the search from 1 meets 1 again while it is open. A product shared by two
        // assemblies is already closed at the second meeting and is not searched again.
        if (!isNew) return entry->second;
        for (const std::uint64_t child : children[parent]) {
            if (self(self, child)) return true;
        }
        // Looked up anew, because the visits below may have added entries and so made the iterator
        // from try_emplace invalid.
        open[parent] = false;
        return false;
    };
    for (const auto& [parent, placed] : children) {
        if (cycles(cycles, parent)) return true;
    }
    return false;
}

Outcome Play(const Calls& calls, const Settings& settings, const std::string& path) {
    Player player(settings, path);
    try {
        for (const Call& call : calls) player.Play(call);
    } catch (...) {
        // The events collected so far are dropped here, as the caller gets the exception in place
        // of an outcome.
        player.Finish();
        throw;
    }
    return player.Finish();
}

}  // namespace support::script
