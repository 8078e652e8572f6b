#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "corvane/codes.h"
#include "corvane/strings.h"

namespace corvane {

class IValue;
class Measure;
class MeasureWithUnit;
class PropertySet;
class PropertySingle;
class ValueSet;
template <class T>
class ScalarValue;

using ValueAString = ScalarValue<UTF8String>;
using ValueWString = ScalarValue<UTF16String>;
using ValueBoolean = ScalarValue<bool>;
using ValueDouble = ScalarValue<double>;
using ValueInt = ScalarValue<std::int32_t>;
using ValueUInt = ScalarValue<std::uint32_t>;
using ValueLong = ScalarValue<std::int64_t>;

/// Every overload does nothing, so a visitor overrides only the kinds that it handles.
class ValueVisitor {
public:
    virtual ~ValueVisitor() = default;

    virtual void Visit(const MeasureWithUnit*) {}
    virtual void Visit(const Measure*) {}
    virtual void Visit(const PropertySet*) {}
    virtual void Visit(const PropertySingle*) {}
    virtual void Visit(const ValueSet*) {}
    virtual void Visit(const ValueWString*) {}
    virtual void Visit(const ValueAString*) {}
    virtual void Visit(const ValueBoolean*) {}
    virtual void Visit(const ValueDouble*) {}
    virtual void Visit(const ValueLong*) {}
    virtual void Visit(const ValueUInt*) {}
    virtual void Visit(const ValueInt*) {}
};

/// A property, or the value of one.
class IValue {
public:
    virtual ~IValue() = default;

    /// Calls the visitor's overload for the value's own kind.
    virtual void AcceptVisitor(ValueVisitor* visitor) const = 0;
};

/// Owns one value of any kind, or none. Converts from the value itself: `PropertySingle(u"Count", ValueInt(3))`.
class OwnedValue {
public:
    OwnedValue() = default;
    template <std::derived_from<IValue> T>
    OwnedValue(T content) : value(std::make_unique<T>(std::move(content))) {}

    const IValue* Get() const { return value.get(); }

private:
    std::unique_ptr<const IValue> value;
};

template <class T>
class ScalarValue final : public IValue {
public:
    explicit ScalarValue(T value) : value(std::move(value)) {}

    T Value() const { return value; }
    void AcceptVisitor(ValueVisitor* visitor) const override { visitor->Visit(this); }

private:
    T value;
};

/// Values of any kinds, in order.
class ValueSet final : public IValue {
public:
    template <std::convertible_to<OwnedValue>... Values>
    static ValueSet Of(Values... values) {
        ValueSet set;
        (set.Add(std::move(values)), ...);
        return set;
    }

    void Add(OwnedValue value) { members.push_back(std::move(value)); }
    std::size_t Size() const { return members.size(); }
    /// Null for a member that has no value.
    const IValue* At(std::size_t index) const { return members.at(index).Get(); }
    void AcceptVisitor(ValueVisitor* visitor) const override { visitor->Visit(this); }

private:
    std::vector<OwnedValue> members;
};

class Measure : public IValue {
public:
    explicit Measure(OwnedValue value = {}) : value(std::move(value)) {}

    /// Null when the measure has no value.
    const IValue* Value() const { return value.Get(); }
    void AcceptVisitor(ValueVisitor* visitor) const override { visitor->Visit(this); }

private:
    OwnedValue value;
};

class MeasureWithUnit final : public Measure {
public:
    MeasureWithUnit(OwnedValue value, UTF8String unitTypeId)
        : Measure(std::move(value)), unitTypeId(std::move(unitTypeId)) {}

    /// The unit, in the form that UnitUtil::QuarveUnitTypeIdToUnitType reads.
    UTF8String CloudServiceUnitTypeId() const { return unitTypeId; }
    void AcceptVisitor(ValueVisitor* visitor) const override { visitor->Visit(this); }

private:
    UTF8String unitTypeId;
};

/// Refers to another value of the universe.
class ValueId {
public:
    explicit ValueId(UTF8String id) : id(std::move(id)) {}

    UTF8String Value() const { return id; }

private:
    UTF8String id;
};

class ValueIdSet {
public:
    explicit ValueIdSet(const std::vector<UTF8String>& ids) : members(ids.begin(), ids.end()) {}

    std::size_t Size() const { return members.size(); }
    const ValueId& At(std::size_t index) const { return members.at(index); }

private:
    std::vector<ValueId> members;
};

class PropertySingle final : public IValue {
public:
    explicit PropertySingle(UTF16String name, OwnedValue value = {}) : name(std::move(name)), value(std::move(value)) {}

    UTF16String Name() const { return name; }
    /// Null when the property has no value.
    const IValue* Value() const { return value.Get(); }
    void AcceptVisitor(ValueVisitor* visitor) const override { visitor->Visit(this); }

private:
    UTF16String name;
    OwnedValue value;
};

/// Names its members by id, so sets can share members and can contain each other.
class PropertySet final : public IValue {
public:
    explicit PropertySet(UTF16String name) : name(std::move(name)) {}
    PropertySet(UTF16String name, const std::vector<UTF8String>& memberIds)
        : name(std::move(name)), members(std::make_unique<ValueIdSet>(memberIds)) {}

    UTF16String Name() const { return name; }
    /// Null when the set was made without a list of members.
    const ValueIdSet* PropertyValueIdSet() const { return members.get(); }
    void AcceptVisitor(ValueVisitor* visitor) const override { visitor->Visit(this); }

private:
    UTF16String name;
    std::unique_ptr<const ValueIdSet> members;
};

class IValueLookup {
public:
    virtual ~IValueLookup() = default;

    /// The value is borrowed from the universe. An unknown id leaves `value` untouched.
    virtual IsValueSpecifiedEnum ValueById(const UTF8String& id, const IValue*& value) const = 0;
};

/// What a host knows beyond the objects that it streams. It outlives the process that it is given to.
class IUniverse {
public:
    virtual ~IUniverse() = default;

    /// Null when the host has no property values.
    virtual const IValueLookup* ValueLookup() const { return nullptr; }
};

}  // namespace corvane
