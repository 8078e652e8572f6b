#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "corvane/geometry.h"
#include "corvane/object.h"

namespace host {

using corvane::IdSet;
using corvane::IsValueSpecifiedEnum;
using corvane::Matrix3d;
using corvane::Position;
using corvane::UnitTypeEnum;
using corvane::UTF16String;
using corvane::UTF8String;
using corvane::Vector;

/// Answers a getter for an optional value. In this model an empty optional always means "not specified".
template <class T>
IsValueSpecifiedEnum Answer(const std::optional<T>& value, T& out) {
    if (!value) return IsValueSpecifiedEnum::kUnspecified;
    out = *value;
    return IsValueSpecifiedEnum::kSpecified;
}

/// The fields that every object has.
struct ObjectFields {
    /// When left empty, the model gives one as the object is added.
    UTF8String id;
    UTF16String name;
    /// Ids that Model::AddValue or Model::AddProperty answered.
    IdSet properties;
    /// By type id. Copies of the object share the data.
    std::map<UTF8String, std::shared_ptr<corvane::BaseExtensionData>> extensionData;

    /// Replaces any extension data of the same type.
    template <class Data>
    void Attach(Data data, const UTF8String& typeId = Data::kExtensionDataTypeId) {
        extensionData[typeId] = std::make_shared<Data>(std::move(data));
    }

    /// The extension data of a type, to be changed without touching any copy of the object. Made empty on first use.
    template <class Data>
    Data& Extension() {
        auto& held = extensionData[Data::kExtensionDataTypeId];
        if (held == nullptr) held = std::make_shared<Data>();
        if (held.use_count() > 1) held = std::make_shared<Data>(dynamic_cast<const Data&>(*held));
        return dynamic_cast<Data&>(*held);
    }
};

/// Implements the IObject part of an interface over public fields.
template <class Interface>
struct Object : Interface, ObjectFields {
    UTF8String Id() const override { return id; }
    UTF16String Name() const override { return name; }
    IdSet Properties() const override { return properties; }

    IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& typeId,
                                               corvane::ExtensionDataContent& content) const override {
        const auto entry = extensionData.find(typeId);
        if (entry == extensionData.end()) return IsValueSpecifiedEnum::kUnspecified;
        content = {typeId, entry->second};
        return IsValueSpecifiedEnum::kSpecified;
    }
};

/// Adds IUnit. The units only declare what the coordinates mean: the model converts nothing.
template <class Base>
struct WithUnits : Base {
    std::optional<UnitTypeEnum> displayUnit = UnitTypeEnum::kMillimetre;
    std::optional<UnitTypeEnum> modelUnit = UnitTypeEnum::kMillimetre;

    void SetUnit(std::optional<UnitTypeEnum> unit) { displayUnit = modelUnit = unit; }

    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override { return Answer(displayUnit, unit); }
    IsValueSpecifiedEnum ModelLengthUnit(UnitTypeEnum& unit) const override { return Answer(modelUnit, unit); }
};

/// Adds IVisible.
template <class Base>
struct WithVisibility : Base {
    bool visible = true;

    bool IsVisible() const override { return visible; }
};

/// An object with units, visibility, styles and a transformation: a leaf or an instance.
template <class Interface>
struct Geometry : WithVisibility<WithUnits<Object<Interface>>> {
    /// Ids of render styles.
    IdSet styles;
    std::optional<Matrix3d> transformation;

    IdSet Styles() const override { return styles; }
    const Matrix3d* Transformation() const override { return transformation ? &*transformation : nullptr; }
};

}  // namespace host
