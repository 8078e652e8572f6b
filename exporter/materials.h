#pragma once

#include "corvane/object.h"
#include "exporter/product_shape_data.h"

namespace corvane {

/// Writes the name and the density of a part's material, if it has one, as two properties of its product. For a
/// material without a density, the second has no value.
void ExportPhysicalMaterial(const IObject& part, const ProductEntities& product);

}  // namespace corvane
