#include "exporter/materials.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/material.h"
#include "corvane/string_util.h"
#include "exporter/constructors.h"
#include "exporter/units.h"

namespace corvane {
namespace {

using MaterialExtensionData::MaterialPropertyTypeEnum;
using MaterialExtensionData::PhysicalMaterialExtensionData2;
using MaterialExtensionData::PhysicalMaterialProperty;
using enum UnitTypeEnum;

struct UnitSymbol {
    std::string_view text;
    UnitTypeEnum code;
};

constexpr UnitSymbol kMasses[] = {
    {"g", kGram}, {"kg", kKilogram}, {"mg", kMilligram}, {"t", kTonne}, {"lb", kPound}, {"oz", kOunce}, {"slug", kSlug},
};

/// Each with the length of which it is the cube.
/// A cubic mil keeps the mil's own converted unit, so such a density is not read as one per cubic centimetre.
constexpr UnitSymbol kVolumes[] = {
    {"cm^3", kCentimetre}, {"m^3", kMetre}, {"mm^3", kMillimetre}, {"in^3", kInch},
    {"ft^3", kFoot},       {"yd^3", kYard}, {"mil^3", kMil},
};

UnitTypeEnum FindUnit(std::span<const UnitSymbol> symbols, std::string_view text) {
    const auto found =
        std::find_if(symbols.begin(), symbols.end(), [&](const UnitSymbol& symbol) { return symbol.text == text; });
    return found == symbols.end() ? kNone : found->code;
}

/// The mass and the length in a text such as "kg/m^3".
std::pair<UnitTypeEnum, UnitTypeEnum> ParseDensityUnit(std::string_view text) {
    const std::vector<UTF8String> pieces = StringUtil::Split(text, '/');
    if (pieces.size() != 2) return {kNone, kNone};
    return {FindUnit(kMasses, pieces[0]), FindUnit(kVolumes, pieces[1])};
}

/// An unknown mass is left out, and an unknown volume counts as the cubic centimetre.
stp_derived_unit MakeDensityUnit(std::string_view text) {
    const auto [mass, length] = ParseDensityUnit(text);
    const auto density = Create<stp_derived_unit>();
    const auto addElement = [&](stp_named_unit unit, double exponent) {
        if (unit) density.elements().add(Create<stp_derived_unit_element>().unit(unit).exponent(exponent));
    };
    addElement(MakeMassUnit(mass), 1);
    addElement(MakeLengthUnit(length), -3);
    return density;
}

/// A density that is no positive number has no form in the file (and zero would make the part weightless).
bool IsProperDensity(double value) {
    return std::isfinite(value) && value > 0;
}

/// Null without a proper density.
stp_measure_representation_item MakeDensityMeasure(const PhysicalMaterialProperty& density) {
    if (!IsProperDensity(density.value)) return nullptr;
    const stp_derived_unit unit = MakeDensityUnit(density.unit.ToUTF8());
    return Create<stp_measure_representation_item>()
        .name("density measure")
        .value_component(stp_positive_ratio_measure(density.value))
        .unit_component(unit);
}

void AddMaterialProperty(const ProductEntities& product, rose::Text description, rose::Text representationName,
                         stp_representation_item value) {
    const stp_property_definition definition =
        MakePropertyDefinition("material property", description, product.productDefinition);
    MakePropertyDefinitionRepresentation(definition, MakeRepresentation(representationName, {value}, product.context));
}

}  // namespace

UTF8String ExportPhysicalMaterial(const IObject& part, const ProductEntities& product) {
    ExtensionDataContent content;
    if (!IsSpecified(part.ExtensionDataByTypeId(PhysicalMaterialExtensionDataTypeId, content))) return {};
    PhysicalMaterialExtensionData2 material;
    if (!material.Init(content)) return "Part (" + part.Id().Str() + ") has material data that could not be read";
    const UTF8String name = material.MaterialName().ToUTF8();
    AddMaterialProperty(product, "material name", "material name", MakeDescriptiveRepresentationItem(name, name));
    PhysicalMaterialProperty density;
    const bool hasDensity = IsSpecified(material.MaterialProperty(MaterialPropertyTypeEnum::kDensity, density));
    AddMaterialProperty(product, "density of part", "density", hasDensity ? MakeDensityMeasure(density) : nullptr);
    if (hasDensity && !IsProperDensity(density.value)) {
        return "Material of part (" + part.Id().Str() +
               ") has a density that is not a positive number; it was left out";
    }
    return {};
}

}  // namespace corvane
