#pragma once

#include <string_view>

#include "corvane/pmi_cache.h"

namespace corvane {

/// The word for the kind of PMI that a holder carries, by which viewers sort its graphics; empty when there is none.
/// Datums go before dimensions, those before tolerances, and those before notes; within one of these the last counts.
std::string_view GetPMITypeName(const PMI3DAExtensionData::SemanticExtensionData& holder,
                                const PMI3DAExtensionData::SemanticExtensionDataCache& cache);

}  // namespace corvane
