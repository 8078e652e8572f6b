#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "corvane/pmi_extension_data.h"
#include "corvane/pmi_shape_aspects.h"
#include "host/object.h"

namespace host {

namespace pmi = corvane::PMI3DAExtensionData;

/// Makes the holder carry a semantic PMI object. The holder is a body, a curve, a component, or the callout that
/// draws the PMI. The reference stays valid for as long as the holder lives.
template <std::derived_from<pmi::PMIBase> T>
T& AddPMI(ObjectFields& holder, T object) {
    return holder.Extension<pmi::SemanticExtensionData>().Add(std::move(object));
}

/// Marks a body or a curve as a target of PMI, as a whole or in one sub-entity, and answers the item by which a shape
/// aspect names it. `instances` is the path to the component that holds the geometry, for PMI of an assembly.
///
///     AddPMI(plate, pmi::ShapeAspect("top", {Target(body, topFaceId)}));
pmi::PathWithSubEntId Target(ObjectFields& geometry, const UTF8String& subEntityId = {}, IdSet instances = {});

/// Says which standards a component's PMI follows.
void SetStandards(ObjectFields& component,
                  std::vector<pmi::DimensioningStandardExtensionData::StandardTypeEnum> standards);

}  // namespace host
