/*
 * Tests the reader on short texts: finding instances, reading and expanding values, refusing wrong
 * queries and malformed input, opening an archive, and independence from the locale. Most tests
 * wrap their instances in a common header through `WithData`, or share the file that `Sample`
 * parses afresh at each call. Failures are matched by a part of their message, so rewording the
 * reader's errors can break tests here.
 */
#include "tests/support/step_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/decimal_comma_locale.h"
#include "tests/support/output.h"

namespace support {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

StepFile WithData(const std::string& data) {
    return StepFile::Parse(
        "ISO-10303-21;\nHEADER; /* a comment */ FILE_DESCRIPTION((''),'2;1');FILE_NAME('n');FILE_SCHEMA(('S'));"
        "ENDSEC;\r\nDATA;\n" +
        data + "\nENDSEC;\nEND-ISO-10303-21;\n");
}

// Has forward references (#1 to #2 and #4), an instance listed twice (#3 in #4), a complex
// instance that refers to itself (#5), and reals that need rounding or an exponent.
StepFile Sample() {
    return WithData(R"(
        #1=LINE('edge',#2,#4);
        #2=POINT('a',(1.,-2.5E-3,0.30000000000000004));
        #3=POINT('b',(-0.,6.1E-17,1.E22));
        #4=VECTOR('',(#3,#3),LENGTH(5.),(7,-8),$,*);
        #5=(ITEM('unit') SI(.MILLI.,#5));)");
}

// Matches a callable, not a value, so the expression under test has to be wrapped in a lambda.
auto FailsWith(const char* message) {
    return ThrowsMessage<std::runtime_error>(HasSubstr(message));
}

TEST(StepFileReader, FindsInstances) {
    const StepFile file = Sample();
    EXPECT_THAT(file.Header("FILE_SCHEMA")[0].Texts(), ElementsAre("S"));
    EXPECT_THAT(file.All("POINT"), ElementsAre(file.At(2), file.At(3)));
    EXPECT_EQ(file.Count("CIRCLE"), 0u);
    EXPECT_EQ(file.Named("POINT", "b").Number(), 3u);
    // The name is in the ITEM record while the type asked for is SI: any record of a complex
    // instance may supply either.
    EXPECT_EQ(file.Named("SI", "unit").Type(), "ITEM+SI");
    // #4 lists #3 twice but counts as one user.
    EXPECT_THAT(file.Users(file.At(3)), ElementsAre(file.One("VECTOR")));
    // #1 reaches #3 only through #4, and indirect users don't count.
    EXPECT_THAT(file.Users(file.At(3), "LINE"), ElementsAre());
    EXPECT_NE(file.At(2), file.At(3));
}

TEST(StepFileReader, ReadsValuesThroughReferencesAndTypes) {
    // The temporary file is gone after this line; `line` keeps the document alive.
    const Instance line = Sample().One("LINE");
    // 0.30000000000000004 is the double that 0.1 + 0.2 gives, so this comparison holds only if
    // reading is exact.
    EXPECT_THAT(line[1][1].Reals(), ElementsAre(1, -0.0025, 0.1 + 0.2));
    // Both members are #3, so they are equal in swapped order too.
    EXPECT_THAT(line[2][1].Items(), ElementsAre(line[2][1][1], line[2][1][0]));
    EXPECT_EQ(line[2][2].Type(), "LENGTH");
    EXPECT_EQ(line[2][2].Real(), 5);
    EXPECT_THAT(line[2][3].Integers(), ElementsAre(7, -8));
    EXPECT_TRUE(line[2][4].IsUnset());
    EXPECT_TRUE(line[2][5].IsDerived());
    EXPECT_EQ(Sample().One("SI").Record("SI")[0].Word(), "MILLI");
}

TEST(StepFileReader, DecodesTexts) {
    const StepFile file = WithData(R"(#1=A('it''s \\ /* \X2\000A00E46F22\X0\\X4\0001F600\X0\\X\FC');)");
    EXPECT_EQ(file.One("A")[0].Text(), "it's \\ /* \nä漢😀ü");
}

TEST(StepFileReader, Expands) {
    const StepFile file = Sample();
    EXPECT_EQ(file.At(1).Expand(0), "LINE('edge',POINT,VECTOR)");
    // The points under VECTOR are a second level of references, so at depth 1 they show as their
    // type.
    EXPECT_EQ(file.At(1).Expand(1),
              "LINE('edge',POINT('a',(1.,-0.0025,0.3)),VECTOR('',(POINT,POINT),LENGTH(5.),(7,-8),$,*))");
    // -0. and 6.1E-17 both print as `0.`, the latter being below 1e-12.
    EXPECT_EQ(file.At(4)[1].Expand(), "(POINT('b',(0.,0.,1.E+22)),POINT('b',(0.,0.,1.E+22)))");
    // #5 refers to itself, so the inner reference shows as its type instead of recursing.
    EXPECT_EQ(file.At(5).Expand(), "(ITEM('unit')SI(.MILLI.,ITEM+SI))");
}

TEST(StepFileReader, RefusesAWrongAccess) {
    const StepFile file = Sample();
    EXPECT_THAT([&] { file.One("POINT"); }, FailsWith("expected one POINT, but found 2"));
    EXPECT_THAT([&] { file.Named("POINT", "c"); }, FailsWith("named 'c', but found 0"));
    // LINE has three attributes, so the last valid index is 2.
    EXPECT_THAT([&] { file.At(1)[3]; }, FailsWith("[3], but found LINE('edge',POINT,VECTOR) in #1"));
    EXPECT_THAT([&] { file.At(4)[3].Reals(); }, FailsWith("expected a real, but found 7 in #4"));
    EXPECT_THAT([&] { file.At(5)[0]; }, FailsWith("a single record"));
    // A second `Sample()` has the same text but its own document, so its #2 is foreign to `file`.
    EXPECT_THAT([&] { file.Users(Sample().At(2)); }, FailsWith("an instance of this file"));
}

TEST(StepFileReader, RefusesMalformedText) {
    // Each text is paired with a part of the message it must cause. In `1E5` the number ends after
    // the 1, as a real needs its point, so a ")" is expected next. The last text closes the file
    // early, which leaves the ending that `WithData` adds as surplus.
    const std::pair<const char*, const char*> cases[] = {
        {"#1=A(#2);", "#1 refers to #2"},
        {"#1=A();#1=B();", "defined twice"},
        {"#0=A();", "above 0"},
        {"#1=A(1,);", "line 4: expected a value"},
        {"#1=A(1E5);", "expected \")\""},
        {"#1=A(1.e5);", "expected \")\""},
        {"#1=A(.5);", "a keyword"},
        {"#1=A(1.E999);", "in range"},
        {"#1=A(nan);", "a value"},
        {"#1=A(B(1,2));", "exactly one value"},
        {"#1=(B()A());", "alphabetical"},
        {"#1=A('ä');", "printable ASCII"},
        {"#1=A('a\nb');", "printable ASCII"},
        {R"(#1=A('a\b');)", "an escape"},
        {R"(#1=A('\X2\00e4\X0\');)", "hexadecimal"},
        {R"(#1=A('\X2\D83DDE00\X0\');)", "scalar value"},
        {"ENDSEC;END-ISO-10303-21;", "the end of the file"},
    };
    for (const auto& test : cases) EXPECT_THAT([&] { WithData(test.first); }, FailsWith(test.second)) << test.first;
}

TEST(StepFileReader, ReadsAnArchiveAndRefusesADamagedOne) {
    // Made by Python's zipfile. The one instance is #1=A(7).
    std::string archive(
        "\x50\x4b\x03\x04\x14\x00\x00\x00\x08\x00\x00\x00\x21\x00\xf3\x42\xfc\x3b\x51\x00\x00\x00\x6d\x00\x00\x00\x0d"
        "\x00\x00\x00\x49\x53\x4f\x2d\x31\x30\x33\x30\x33\x2e\x70\x32\x31\xf3\x0c\xf6\xd7\x35\x34\x30\x36\x30\xd6\x35"
        "\x32\xb4\xf6\x70\x75\x74\x71\x0d\xb2\x76\xf3\xf4\x71\x8d\x77\x71\x0d\x76\x0e\xf2\x0c\x08\xf1\xf4\xf7\xd3\xd0"
        "\x84\x08\xf9\x39\xfa\xba\xc2\xd8\xc1\xce\x1e\xae\xbe\x8e\x40\x9e\xab\x9f\x4b\xb0\xab\xb3\xb5\x8b\x63\x88\xa3"
        "\xb5\xb2\xa1\xad\xa3\x86\x39\x5c\x0c\x48\xe9\x7a\x22\x9b\x0f\x00\x50\x4b\x01\x02\x14\x03\x14\x00\x00\x00\x08"
        "\x00\x00\x00\x21\x00\xf3\x42\xfc\x3b\x51\x00\x00\x00\x6d\x00\x00\x00\x0d\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x80\x01\x00\x00\x00\x00\x49\x53\x4f\x2d\x31\x30\x33\x30\x33\x2e\x70\x32\x31\x50\x4b\x05\x06\x00\x00"
        "\x00\x00\x01\x00\x01\x00\x3b\x00\x00\x00\x7c\x00\x00\x00\x00\x00"sv);
    // Captures by reference, so each call writes the archive as it is then, with any damage done
    // since. The temporary stream closes at the end of its statement, before the file is read.
    const auto read = [&] {
        std::ofstream(ScratchPath(), std::ios::binary) << archive;
        return StepFile(ScratchPath());
    };
    EXPECT_TRUE(read().IsZipped());
    EXPECT_EQ(read().One("A")[0].Integer(), 7);

    // In a zip's central directory record, which starts with "PK\1\2", the CRC-32 is at byte 16.
    constexpr std::size_t kChecksumOffset = 16;
    archive[archive.find("PK\1\2") + kChecksumOffset] ^= 1;
    EXPECT_THAT(read, FailsWith("checksum"));
    // Cuts the end record short. The checksum is still wrong, yet the missing record is what gets
    // reported.
    archive.pop_back();
    EXPECT_THAT(read, FailsWith("a record is missing"));
}

TEST(StepFileReader, IgnoresTheLocale) {
    // `snprintf` follows the C locale and a new stream the global C++ one, so this shows both.
    const auto printed = [] {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%.1f ", 0.5);
        return (std::ostringstream() << buffer << 1000.5).str();
    };
    {
        const DecimalCommaLocale locale;
        // Proves that the locale is in force; otherwise the next check could pass without testing
        // anything.
        EXPECT_EQ(printed(), "0,5 1.000,5");
        EXPECT_EQ(WithData("#1=A(1000.5,1000);").One("A").Expand(), "A(1000.5,1000)");
    }
    // Leaving the block has restored both locales.
    EXPECT_EQ(printed(), "0.5 1000.5");
}

}  // namespace
}  // namespace support
