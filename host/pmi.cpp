/*
 * Marks geometry as a PMI target and sets a component's standards, both through the object's
 * extension data.
 */
#include "host/pmi.h"

namespace host {

pmi::PathWithSubEntId Target(ObjectFields& geometry, const UTF8String& subEntityId, IdSet instances) {
    if (subEntityId.IsEmpty()) {
        geometry.Attach(pmi::TargetedObjectExtensionData());
    } else {
        // Adds to the sub-entities that earlier calls left, where Attach would replace them.
        geometry.Extension<pmi::PMITargetExtensionData>().AddSubEntity(subEntityId);
    }
    // The geometry needs its id by now, so add it to the model first.
    instances.Add(geometry.id);
    return {std::move(instances), subEntityId};
}

void SetStandards(ObjectFields& component,
                  std::vector<pmi::DimensioningStandardExtensionData::StandardTypeEnum> standards) {
    component.Attach(pmi::DimensioningStandardExtensionData(std::move(standards)));
}

}  // namespace host
