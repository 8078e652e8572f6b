/*
 * Builds the product structure of a model: documents hold children, and instances refer to the
 * components they place by id. Place ties the two together, adding an instance to the parent and
 * taking the component off the list of roots. Because an instance holds only an id, one part can
 * be placed many times. Both the parent and the component should be in a model before Place is
 * called, since that is where ids are given and children are kept.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "corvane/components.h"
#include "corvane/material.h"
#include "host/container.h"
#include "host/object.h"

namespace host {

// Each getter passes its optional field through Answer, so a field that was never set stays
// distinct from one set to an empty text.
struct FileProperties : corvane::FileProperties {
    std::optional<UTF16String> author;
    std::optional<UTF16String> organization;
    std::optional<UTF16String> authorization;
    std::optional<UTF16String> description;
    std::optional<UTF16String> originatingSystem;
    std::optional<UTF16String> productId;
    std::optional<UTF16String> versionId;
    std::optional<corvane::Time> timeStamp;

    IsValueSpecifiedEnum Author(UTF16String& text) const override { return Answer(author, text); }
    IsValueSpecifiedEnum Organization(UTF16String& text) const override { return Answer(organization, text); }
    IsValueSpecifiedEnum Authorization(UTF16String& text) const override { return Answer(authorization, text); }
    IsValueSpecifiedEnum Description(UTF16String& text) const override { return Answer(description, text); }
    IsValueSpecifiedEnum OriginatingSystem(UTF16String& text) const override { return Answer(originatingSystem, text); }
    IsValueSpecifiedEnum ProductId(UTF16String& text) const override { return Answer(productId, text); }
    IsValueSpecifiedEnum VersionId(UTF16String& text) const override { return Answer(versionId, text); }
    IsValueSpecifiedEnum TimeStamp(corvane::Time& time) const override { return Answer(timeStamp, time); }
};

// Refers to its component by id alone, so it neither owns the component nor keeps it alive.
struct Instance : Geometry<corvane::IInstance> {
    UTF8String componentId;

    explicit Instance(UTF8String componentId = {}) : componentId(std::move(componentId)) {}

    // The method hides the type of the same name, hence the qualified name in its body.
    corvane::InstanceChildId InstanceChildId() const override { return corvane::InstanceChildId(componentId); }
};

/// What files, assemblies and parts have in common.
template <class Interface, class TypedId>
struct Document : WithChildren<WithUnits<Object<Interface>>, TypedId> {
    /// A component is a root until it is placed. The model's file lists the roots.
    bool isRoot = true;
    // The namespace is needed: inside this class the plain name means the method below.
    std::optional<host::FileProperties> fileProperties;
    IdSet views;
    IdSet auxiliaryIds;

    /// Adds an instance of an assembly or a part.
    template <std::derived_from<corvane::IComponent> Placed>
    Instance& Place(Placed& component, const std::optional<Matrix3d>& transformation = {}) {
        // Cleared for good by the first placement; further placements only add instances.
        component.isRoot = false;
        // Copies the id as it is now. A component that was given no id gets one only when it is
        // added to a model, so placing it earlier would leave the instance with an empty id.
        Instance& instance = this->Add(Instance(component.id));
        instance.transformation = transformation;
        return instance;
    }

    bool IsRoot() const override { return isRoot; }
    // The pointer leads into this document, so it holds only while the document stays where it is
    // and keeps its properties. Null means that none were set.
    const corvane::FileProperties* FileProperties() const override {
        return fileProperties ? &*fileProperties : nullptr;
    }
    IdSet ViewSet() const override { return views; }
    IdSet AuxiliarySet() const override { return auxiliaryIds; }
};

struct File : Document<corvane::IFile, corvane::FileChildId> {};

// Adds default styles to what a document has; files do without them.
template <class Interface, class TypedId>
struct Component : Document<Interface, TypedId> {
    /// Ids of the render styles for bodies that name none.
    IdSet styles;

    IdSet Styles() const override { return styles; }
};

struct Part : Component<corvane::IPart, corvane::PartChildId> {
    // The unit counts only along with a density: a call with a name and 7850.0 gives 7850 kg/m^3,
    // while a call with just a name sets no density and ignores the unit.
    void SetMaterial(UTF16String materialName, std::optional<double> density = {}, UTF16String unit = u"kg/m^3") {
        using corvane::MaterialExtensionData::MaterialPropertyTypeEnum;
        corvane::MaterialExtensionData::PhysicalMaterialExtensionData2 material(std::move(materialName));
        if (density) material.SetMaterialProperty(MaterialPropertyTypeEnum::kDensity, {*density, std::move(unit)});
        Attach(std::move(material));
    }
};

/// An override names an occurrence by its path: ids of instances from this assembly downwards, and perhaps of a body.
struct Assembly : Component<corvane::IAssembly, corvane::AssemblyChildId> {
    // The path comes first in each pair, then the value that applies to it. Entries keep the order
    // of the calls, and a path given twice appears twice.
    std::vector<std::pair<IdSet, IdSet>> styleOverrides;
    std::vector<std::pair<IdSet, bool>> visibilityOverrides;

    void OverrideStyles(IdSet path, IdSet styleIds) {
        styleOverrides.emplace_back(std::move(path), std::move(styleIds));
    }
    void OverrideVisibility(IdSet path, bool visible) { visibilityOverrides.emplace_back(std::move(path), visible); }

    std::size_t NumberOfOverridingStyle() const override { return styleOverrides.size(); }
    void OverridingStyle(std::size_t index, IdSet& path, IdSet& styleIds) const override {
        // Copies both halves of the pair into the caller's variables. An index past the end throws
        // std::out_of_range before either is changed.
        std::tie(path, styleIds) = styleOverrides.at(index);
    }

    std::size_t NumberOfOverridingVisibility() const override { return visibilityOverrides.size(); }
    void OverridingVisibility(std::size_t index, IdSet& path, bool& visible) const override {
        // Same contract as for styles: valid indices run from 0 to the count less one, and others
        // throw.
        std::tie(path, visible) = visibilityOverrides.at(index);
    }
};

}  // namespace host
