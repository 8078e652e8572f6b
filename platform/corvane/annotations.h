#pragma once

#include <cstddef>

#include "corvane/object.h"

namespace corvane {

/// The drawing of one annotation: a container of a work plane and of elements, which are its children.
class CORVANE_API IAnnotationCallout : public IObject, public IVisible {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::size_t CountChildren() const = 0;
    virtual AnnotationCalloutChildId ChildAt(std::size_t index) const = 0;

    /// The id of the work plane in which the callout lies.
    virtual IsValueSpecifiedEnum AnnotationPlaneId(UTF8String& /*id*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
};

/// A piece of a callout that is drawn in one style: a container of curves, points and polygon meshes.
class CORVANE_API IAnnotationCalloutElement : public IObject, public IUnit {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::size_t CountChildren() const = 0;
    virtual AnnotationCalloutElementChildId ChildAt(std::size_t index) const = 0;

    /// Ids of the element's render styles.
    virtual IdSet StyleIds() const { return {}; }
};

}  // namespace corvane
