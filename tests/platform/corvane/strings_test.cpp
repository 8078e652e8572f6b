/*
 * Checks the conversions between UTF-8 and UTF-16, including malformed input, and the small string
 * helpers: lower case, file names, splitting, integers and unique names.
 */
#include "corvane/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "corvane/string_util.h"
#include "corvane/unique_name.h"

namespace corvane {
namespace {

using testing::ElementsAre;

// The characters are the first and last of each encoded length, plus U+D7FF and U+E000 on either
// side of the surrogates. Both directions are checked against the same pair of strings.
TEST(Strings, ConvertAtTheEdgesOfEachEncodedLength) {
    const UTF8String utf8 =
        "\x7F"
        "\xC2\x80"
        "\xDF\xBF"
        "\xE0\xA0\x80"
        "\xED\x9F\xBF"
        "\xEE\x80\x80"
        "\xEF\xBF\xBF"
        "\xF0\x90\x80\x80"
        "\xF4\x8F\xBF\xBF";
    const UTF16String utf16 = u"\x7F\x80\x7FF\x800\xD7FF\xE000\xFFFF\xD800\xDC00\xDBFF\xDFFF";
    EXPECT_EQ(utf8.ToUTF16().Str(), utf16.Str());
    EXPECT_EQ(utf16.ToUTF8().Str(), utf8.Str());
}

TEST(Strings, ReplaceIllFormedUtf8AndKeepWhatFollows) {
    // A sequence that starts well and breaks off gives one replacement: E2 82 becomes a single
    // U+FFFD. Where the second byte can't follow the first, each byte gets its own, so E0 9F BF
    // becomes three. The z isn't a hex digit, so it ends the escape before it.
    const std::pair<UTF8String, UTF16String> cases[] = {
        {"\x80z", u"\uFFFDz"},                              // no lead byte
        {"\xE2\x82z", u"\uFFFDz"},                          // broken off
        {"z\xF0\x9F\x98", u"z\uFFFD"},                      // cut by the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},            // overlong
        {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text.ToUTF16().Str(), expected.Str());
}

TEST(Strings, ReplaceUnpairedSurrogates) {
    // Only the D83D directly before a DE00 makes a pair, U+1F600. The other two high surrogates
    // before it and the two stray low ones become one U+FFFD each, as does the D83D at the end.
    EXPECT_EQ(UTF16String(u"\xD83Dz\xDE00\xDE00\xD83D\xD83D\xDE00\xD83D").ToUTF8().Str(),
              "\uFFFDz\uFFFD\uFFFD\uFFFD\U0001F600\uFFFD");
}

TEST(Strings, LowerAsciiAlone) {
    // @ and [ are the neighbours of A and Z in ASCII, so they catch a range that is one too wide.
    // The letter outside ASCII stays as it is.
    EXPECT_EQ(UTF8String("@AZ[ \u00C4").ToLower().Str(), "@az[ \u00C4");
}

TEST(StringUtil, ExtractsTheFileName) {
    EXPECT_EQ(StringUtil::ExtractFileName(u"/a/b.c/part.stp").Str(), u"part.stp");
    EXPECT_EQ(StringUtil::ExtractFileName(u"part.stp").Str(), u"part.stp");
    EXPECT_EQ(StringUtil::ExtractFileName(u"a/").Str(), u"");
#ifdef _WIN32
    EXPECT_EQ(StringUtil::ExtractFileName(u"C:/a\\part.stp").Str(), u"part.stp");
#else
    // Outside Windows a backslash is an ordinary character in a file name, so nothing is cut off.
    EXPECT_EQ(StringUtil::ExtractFileName(u"a\\part.stp").Str(), u"a\\part.stp");
#endif
}

TEST(StringUtil, SplitKeepsEmptyPieces) {
    EXPECT_THAT(StringUtil::Split("kg/m^3", '/'), ElementsAre("kg", "m^3"));
    // Three separators always give four pieces, even where they are empty; an empty text gives one
    // empty piece.
    EXPECT_THAT(StringUtil::Split("/a//", '/'), ElementsAre("", "a", "", ""));
    EXPECT_THAT(StringUtil::Split("", '/'), ElementsAre(""));
}

TEST(StringUtil, ToIntTakesWholeIntegersAlone) {
    EXPECT_EQ(StringUtil::ToInt("012"), 12);
    EXPECT_EQ(StringUtil::ToInt("+3"), 3);
    EXPECT_EQ(StringUtil::ToInt("-3"), -3);
    // The last entry is one more than a 32-bit int can hold, and it is refused rather than
    // wrapped.
    for (const char* text : {"", "+", "+-3", " 3", "3 ", "1.2", "x.2", "0x10", "2147483648"}) {
        EXPECT_EQ(StringUtil::ToInt(text), std::nullopt) << text;
    }
}

TEST(UniqueName, NeverAnswersANameTwice) {
    // The steps share one UniqueName, so their order matters. The third finds Pin taken and gets
    // Pin_1; the fourth skips Pin_2, which was handed out as a name of its own, and gets Pin_3.
    // Asking for Pin_1 then needs a second suffix.
    const std::pair<const char*, const char*> steps[] = {
        {"Pin", "Pin"},       {"Pin_2", "Pin_2"}, {"Pin", "Pin_1"}, {"Pin", "Pin_3"},
        {"Pin_1", "Pin_1_1"}, {"", ""},           {"", "_1"},
    };
    UniqueName names("_");
    for (const auto& [name, expected] : steps) EXPECT_EQ(names.MakeUniqueName(name).Str(), expected);
}

}  // namespace
}  // namespace corvane
