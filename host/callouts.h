#pragma once

#include <optional>
#include <utility>

#include "corvane/annotations.h"
#include "host/container.h"
#include "host/leaves.h"
#include "host/object.h"

namespace host {

/// Holds curves, points and meshes.
struct CalloutElement
    : WithChildren<WithUnits<Object<corvane::IAnnotationCalloutElement>>, corvane::AnnotationCalloutElementChildId> {
    /// Ids of render styles.
    IdSet styles;

    IdSet StyleIds() const override { return styles; }
};

struct Callout : WithChildren<WithVisibility<Object<corvane::IAnnotationCallout>>, corvane::AnnotationCalloutChildId> {
    std::optional<UTF8String> planeId;

    /// Adds the work plane, and makes it the one in which the callout lies.
    WorkPlane& AddPlane(WorkPlane plane = WorkPlane()) {
        WorkPlane& added = Add(std::move(plane));
        planeId = added.id;
        return added;
    }

    /// Adds an element that holds these curves, points and meshes.
    template <class... Leaves>
    CalloutElement& AddElement(Leaves... leaves) {
        CalloutElement& element = Add(CalloutElement());
        (element.Add(std::move(leaves)), ...);
        return element;
    }

    IsValueSpecifiedEnum AnnotationPlaneId(UTF8String& out) const override { return Answer(planeId, out); }
};

}  // namespace host
