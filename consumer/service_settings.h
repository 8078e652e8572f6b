#pragma once

#include "corvane/ids.h"
#include "corvane/settings.h"
#include "step_consumer_options.h"

namespace corvane {

/// What the host must do to a model so that STEP can express it, with the choices that the options make.
EditableModelingServiceSettings MakeServiceSettings(const STEPConsumerOptions& options);

/// The type ids of the extension data that an export reads: semantic PMI if it is wanted, then physical materials.
IdSet SupportedExtensionIds(const STEPConsumerOptions& options);

}  // namespace corvane
