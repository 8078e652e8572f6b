#pragma once

#include <filesystem>
#include <string_view>

// Each function answers a path that belongs to the running test: its suite, its name, then `suffix` (UTF-8, as in
// ".stp" or "-ap203.stpz"). The folder exists. A file from an earlier run is removed when a test first asks for its
// path, so it can't pass for a new one.
namespace support {

/// In <build>/step-out, whose files CI holds against the schemas.
std::filesystem::path OutputPath(std::string_view suffix = ".stp");

/// In <build>/step-out-faulty, for files made from faulty input: they may lack data, but must be well formed.
std::filesystem::path FaultyOutputPath(std::string_view suffix = ".stp");

/// In <build>/scratch, which nothing checks.
std::filesystem::path ScratchPath(std::string_view suffix = ".stp");

}  // namespace support
