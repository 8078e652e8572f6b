#include "tests/support/decimal_comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {
namespace {

/// A named `std::locale` would do, but MinGW has none.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

bool SetGermanCLocale() {
#ifdef _WIN32
    return std::setlocale(LC_ALL, "German_Germany") != nullptr;
#else
    setenv("LOCPATH", CORVANE_BUILD_FOLDER "/locales", 1);
    const bool found = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return found;
#endif
}

}  // namespace

DecimalCommaLocale::DecimalCommaLocale() {
    if (!SetGermanCLocale()) throw std::runtime_error("there is no German locale");
    std::locale::global(std::locale(previous, new GermanPunctuation));
}

// Setting a named C++ locale, as the classic one is, sets the C library's too.
DecimalCommaLocale::~DecimalCommaLocale() {
    std::locale::global(previous);
}

}  // namespace support
