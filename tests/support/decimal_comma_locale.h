#pragma once

#include <locale>

namespace support {

/// While it lives, the process has a German locale: the C library writes 0,5 and new streams write 1.000,5.
/// Throws `std::runtime_error` where there is no such locale; on Debian the build makes one from the package `locales`.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

private:
    std::locale previous;
};

}  // namespace support
