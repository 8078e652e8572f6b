#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "corvane/strings.h"

namespace corvane {

/// A map by id for the exporter's large tables, of which nothing is taken out. Its entries keep their address and the
/// order in which they were made. A look-up reads one slot of an open table of hashes and then the entry itself, so
/// the ids that a stream names in turn find their entries side by side; a node-based map would also read the node
/// before each entry, which in a large model is one more fetch from memory.
template <typename T>
class IdTable {
public:
    struct Entry {
        template <typename... Arguments>
        explicit Entry(const UTF8String& id, Arguments&&... arguments)
            : id(id), value(std::forward<Arguments>(arguments)...) {}

        UTF8String id;
        T value;
    };

    IdTable() = default;
    /// Not copied, since the slots point into the entries; nor moved, since nothing needs it.
    IdTable(const IdTable&) = delete;
    IdTable& operator=(const IdTable&) = delete;
    IdTable(IdTable&&) = delete;
    IdTable& operator=(IdTable&&) = delete;
    ~IdTable() = default;

    /// The value of the id, made from the arguments when the id is new, and whether it is new. An id that is known
    /// keeps its value, and the arguments are not used. A new entry leaves pointers to the others valid, but not
    /// iterators; when making it fails, the table is as it was.
    template <typename... Arguments>
    std::pair<T*, bool> TryEmplace(const UTF8String& id, Arguments&&... arguments) {
        const std::size_t hash = std::hash<UTF8String>()(id);
        if (Entry* known = FindEntry(hash, id)) return {&known->value, false};
        if (2 * (entries.size() + 1) > slots.size()) Grow();
        Entry& entry = entries.emplace_back(id, std::forward<Arguments>(arguments)...);
        slots[SlotOf(hash, id)] = {hash, &entry};
        return {&entry.value, true};
    }

    /// Null for an id that has no entry.
    T* Find(const UTF8String& id) {
        Entry* entry = FindEntry(std::hash<UTF8String>()(id), id);
        return entry ? &entry->value : nullptr;
    }
    const T* Find(const UTF8String& id) const {
        const Entry* entry = FindEntry(std::hash<UTF8String>()(id), id);
        return entry ? &entry->value : nullptr;
    }

    bool Contains(const UTF8String& id) const { return Find(id) != nullptr; }
    std::size_t Size() const { return entries.size(); }

    /// In the order in which the entries were made.
    typename std::deque<Entry>::const_iterator begin() const { return entries.begin(); }
    typename std::deque<Entry>::const_iterator end() const { return entries.end(); }

private:
    struct Slot {
        std::size_t hash = 0;
        /// Null for an empty slot.
        Entry* entry = nullptr;
    };

    static constexpr std::size_t kFirstSize = 16;

    Entry* FindEntry(std::size_t hash, const UTF8String& id) const {
        return slots.empty() ? nullptr : slots[SlotOf(hash, id)].entry;
    }

    /// The slot that holds the id, or else the empty slot where it goes. The slots are never full.
    std::size_t SlotOf(std::size_t hash, const UTF8String& id) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t index = Start(hash);; index = (index + 1) & mask) {
            const Slot& slot = slots[index];
            if (!slot.entry || (slot.hash == hash && slot.entry->id == id)) return index;
        }
    }

    /// Spreads the hash over the table's size by its high bits, which take their part from every bit of the hash.
    std::size_t Start(std::size_t hash) const {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * kGoldenRatio) >> shift);
    }

    /// Doubles the slots, keeping the entries where they are. The hashes are kept, so no id is hashed again.
    void Grow() {
        const std::size_t size = slots.empty() ? kFirstSize : 2 * slots.size();
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(size));
        shift = 64 - std::countr_zero(size);
        const std::size_t mask = size - 1;
        for (const Slot& moving : old) {
            if (!moving.entry) continue;
            std::size_t index = Start(moving.hash);
            while (slots[index].entry) index = (index + 1) & mask;
            slots[index] = moving;
        }
    }

    std::deque<Entry> entries;
    /// Empty, or a power of two of them, at most half of them used.
    std::vector<Slot> slots;
    int shift = 64;
};

/// What a table of references or pointers holds under an id, or null.
template <typename T>
T FindOrNull(const IdTable<T>& table, const UTF8String& id) {
    const T* found = table.Find(id);
    return found ? *found : nullptr;
}

}  // namespace corvane
