#pragma once

#include "corvane/pmi_extension_data.h"
#include "step/schema.h"

namespace corvane {

/// Declares that a product's PMI follows a standard. An unknown code stands for ASME Y14.5-2009.
void ExportDimensioningStandard(PMI3DAExtensionData::DimensioningStandardExtensionData::StandardTypeEnum standard,
                                stp_product_definition definition);

}  // namespace corvane
