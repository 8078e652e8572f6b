/*
 * Turns the name of the running test into a file path below the build folder. The public functions
 * differ only in the subfolder that they pass to PathIn, which does the rest. They work only while
 * a test runs.
 */
#include "tests/support/output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace support {
namespace {

std::filesystem::path FromUtf8(std::string_view text) {
    // Marks the text as UTF-8, since a path made from plain chars is read in the system's code
    // page on Windows.
    return std::u8string(text.begin(), text.end());
}

std::string RunningTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test) throw std::logic_error("an output path needs a running test");
    // The suite "Rows/UnformedPMI", for example, comes out as "Rows-UnformedPMI".
    std::string name = std::string(test->test_suite_name()) + '.' + test->name();
    // The slash of a parameterised test is the only character in a name that doesn't suit a file.
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

std::filesystem::path PathIn(const char* folderName, std::string_view suffix) {
    static std::set<std::filesystem::path> handedOut;
    const std::filesystem::path folder = FromUtf8(CORVANE_BUILD_FOLDER) / folderName;
    std::filesystem::create_directories(folder);
    std::filesystem::path path = folder / FromUtf8(RunningTestName().append(suffix));
    // The insertion succeeds only once for a path, so asking again keeps what this run has
    // written.
    if (handedOut.insert(path).second) std::filesystem::remove_all(path);
    return path;
}

}  // namespace

std::filesystem::path OutputPath(std::string_view suffix) {
    return PathIn("step-out", suffix);
}

std::filesystem::path FaultyOutputPath(std::string_view suffix) {
    return PathIn("step-out-faulty", suffix);
}

std::filesystem::path ScratchPath(std::string_view suffix) {
    return PathIn("scratch", suffix);
}

}  // namespace support
