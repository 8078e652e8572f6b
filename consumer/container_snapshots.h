/*
 * Defines copies of files, assemblies, parts and instances that implement the same interfaces as
 * their sources, so that an export can read them after the host has let the originals go.
 * ContainerSnapshot holds what files, assemblies and parts share, and ComponentSnapshot adds
 * properties and styles for the latter two. The values are read from the source during
 * construction, and the getters answer from the stored members.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "consumer/file_properties_snapshot.h"
#include "consumer/product_shape.h"
#include "consumer/snapshot.h"
#include "corvane/components.h"
#include "corvane/pmi_extension_data.h"

namespace corvane {

/// Shares an object's extension data of the supported types, and so keeps it alive beyond the object.
class STEPExtensionDataHelper {
public:
    // Asks the source once for each supported type. The source must not be null.
    STEPExtensionDataHelper(const IObject* source, const IdSet& supportedExtensions);

protected:
    // Open to derived classes, because ContainerSnapshot answers its lookups from it.
    PMI3DAExtensionData::ExtensionDataProvider provider;
};

/// What the snapshots of files, assemblies and parts have in common.
template <typename Interface>
class ContainerSnapshot : public WithUnits<ParentSnapshot<Interface>>,
                          public STEPProductShape,
                          public STEPExtensionDataHelper {
public:
    // The source is dereferenced at once and so must not be null, but its file properties may be.
    ContainerSnapshot(const Interface* source, const IdSet& supportedExtensions)
        : WithUnits<ParentSnapshot<Interface>>(source, *source),
          STEPExtensionDataHelper(source, supportedExtensions),
          fileProperties(StepConsumerFilePropertyHelper::CreateCopy(source->FileProperties())),
          viewIds(source->ViewSet()),
          auxiliaryIds(source->AuxiliarySet()),
          isRoot(source->IsRoot()) {}

    // Data of a type outside the supported set was not filed at construction, so it can't be found
    // here even if the source had some.
    IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& typeId, ExtensionDataContent& content) const override {
        return provider.ExtensionData(typeId, content);
    }
    // The type needs its namespace, because inside the class this method hides the name. The
    // snapshot owns the result, which is null when the source had no properties.
    const corvane::FileProperties* FileProperties() const override { return fileProperties.get(); }
    // A source without file properties has refused nothing, hence the null test.
    bool RefusedTimeStamp() const { return fileProperties && fileProperties->RefusedTimeStamp(); }
    IdSet ViewSet() const override { return viewIds; }
    IdSet AuxiliarySet() const override { return auxiliaryIds; }
    bool IsRoot() const override { return isRoot; }

private:
    std::unique_ptr<StepConsumerFilePropertyHelper> fileProperties;
    IdSet viewIds;
    IdSet auxiliaryIds;
    bool isRoot;
};

/// What the snapshots of assemblies and parts have in common.
template <typename Interface>
class ComponentSnapshot : public ContainerSnapshot<Interface> {
public:
    ComponentSnapshot(const Interface* source, const IdSet& supportedExtensions)
        : ContainerSnapshot<Interface>(source, supportedExtensions),
          propertyIds(source->Properties()),
          styleIds(source->Styles()) {}

    IdSet Properties() const override { return propertyIds; }
    IdSet Styles() const override { return styleIds; }

private:
    IdSet propertyIds;
    IdSet styleIds;
};

// Stops at ContainerSnapshot, so it carries no property or style ids of its own.
class STEPConsumerFileHelper final : public ContainerSnapshot<IFile> {
public:
    using ContainerSnapshot::ContainerSnapshot;
};

class STEPConsumerPartHelper final : public ComponentSnapshot<IPart> {
public:
    using ComponentSnapshot::ComponentSnapshot;
};

// Adds two lists of overrides, each entry pairing a path of ids with the style ids or the
// visibility that it sets.
class STEPConsumerAssemblyHelper final : public ComponentSnapshot<IAssembly> {
public:
    STEPConsumerAssemblyHelper(const IAssembly* source, const IdSet& supportedExtensions);

    // The bound for the index of OverridingStyle, which doesn't check it.
    std::size_t NumberOfOverridingStyle() const override { return styleOverrides.size(); }
    void OverridingStyle(std::size_t index, IdSet& path, IdSet& styles) const override;
    std::size_t NumberOfOverridingVisibility() const override { return visibilityOverrides.size(); }
    void OverridingVisibility(std::size_t index, IdSet& path, bool& visible) const override;

private:
    struct StyleOverride {
        IdSet path;
        IdSet styleIds;
    };
    struct VisibilityOverride {
        IdSet path;
        // Stands if the source leaves its output argument alone.
        bool visible = true;
    };

    std::vector<StyleOverride> styleOverrides;
    std::vector<VisibilityOverride> visibilityOverrides;
};

// An instance is not treated as a container: it has units and a product shape, but no extension
// data, file properties or view ids.
class STEPConsumerInstanecHelper final : public WithUnits<ObjectSnapshot<IInstance>>, public STEPProductShape {
public:
    explicit STEPConsumerInstanecHelper(const IInstance* source);

    corvane::InstanceChildId InstanceChildId() const override { return childId; }
    /// Never null: the identity when the source has no transformation.
    const Matrix3d* Transformation() const override { return &transformation; }
    bool IsVisible() const override { return visible; }
    IdSet Styles() const override { return styleIds; }
    IdSet Properties() const override { return propertyIds; }

private:
    corvane::InstanceChildId childId;
    // Keeps its default value when the source has no matrix, so Transformation() depends on that
    // default being the identity.
    Matrix3d transformation;
    // Has no default, so the constructor must set it.
    bool visible;
    IdSet styleIds;
    IdSet propertyIds;
};

}  // namespace corvane
