#pragma once

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "corvane/pmi_base.h"
#include "corvane/pmi_measures.h"

namespace corvane::PMI3DAExtensionData {

/// Names geometry: the ids of the instances down to an object, that object's id, and one of its sub-entities or none.
/// With neither a path nor a sub-entity it stands for the whole part.
class PathWithSubEntId {
public:
    PathWithSubEntId() = default;
    PathWithSubEntId(IdSet path, UTF8String subEntId) : path(std::move(path)), subEntId(std::move(subEntId)) {}

    const IdSet& Path() const { return path; }
    const UTF8String& SubEntId() const { return subEntId; }

    bool operator==(const PathWithSubEntId&) const = default;
    bool operator<(const PathWithSubEntId& other) const {
        return std::tie(path, subEntId) < std::tie(other.path, other.subEntId);
    }

private:
    IdSet path;
    UTF8String subEntId;
};

/// The portion of a shape that PMI refers to.
class CORVANE_API ShapeAspect : public PMIBase {
public:
    explicit ShapeAspect(UTF8String id, std::vector<PathWithSubEntId> items = {})
        : PMIBase(std::move(id)), items(std::move(items)) {}

    std::size_t CountItems() const { return items.size(); }
    const PathWithSubEntId& ItemAt(std::size_t index) const { return items.at(index); }

    void AddItem(PathWithSubEntId item) { items.push_back(std::move(item)); }

private:
    std::vector<PathWithSubEntId> items;
};

class CORVANE_API SymmetricShapeAspect : public ShapeAspect {
public:
    using ShapeAspect::ShapeAspect;
};

/// A shape aspect of a component, as it occurs in an assembly.
class CORVANE_API ComponentPathShapeAspect : public ShapeAspect {
public:
    ComponentPathShapeAspect(UTF8String id, IdSet location, UTF8String componentId)
        : ShapeAspect(std::move(id)), location(std::move(location)), componentId(std::move(componentId)) {}

    /// The instance ids from the root down to the component.
    const IdSet& Location() const { return location; }
    /// The PMI id of the component's shape aspect.
    const UTF8String& ComponentId() const { return componentId; }

private:
    IdSet location;
    UTF8String componentId;
};

/// A shape aspect made of others.
class CORVANE_API CompositeShapeAspect : public ShapeAspect {
public:
    explicit CompositeShapeAspect(UTF8String id, PMIIdSet componentIds = {})
        : ShapeAspect(std::move(id)), componentIds(std::move(componentIds)) {}

    const PMIIdSet& ComponentIds() const { return componentIds; }

    void AddComponentId(const UTF8String& componentId) { componentIds.Add(componentId); }

private:
    PMIIdSet componentIds;
};

class CORVANE_API AllAroundShapeAspect : public CompositeShapeAspect {
public:
    using CompositeShapeAspect::CompositeShapeAspect;
};

class CORVANE_API BetweenShapeAspect : public CompositeShapeAspect {
public:
    using CompositeShapeAspect::CompositeShapeAspect;
};

/// The base is virtual here and in `DatumFeature`, so that one object can be both.
class CORVANE_API CompositeGroupShapeAspect : public virtual CompositeShapeAspect {
public:
    explicit CompositeGroupShapeAspect(UTF8String id, PMIIdSet componentIds = {})
        : CompositeShapeAspect(std::move(id), std::move(componentIds)) {}
};

/// A shape aspect constructed from another one.
class CORVANE_API DerivedShapeAspect : public ShapeAspect {
public:
    DerivedShapeAspect(UTF8String id, UTF8String relatedId)
        : ShapeAspect(std::move(id)), relatedId(std::move(relatedId)) {}

    const UTF8String& RelatedId() const { return relatedId; }

private:
    UTF8String relatedId;
};

class CORVANE_API Apex : public DerivedShapeAspect {
public:
    using DerivedShapeAspect::DerivedShapeAspect;
};

class CORVANE_API CentreOfSymmetry : public DerivedShapeAspect {
public:
    using DerivedShapeAspect::DerivedShapeAspect;
};

class CORVANE_API GeometricAlignment : public DerivedShapeAspect {
public:
    using DerivedShapeAspect::DerivedShapeAspect;
};

class CORVANE_API GeometricContact : public DerivedShapeAspect {
public:
    using DerivedShapeAspect::DerivedShapeAspect;
};

class CORVANE_API PerpendicularTo : public DerivedShapeAspect {
public:
    using DerivedShapeAspect::DerivedShapeAspect;
};

class CORVANE_API SpatialExtension : public DerivedShapeAspect {
public:
    using DerivedShapeAspect::DerivedShapeAspect;
};

class CORVANE_API Tangent : public DerivedShapeAspect {
public:
    using DerivedShapeAspect::DerivedShapeAspect;
};

class CORVANE_API ParallelOffset : public DerivedShapeAspect {
public:
    ParallelOffset(UTF8String id, UTF8String relatedId, Measure offset)
        : DerivedShapeAspect(std::move(id), std::move(relatedId)), offset(std::move(offset)) {}

    const Measure& Offset() const { return offset; }

private:
    Measure offset;
};

}  // namespace corvane::PMI3DAExtensionData
