#include "corvane/material.h"

#include <utility>

namespace corvane::MaterialExtensionData {

PhysicalMaterialExtensionData2::PhysicalMaterialExtensionData2(UTF16String name) : name(std::move(name)) {}

PhysicalMaterialExtensionData2::PhysicalMaterialExtensionData2(const ExtensionDataContent& content) {
    Init(content);
}

bool PhysicalMaterialExtensionData2::Init(const ExtensionDataContent& content) {
    const auto* source = dynamic_cast<const PhysicalMaterialExtensionData2*>(content.data.get());
    if (source == nullptr) return false;
    *this = *source;
    return true;
}

IsValueSpecifiedEnum PhysicalMaterialExtensionData2::MaterialProperty(MaterialPropertyTypeEnum type,
                                                                      PhysicalMaterialProperty& property) const {
    const auto entry = properties.find(type);
    if (entry == properties.end()) return IsValueSpecifiedEnum::kUnspecified;
    property = entry->second;
    return IsValueSpecifiedEnum::kSpecified;
}

void PhysicalMaterialExtensionData2::SetMaterialProperty(MaterialPropertyTypeEnum type,
                                                         PhysicalMaterialProperty property) {
    properties[type] = std::move(property);
}

}  // namespace corvane::MaterialExtensionData
