#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "corvane/ids.h"
#include "corvane/transform.h"
#include "exporter/item_index.h"
#include "exporter/occurrence_record.h"
#include "step/schema.h"

namespace corvane {

class STEPExporter;
class STEPProductShapeData;

enum class ViewOverrideKind { kAnnotations = 1, kGeometry = 2, kComponents = 3, kOccurrence = 4 };

/// Things of one kind that a saved view shows with the same styles and transform.
struct STEPViewOverride {
    bool Matches(const Matrix3d& other) const;

    ViewOverrideKind kind;
    IdSet styleIds = {};
    /// In the unit of the view's component.
    Matrix3d transform = {};
    /// The annotations or the geometry.
    ItemList items = {};
    /// The components' main representations.
    std::vector<stp_representation> representations = {};
    /// Of the occurrence; empty when its path leads nowhere.
    OccurrenceRecords occurrenceRecords = {};
};

/// A view's overrides, in the order in which they were made.
class STEPViewOverrides {
public:
    /// The first shared override of this kind, with these styles and nearly this transform; a new one if there is
    /// none. The reference holds until the next override is added.
    STEPViewOverride& Shared(ViewOverrideKind kind, const IdSet& styleIds, const Matrix3d& transform);
    void AddUnshared(STEPViewOverride content) { overrides.push_back(std::move(content)); }

    std::span<const STEPViewOverride> All() const { return overrides; }

private:
    /// Places in `overrides`, by a number that is nearly the same for transforms that are.
    using PlacesByTransform = std::multimap<double, std::size_t>;

    std::vector<STEPViewOverride> overrides;
    std::map<std::pair<ViewOverrideKind, IdSet>, PlacesByTransform> shared;
};

/// A saved view, from its component's end step until the file is written.
struct STEPViewData {
    UTF8String viewId;
    UTF8String viewName;
    /// The product of the component that has the view; never null.
    STEPProductShapeData* owner = nullptr;
    /// Never empty.
    std::vector<stp_camera_model_d3> cameraModels;
    STEPViewOverrides overrides;
    bool isActive = false;
};

/// Writes each view as a `draughting_model`. A component's first active view becomes its default one, and any further
/// one is reported. Must come before the products' representations are flushed.
void ExportViewPresentations(std::span<const STEPViewData> views, STEPExporter& exporter);

}  // namespace corvane
