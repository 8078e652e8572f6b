#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "corvane/object.h"

// A host may release an object as soon as it is consumed. A snapshot implements the object's interface over copied
// data and keeps no pointer to its source, so the exporter reads both alike. Each template here adds one concern.

namespace corvane {

/// Like `at`, but with the same message under every standard library, since the error reaches the host.
template <typename T>
const T& CheckedAt(const std::vector<T>& list, std::size_t index) {
    if (index >= list.size()) throw std::out_of_range("invalid vector subscript");
    return list[index];
}

/// What an `IUnit` answered for one of its lengths.
struct CopiedUnit {
    IsValueSpecifiedEnum answer = IsValueSpecifiedEnum::kUnspecified;
    UnitTypeEnum unit = UnitTypeEnum::kNone;

    IsValueSpecifiedEnum Get(UnitTypeEnum& out) const {
        if (IsSpecified(answer)) out = unit;
        return answer;
    }
};

struct CopiedUnits {
    CopiedUnit display;
    CopiedUnit model;
};

/// Without a source, both lengths are unspecified.
inline CopiedUnits CopyLengthUnits(const IUnit* source) {
    CopiedUnits units;
    if (source == nullptr) return units;
    units.display.answer = source->DisplayLengthUnit(units.display.unit);
    units.model.answer = source->ModelLengthUnit(units.model.unit);
    return units;
}

/// The innermost layer of a snapshot: the id and the name.
template <typename Interface>
class ObjectSnapshot : public Interface {
public:
    explicit ObjectSnapshot(const IObject& source) : id(source.Id()), name(source.Name()) {}

    UTF8String Id() const override { return id; }
    UTF16String Name() const override { return name; }

private:
    UTF8String id;
    UTF16String name;
};

/// The id, the name and the children of any kind of container.
template <typename Interface>
class ParentSnapshot : public ObjectSnapshot<Interface> {
public:
    using ChildId = decltype(std::declval<const Interface&>().ChildAt(0));

    explicit ParentSnapshot(const Interface& source) : ObjectSnapshot<Interface>(source) {
        const std::size_t count = source.CountChildren();
        children.reserve(count);
        for (std::size_t i = 0; i < count; ++i) children.push_back(source.ChildAt(i));
    }

    std::size_t CountChildren() const override { return children.size(); }
    /// Throws std::out_of_range past the end.
    ChildId ChildAt(std::size_t index) const override { return CheckedAt(children, index); }

private:
    std::vector<ChildId> children;
};

/// Implements the `IUnit` of its base with the units of an owner, which need not be the object that is copied.
template <typename Base>
class WithUnits : public Base {
public:
    /// The owner may be null. The other arguments construct the base.
    template <typename... Arguments>
    explicit WithUnits(const IUnit* owner, const Arguments&... arguments)
        : Base(arguments...), units(CopyLengthUnits(owner)) {}

    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override { return units.display.Get(unit); }
    IsValueSpecifiedEnum ModelLengthUnit(UnitTypeEnum& unit) const override { return units.model.Get(unit); }

private:
    CopiedUnits units;
};

}  // namespace corvane
