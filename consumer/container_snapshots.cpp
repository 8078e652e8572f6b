/*
 * Fills snapshots of extension data, assemblies and instances by reading the source once, in their
 * constructors. The overrides and instance data can then be answered from the copies, without
 * going back to the source.
 */
#include "consumer/container_snapshots.h"

#include <utility>

namespace corvane {

STEPExtensionDataHelper::STEPExtensionDataHelper(const IObject* source, const IdSet& supportedExtensions) {
    for (const UTF8String& typeId : supportedExtensions) {
        // A fresh object for each type, since the previous one was moved from and nothing of it
        // may carry over.
        ExtensionDataContent content;
        if (!IsSpecified(source->ExtensionDataByTypeId(typeId, content))) continue;
        // Filed under the id asked for: a host may leave the content's own id empty, or write another.
        content.typeId = typeId;
        provider.AddExtensionData(std::move(content));
    }
}

STEPConsumerAssemblyHelper::STEPConsumerAssemblyHelper(const IAssembly* source, const IdSet& supportedExtensions)
    : ComponentSnapshot(source, supportedExtensions),
      styleOverrides(source->NumberOfOverridingStyle()),
      visibilityOverrides(source->NumberOfOverridingVisibility()) {
    // The vectors already have their final size, so the source writes straight into the elements.
    for (std::size_t i = 0; i < styleOverrides.size(); ++i) {
        source->OverridingStyle(i, styleOverrides[i].path, styleOverrides[i].styleIds);
    }
    for (std::size_t i = 0; i < visibilityOverrides.size(); ++i) {
        source->OverridingVisibility(i, visibilityOverrides[i].path, visibilityOverrides[i].visible);
    }
}

// The index isn't checked: it must be below NumberOfOverridingStyle().
void STEPConsumerAssemblyHelper::OverridingStyle(std::size_t index, IdSet& path, IdSet& styles) const {
    path = styleOverrides[index].path;
    styles = styleOverrides[index].styleIds;
}

void STEPConsumerAssemblyHelper::OverridingVisibility(std::size_t index, IdSet& path, bool& visible) const {
    path = visibilityOverrides[index].path;
    visible = visibilityOverrides[index].visible;
}

STEPConsumerInstanecHelper::STEPConsumerInstanecHelper(const IInstance* source)
    : WithUnits(source, *source),
      childId(source->InstanceChildId()),
      visible(source->IsVisible()),
      styleIds(source->Styles()),
      propertyIds(source->Properties()) {
    // Copies the matrix itself, as the pointer leads into the source.
    if (const Matrix3d* matrix = source->Transformation()) transformation = *matrix;
}

}  // namespace corvane
