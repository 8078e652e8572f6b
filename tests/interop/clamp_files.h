#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/output.h"

namespace interop {

/// Runs the example, and answers the folder of the running test into which it wrote. Throws when the example fails.
inline std::filesystem::path WriteClampFiles() {
    std::filesystem::path folder = support::ScratchPath("");
    const std::string command = "\"" CORVANE_CLAMP_PROGRAM "\" \"" + folder.string() + '"';
    if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
    return folder;
}

}  // namespace interop
