#pragma once

#include <memory>

#include "corvane/topology.h"
#include "host/object.h"
#include "host/topology.h"

namespace host {

/// A B-rep body, a solid unless its type is changed.
class Body : public Geometry<corvane::IBrep> {
public:
    /// Shared with the body's copies, so that many bodies of one shape cost little. May be null.
    std::shared_ptr<Topology> topology = std::make_shared<Topology>();
    corvane::BodyTypeEnum type = corvane::BodyTypeEnum::kSolid;
    corvane::SecondaryBodyTypeEnum secondaryType = corvane::SecondaryBodyTypeEnum::kNone;
    corvane::SubEntityToStylesMap subEntityStyles;
    corvane::SubEntityToPersistentIdsMap subEntityPersistentIds;

    const corvane::IBodyData* BodyData() const override { return topology.get(); }
    corvane::BodyTypeEnum BodyType() const override { return type; }
    corvane::SecondaryBodyTypeEnum SecondaryBodyType() const override { return secondaryType; }
    const corvane::SubEntityToStylesMap* StylesMap() const override {
        return subEntityStyles.IsEmpty() ? nullptr : &subEntityStyles;
    }
    const corvane::SubEntityToPersistentIdsMap* PersistentIdsMap() const override {
        return subEntityPersistentIds.IsEmpty() ? nullptr : &subEntityPersistentIds;
    }
};

}  // namespace host
