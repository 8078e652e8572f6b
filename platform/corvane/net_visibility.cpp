#include "corvane/net_visibility.h"

namespace corvane {

void HierarchyAndVisibilityInfos::SetPathToOverrideVisibility(const IdSet& path, bool visible) {
    overrides[path] = visible;
}

void HierarchyAndVisibilityInfos::SetGSIdToVisibility(const UTF8String& setId, bool visible) {
    setIsVisible[setId] = visible;
}

void HierarchyAndVisibilityInfos::SetCompIdToCompIsAssembly(const UTF8String& componentId, bool isAssembly) {
    componentIsAssembly[componentId] = isAssembly;
}

void HierarchyAndVisibilityInfos::SetInsIdToInsInfo(const UTF8String& instanceId, const InstanceInfo& info) {
    instances[instanceId] = info;
}

void HierarchyAndVisibilityInfos::SetInvisibleGeometry(const UTF8String& geometryId) {
    invisibleGeometry.insert(geometryId);
}

bool HierarchyAndVisibilityInfos::IsVisibleByItself(const UTF8String& id) const {
    if (const auto instance = instances.find(id); instance != instances.end()) return instance->second.visible;
    if (const auto set = setIsVisible.find(id); set != setIsVisible.end()) return set->second;
    return !invisibleGeometry.contains(id);
}

bool NetAttributeUtil::ComputeNetVisibility(const IdSet& path, const HierarchyAndVisibilityInfos& infos,
                                            bool applyOverrides) {
    IdSet occurrence;
    for (const UTF8String& id : path) {
        occurrence.Add(id);
        const auto entry = applyOverrides ? infos.overrides.find(occurrence) : infos.overrides.end();
        const bool visible = entry != infos.overrides.end() ? entry->second : infos.IsVisibleByItself(id);
        if (!visible) return false;
    }
    return true;
}

}  // namespace corvane
