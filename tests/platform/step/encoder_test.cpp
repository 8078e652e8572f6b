/*
 * Checks how the writer spells reals and texts, both by the exact characters of a record and by
 * parsing the file and comparing values. The two ways complete each other: a round trip accepts
 * any spelling that the parser understands, while the spelled cases cover only a few values. The
 * round trip of the reals sits in the fixture because it runs once in the ordinary locale and once
 * in one with a decimal comma.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "tests/platform/step/design_fixture.h"
#include "tests/support/decimal_comma_locale.h"

namespace {

class Encoder : public support::DesignFixture {
protected:
    void ExpectRealsReadBackExactly() {
        using Limits = std::numeric_limits<double>;
        // Picked for their edges: a sum that needs 17 digits, a negative zero, values below the
        // smallest normal number and the one of greatest magnitude.
        std::vector<double> reals{0.1 + 0.2,
                                  1e-300,
                                  1e22,
                                  1e23,
                                  -0.0,
                                  99999.5,
                                  4294967296.0,
                                  123456789012345678901.0,
                                  Limits::denorm_min(),
                                  -Limits::min(),
                                  Limits::min() / 3,
                                  Limits::lowest()};
        // The fixed seed gives the same reals in each run, so a failure can be repeated.
        std::mt19937_64 random(1);
        while (reals.size() < 20'000) {
            // Random bits reach all exponents, which a uniform range of reals would not.
            // Infinities and NaNs are dropped, since they have no spelling to read back.
            const auto real = std::bit_cast<double>(random());
            if (std::isfinite(real)) reals.push_back(real);
        }
        // A degree of 1000 is long enough to show a thousands separator, should the locale slip
        // one into integers.
        Create<stp_rational_b_spline_curve>().degree(1000).weights_data(reals);
        const support::Instance curve = Read().At(1);
        EXPECT_EQ(curve[1].Integer(), 1000);
        const std::vector<double> read = curve[6].Reals();
        ASSERT_EQ(read.size(), reals.size());
        for (std::size_t i = 0; i < reals.size(); ++i) {
            // Compares bits, because `==` would let 0.0 pass for -0.0.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(read[i]), std::bit_cast<std::uint64_t>(reals[i])) << reals[i];
        }
    }
};

TEST_F(Encoder, SpellsRealsShortWithAPointAndACapital) {
    // The point stays even with no digits after it, and an exponent has a sign and at least two
    // digits: 1e22 becomes "1.E+22", -1.5e-7 becomes "-1.5E-07".
    const std::pair<double, std::string> cases[] = {
        {0.0, "0."},
        {-0.0, "-0."},
        {-8, "-8."},
        {99999, "99999."},
        {100001, "100001."},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e22, "1.E+22"},
        {1e-300, "1.E-300"},
        {-1.5e-7, "-1.5E-07"},
        {5e-324, "5.E-324"},
    };
    for (const auto& [real, text] : cases)
        EXPECT_EQ(RecordOf(Create<stp_circle>().radius(real)), "CIRCLE('',$," + text + ")");
}

TEST_F(Encoder, RealsReadBackExactly) {
    ExpectRealsReadBackExactly();
}

TEST_F(Encoder, RealsReadBackExactlyInALocaleWithADecimalComma) {
    // Must live through the whole check, so that writing and reading both happen under it.
    const support::DecimalCommaLocale locale;
    ExpectRealsReadBackExactly();
}

TEST_F(Encoder, TextsAreEscapedAndReadBackExactly) {
    // Quotes and backslashes are doubled, so a text that merely looks like an escape reads back as
    // itself. Other characters outside printable ASCII go in runs closed by `\X0\`: four hex
    // digits each after `\X2\`, eight after `\X4\`. Thus "\r\n" shares one run, 000D000A, while a
    // change of width starts a new one.
    const std::pair<std::string, std::string> cases[] = {
        {"it's \"so\"; /* ~ */", R"(it''s "so"; /* ~ */)"},
        {R"(C:\X2\00E4\X0\)", R"(C:\\X2\\00E4\\X0\\)"},
        {"a\r\nb\x7F", R"(a\X2\000D000A\X0\b\X2\007F\X0\)"},
        {std::string("a\0b", 3), R"(a\X2\0000\X0\b)"},
        {"Größe'", R"(Gr\X2\00F600DF\X0\e'')"},
        {"部品😀😀ä", R"(\X2\90E854C1\X0\\X4\0001F6000001F600\X0\\X2\00E4\X0\)"},
        {"\uD7FF\uE000\U00010000\U0010FFFF", R"(\X2\D7FFE000\X0\\X4\000100000010FFFF\X0\)"},
    };
    for (const auto& [text, written] : cases) {
        const auto role = Create<stp_date_time_role>().name(text);
        EXPECT_EQ(RecordOf(role), "DATE_TIME_ROLE('" + written + "')");
        EXPECT_EQ(Read().At(role.entity_id())[0].Text(), text);
    }
}

TEST_F(Encoder, InvalidUtf8BecomesReplacementCharacters) {
    // A sequence that starts well but is cut short gives one replacement; bytes that can't belong
    // together give one each. So E9 83 before a quote gives one and leaves the quote alone, but E0
    // 80 A7 gives three, as 80 may not follow E0.
    const std::pair<std::string, std::string> cases[] = {
        {"\x80z", "\uFFFDz"},                              // no lead
        {"\xE9\x83'z", "\uFFFD'z"},                        // cut short
        {"z\xF0\x9F\x98", "z\uFFFD"},                      // cut by the end
        {"\xC3ä", "\uFFFDä"},                              // cut by another lead
        {"\xC0\xA7", "\uFFFD\uFFFD"},                      // an overlong quote
        {"\xE0\x80\xA7", "\uFFFD\uFFFD\uFFFD"},            // a longer one
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const auto& [bytes, text] : cases) {
        const auto role = Create<stp_date_time_role>().name(bytes);
        EXPECT_EQ(Read().At(role.entity_id())[0].Text(), text);
    }
}

}  // namespace
