#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "step/arena.h"
#include "step/object.h"

/// The FILE_NAME record of the header. Texts are UTF-8, here as everywhere in the library.
struct RoseFileName {
    std::string name;
    std::string time_stamp;
    std::vector<std::string> author;
    std::vector<std::string> organization;
    std::string preprocessor_version;
    std::string originating_system;
    std::string authorization;
};

/// The FILE_DESCRIPTION record of the header.
struct RoseFileDescription {
    std::vector<std::string> description;
    std::string implementation_level = "2;1";
};

/// An application protocol, as FILE_SCHEMA names it. A header must name one, and the library's layouts are AP242's.
struct RoseAPContext {
    std::string schema_name = "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF";
};

enum class RoseFormat { kStep, kStepZip };

/// The content of one exchange file. It owns its instances, which are never deleted one by one.
///
/// An operation that runs out of memory throws std::bad_alloc and leaves the design fit to be written.
class RoseDesign {
public:
    explicit RoseDesign(std::string name) : designName(std::move(name)) {}
    RoseDesign(const RoseDesign&) = delete;
    RoseDesign& operator=(const RoseDesign&) = delete;
    ~RoseDesign();

    const std::string& name() const { return designName; }

    /// Fills in what the library knows of the header: the time, in UTC, and its own name.
    void initialize_header();

    RoseFileName header_name;
    RoseFileDescription header_description;
    RoseAPContext ap_context;
    RoseFormat format = RoseFormat::kStep;

    /// A new instance with every attribute unset. `Create` of step/schema.h is the typed form.
    RoseObject create(rose::entity::Id entity) {
        const rose::Layout*& layout = simpleLayouts[entity];
        if (!layout) layout = &layoutOf({entity});
        return create(*layout);
    }
    RoseObject create(const rose::Lineage& entities) { return create(layoutOf(entities)); }

    std::size_t size() const { return instanceCount; }

    /// Leaves an instance out of the file, for one that could not be completed after all. Nothing that is written may
    /// refer to it. The instances that are written are numbered without a gap.
    void discard(RoseObject object) { discarded.push_back(object.entity_id()); }
    /// The numbers of the instances left out, in the order of the calls.
    const std::vector<std::uint32_t>& discards() const { return discarded; }

    /// The name table. A name keeps its first instance; an unknown name answers null.
    void addName(std::string_view key, RoseObject object);
    RoseObject findObject(std::string_view key) const;

    /// Copies a text into the design, and answers its number, which is never 0.
    std::uint32_t storeText(std::string_view text);
    std::string_view text(std::uint32_t number) const { return texts[number - 1]; }

    /// Zeroed memory for the members of an aggregate.
    std::byte* allocate(std::size_t size) { return values.allocate(size); }

private:
    friend class RoseCursor;

    RoseObject create(const rose::Layout& layout) {
        auto* instance = reinterpret_cast<rose::Instance*>(instances.allocate(layout.size));
        instance->layout = &layout;
        instance->number = ++instanceCount;
        return RoseObject(instance);
    }

    const rose::Layout& layoutOf(const rose::Lineage& entities);

    std::string designName;
    rose::Arena instances;
    rose::Arena values;
    std::uint32_t instanceCount = 0;
    std::vector<std::uint32_t> discarded;
    std::unordered_map<rose::EntitySet, rose::Layout> layouts;
    std::array<const rose::Layout*, rose::entity::kCount> simpleLayouts{};
    std::vector<std::string_view> texts;
    /// The numbers of texts stored lately, so that a million points named "Origin" share one copy.
    std::array<std::uint32_t, 256> recentTexts{};
    std::map<std::string, RoseObject, std::less<>> names;
};

/// Visits the instances of a design in order of creation, also those that are created on the way.
class RoseCursor {
public:
    explicit RoseCursor(const RoseDesign& design) : instances(&design.instances) {}

    /// The next instance, or null after the last.
    RoseObject next() {
        if (rest.empty() && !refill()) return nullptr;
        auto* instance = reinterpret_cast<rose::Instance*>(rest.data());
        rest = rest.subspan(instance->layout->size);
        return RoseObject(instance);
    }

    /// The next instance of an entity or of its subtypes, or null after the last.
    RoseObject next(rose::entity::Id entity) {
        RoseObject object = next();
        while (object && !object.isa(entity)) object = next();
        return object;
    }

private:
    /// Moves `rest` on to what has not been visited; false when there is nothing.
    bool refill();

    const rose::Arena* instances;
    std::size_t block = 0;
    std::size_t taken = 0;  ///< The bytes of that block that were visited or are in `rest`.
    std::span<std::byte> rest;
};

/// The process-wide workspace: it names the design in which instances are created. A design stops being current when
/// it is destroyed.
class RoseInterface {
public:
    static void useDesign(RoseDesign* design) { current = design; }
    static RoseDesign* design() { return current; }

private:
    static inline RoseDesign* current = nullptr;
};
