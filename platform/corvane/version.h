#pragma once

#include "corvane/export.h"
#include "corvane/strings.h"

/// Names the framework library that is loaded, which may be newer than the one that a plug-in was built against.
namespace corvane::Version {

CORVANE_API UTF8String ProductName();
CORVANE_API UTF8String BuildId();

}  // namespace corvane::Version
