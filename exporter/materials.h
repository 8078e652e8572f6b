#pragma once

#include "corvane/object.h"
#include "exporter/product_shape_data.h"

namespace corvane {

/// Writes the name and the density of a part's material, if it has one, as two properties of its product. For a
/// material without a density, or with one that is no positive number, the second has no value. Answers a warning
/// for the host when the data can't be read (and nothing is written) or the density was left out; else empty.
UTF8String ExportPhysicalMaterial(const IObject& part, const ProductEntities& product);

}  // namespace corvane
