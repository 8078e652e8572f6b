#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "corvane/export.h"
#include "corvane/ids.h"
#include "corvane/strings.h"

namespace corvane {

struct InstanceInfo {
    UTF8String childId;
    bool visible = true;
};

/// What is known of an assembly's tree and of what is hidden in it. A later entry for a key replaces an earlier one.
class CORVANE_API HierarchyAndVisibilityInfos {
public:
    void SetPathToOverrideVisibility(const IdSet& path, bool visible);
    void SetGSIdToVisibility(const UTF8String& setId, bool visible);
    void SetCompIdToCompIsAssembly(const UTF8String& componentId, bool isAssembly);
    void SetInsIdToInsInfo(const UTF8String& instanceId, const InstanceInfo& info);
    void SetInvisibleGeometry(const UTF8String& geometryId);

private:
    friend class NetAttributeUtil;

    bool IsVisibleByItself(const UTF8String& id) const;

    std::unordered_map<IdSet, bool> overrides;
    std::unordered_map<UTF8String, bool> setIsVisible;
    std::unordered_map<UTF8String, bool> componentIsAssembly;
    std::unordered_map<UTF8String, InstanceInfo> instances;
    std::unordered_set<UTF8String> invisibleGeometry;
};

class CORVANE_API NetAttributeUtil {
public:
    /// Whether the occurrence at the end of `path` is seen: it is when it and every occurrence above it are visible.
    /// With `applyOverrides`, an override decides for the occurrence that it names, in place of the instance, set or
    /// geometry itself. An id that `infos` doesn't know counts as visible.
    static bool ComputeNetVisibility(const IdSet& path, const HierarchyAndVisibilityInfos& infos, bool applyOverrides);
};

}  // namespace corvane
