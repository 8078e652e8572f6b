#pragma once

#include <string>
#include <string_view>

namespace support {

/// The contents of a ZIP archive's only entry. Throws `std::runtime_error` unless that entry is deflated, has the
/// given name, and agrees with the archive's directory. Archives past 4 GiB are not read.
std::string UnzipOnlyEntry(std::string_view archive, std::string_view name);

}  // namespace support
