#pragma once

#include <cstdint>
#include <map>

#include "corvane/codes.h"
#include "corvane/export.h"
#include "corvane/extension_data.h"
#include "corvane/strings.h"

namespace corvane {

inline constexpr const char* PhysicalMaterialExtensionDataTypeId = "66A95D96-E267-4B3C-940D-EFC0B536759F";

namespace MaterialExtensionData {

enum class MaterialPropertyTypeEnum : std::uint32_t { kDensity = 0 };

struct PhysicalMaterialProperty {
    double value = 0.0;
    /// Such as "kg/m^3".
    UTF16String unit;
};

/// What a part is made of.
class CORVANE_API PhysicalMaterialExtensionData2 final : public BaseExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = PhysicalMaterialExtensionDataTypeId;

    explicit PhysicalMaterialExtensionData2(UTF16String name = {});
    /// Content of any other kind gives a material without a name or properties.
    explicit PhysicalMaterialExtensionData2(const ExtensionDataContent& content);

    bool Init(const ExtensionDataContent& content) override;

    UTF16String MaterialName() const { return name; }
    IsValueSpecifiedEnum MaterialProperty(MaterialPropertyTypeEnum type, PhysicalMaterialProperty& property) const;
    void SetMaterialProperty(MaterialPropertyTypeEnum type, PhysicalMaterialProperty property);

private:
    UTF16String name;
    std::map<MaterialPropertyTypeEnum, PhysicalMaterialProperty> properties;
};

}  // namespace MaterialExtensionData
}  // namespace corvane
