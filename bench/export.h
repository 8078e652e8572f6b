#pragma once

#include <filesystem>

#include "bench/measure.h"
#include "host/model.h"
#include "step_consumer_options.h"

namespace bench {

/// Streams the model through the plug-in into the file, and measures that alone. Throws std::runtime_error when the
/// plug-in reports a problem of any kind, since a benchmark of a faulty export would measure the wrong thing.
Cost Export(const host::Model& model, corvane::STEPConsumerOptions::ApplicationProtocalEnum protocol,
            const std::filesystem::path& path);

}  // namespace bench
