/*
 * Answers the library's product name and build number as fixed texts.
 */
#include "corvane/version.h"

namespace corvane::Version {

UTF8String ProductName() {
    return "Corvane";
}

UTF8String BuildId() {
    return "1.0.0";
}

}  // namespace corvane::Version
