/*
 * Checks an output file against the real file system: paths beyond ASCII, paths that can't be
 * opened, and errors that show only on closing.
 */
#include "step/output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(OutputFile, WritesToAPathWithAnyLetters) {
    const std::string utf8Path = testing::TempDir() + "Gehäuse-部品.stp";
    RoseOutputFile file(utf8Path, "wb");
    EXPECT_TRUE(file.write("one,"));
    EXPECT_TRUE(file.write("two"));
    EXPECT_TRUE(file.close());
    // A write after closing fails, and the content read below shows that nothing of it arrived.
    EXPECT_FALSE(file.write("late"));

    // Going through `std::u8string` has the bytes read as UTF-8 on every platform; a plain string
    // would be taken in the native narrow encoding.
    const std::filesystem::path path(std::u8string(utf8Path.begin(), utf8Path.end()));
    std::string content;
    // Reading stops at white space, of which the content has none. The temporary stream closes
    // with this statement, before the file is removed.
    std::ifstream(path) >> content;
    EXPECT_EQ(content, "one,two");
    std::filesystem::remove(path);
}

TEST(OutputFile, FailsOnAPathThatCannotBeOpened) {
    // The second name has a null character inside. Passed on as a C string it would end there, and
    // "part.stp" would be opened instead.
    for (const std::string& name : {std::string("no-such-folder/part.stp"), std::string("part.stp") + '\0' + "x"}) {
        RoseOutputFile file(testing::TempDir() + name, "w");
        EXPECT_FALSE(file.is_open());
        EXPECT_FALSE(file.write("text"));
        EXPECT_FALSE(file.close());
    }
}

#ifdef __linux__
TEST(OutputFile, CloseReportsAFullDisk) {
    // The small write fails only when it is flushed, the large one at once.
    for (const std::size_t size : {1U, 1U << 20U}) {
        RoseOutputFile file("/dev/full", "w");
        ASSERT_TRUE(file.is_open());
        // The result is ignored because it depends on the size; `close` must report the failure in
        // both cases.
        file.write(std::string(size, 'x'));
        EXPECT_FALSE(file.close()) << size;
    }
}
#endif

}  // namespace
