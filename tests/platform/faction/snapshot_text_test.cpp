// The value rules of the relationship texts: invariant floats and integers, the name escape, the
// reader that never runs past its values, and deed identifiers.
#include "platform/faction/snapshot_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <locale>
#include <optional>
#include <string>

#include "platform/faction/guid.h"
#include "platform/faction/snapshot_reader.h"
#include "platform/faction/snapshot_writer.h"
#include "tests/platform/faction/faction_fixture.h"

namespace {

// Pins down how single values become text and come back, then how a writer and a reader string
// them together. The formatters are held to exact strings, while the parsers return an optional
// that is empty when a text is refused. SnapshotWriter ends a value with a comma and
// SnapshotReader splits at commas, which is why names must have theirs escaped first. The Guid
// tests draw on a scripted source of numbers, so that a generated identifier can be compared with
// fixed text.
TEST(SnapshotText, FloatsAreWrittenShortestWithAPeriod) {
    struct Case {
        float value;
        const char* text;
    };
    // The expected text has the fewest digits that still name the same float: 0.1f is really about
    // 0.10000000149 but needs one digit, while a third needs eight. Very small and very large
    // values switch to an exponent of at least two digits.
    const Case cases[] = {{0.0f, "0"},       {100.0f, "100"},         {0.1f, "0.1"},
                          {25.25f, "25.25"}, {-0.5f, "-0.5"},         {1.0f / 3.0f, "0.33333334"},
                          {1e-5f, "1e-05"},  {123456.7f, "123456.7"}, {3.4028235e38f, "3.4028235e+38"}};
    for (const auto& c : cases) EXPECT_EQ(pl::FormatInvariantFloat(c.value), c.text) << c.text;
}

TEST(SnapshotText, FloatsReadBackBitForBit) {
    // A spread of bit patterns over every finite magnitude, denormals included.
    for (std::uint64_t i = 0; i < 200000; ++i) {
        // Multiplying by an odd number and keeping the low 32 bits never maps two of these indexes
        // to the same pattern, so no pattern is tried twice.
        const std::uint32_t bits = static_cast<std::uint32_t>(i * 2654435761u);
        const float v = std::bit_cast<float>(bits);
        // NaN and the infinities are skipped because the parser refuses their texts.
        if (!std::isfinite(v)) continue;
        const auto back = pl::ParseInvariantFloat(pl::FormatInvariantFloat(v));
        ASSERT_TRUE(back.has_value()) << bits;
        // Bits are compared, not values, since -0 == 0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), bits) << pl::FormatInvariantFloat(v);
    }
}

// Under this facet a locale-aware stream would write 1234.5 as 1.234,5, wrong in both separators.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit '3', asks for groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST(SnapshotText, TheGlobalLocaleChangesNothing) {
    // The locale owns the facet and deletes it, so the bare new needs no matching delete.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string written = pl::FormatInvariantFloat(1234.5f);
    const auto read = pl::ParseInvariantFloat("1234.5");
    pl::SnapshotWriter w;
    w.Float(0.25f);
    w.Int(12345);
    // The old locale returns before the expectations, so a failure here cannot leave it changed
    // for later tests.
    std::locale::global(saved);
    EXPECT_EQ(written, "1234.5");
    EXPECT_EQ(read, 1234.5f);
    // A decimal comma would be worse than ugly here: 0,25 would read back as two values.
    EXPECT_EQ(w.text(), "0.25,12345,");
}

TEST(SnapshotText, FloatParsing) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Outer blanks and one leading sign are accepted, but the rest must be a number to its last
    // character, so 12abc does not read as 12. 1e39 is beyond the largest float, about 3.4e38, and
    // is refused instead of becoming infinity. The -0 row compares equal to 0, so it does not
    // check the sign.
    const Case cases[] = {{"1", 1.0f},
                          {"+2.5", 2.5f},
                          {" -3 ", -3.0f},
                          {"1e3", 1000.0f},
                          {"1E-2", 0.01f},
                          {".5", 0.5f},
                          {"5.", 5.0f},
                          {"-0", -0.0f},
                          {"", std::nullopt},
                          {"abc", std::nullopt},
                          {"nan", std::nullopt},
                          {"inf", std::nullopt},
                          {"-Infinity", std::nullopt},
                          {"1e39", std::nullopt},
                          {"--1", std::nullopt},
                          {"+-1", std::nullopt},
                          {"-", std::nullopt},
                          {"0x10", std::nullopt},
                          {"1.5.2", std::nullopt},
                          {"12abc", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(pl::ParseInvariantFloat(c.text), c.value) << '"' << c.text << '"';
}

TEST(SnapshotText, IntegerParsing) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int before the
    // minus is applied. One past the highest int is refused, not wrapped.
    const Case cases[] = {{"42", 42},
                          {"+7", 7},
                          {" -8 ", -8},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1},
                          {"2147483648", std::nullopt},
                          {"99999999999999999999", std::nullopt},
                          {"1.5", std::nullopt},
                          {"x", std::nullopt},
                          {"", std::nullopt},
                          {"- 1", std::nullopt},
                          {"1e2", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(pl::ParseInvariantInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(SnapshotText, NamesAreEscapedOnlyWhenTheyMustBe) {
    struct Case {
        const char* name;
        const char* written;
    };
    // A lone percent sign stays as it is, because only a complete mark such as %COMMA% is turned
    // back.
    const Case cases[] = {{"Den", "Den"},
                          {"50% wolf", "50% wolf"},
                          {"a,b", "a%COMMA%b"},
                          {"say \"hi\"", "say %QUOTE%hi%QUOTE%"},
                          {"l1\nl2", "l1%NEWLINE%l2"},
                          {pltest::kAwkwardName, "Ash%COMMA% %QUOTE%the%QUOTE% bold%NEWLINE%second"},
                          {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(pl::EscapeElement(c.name), c.written) << c.name;
        EXPECT_EQ(pl::UnescapeElement(c.written), c.name) << c.written;
    }
}

TEST(SnapshotReader, SplitsAtCommasAndNeverRunsPastTheEnd) {
    pl::SnapshotReader r("7,x,2.5,,tail");
    EXPECT_EQ(r.size(), 5u);
    EXPECT_EQ(r.Int(), 7);
    // A value that is not a number still uses up its place, so the next read gets 2.5.
    EXPECT_EQ(r.Int(), 0);  // not a number
    EXPECT_EQ(r.Float(), 2.5f);
    EXPECT_EQ(r.Raw(), "");
    EXPECT_EQ(r.Raw(), "tail");
    // Reading the very last value is no overrun; the flag rises with the first read beyond it.
    // Such reads give 0 or an empty text, so a caller can read a whole record and check once at
    // the end.
    EXPECT_FALSE(r.overrun());
    EXPECT_EQ(r.Int(), 0);
    EXPECT_EQ(r.Float(), 0.0f);
    EXPECT_EQ(r.Name(), "");
    EXPECT_TRUE(r.overrun());

    EXPECT_EQ(pl::SnapshotReader("").size(), 0u);
    EXPECT_EQ(pl::SnapshotReader("1,2,").size(), 2u);  // the last comma ends a value, it starts none
}

TEST(SnapshotReader, CountsMustBeNumbersThatTheRestCanHold) {
    struct Case {
        const char* text;
        size_t perEntry;
        bool ok;
    };
    // In the first row four values follow the count and 2 entries of 2 need exactly four; 3
    // entries would need six. A count of 0 fits with nothing left. 4294967297 is 2^32 + 1 and
    // would pass as 1 if it were cut to 32 bits.
    const Case cases[] = {{"2,a,b,c,d,", 2, true},    {"3,a,b,c,d,", 2, false}, {"0,", 5, true},
                          {"-1,a,", 1, false},        {"x,a,", 1, false},       {",a,", 1, false},
                          {"4294967297,a,", 1, false}};
    for (const auto& c : cases) {
        pl::SnapshotReader r(c.text);
        int n = -1;
        EXPECT_EQ(r.Count(c.perEntry, n), c.ok) << c.text;
    }
}

TEST(Guid, GeneratedFromTheSourceInLowerCaseGroups) {
    auto ids = pltest::ScriptedIds({0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u});
    const pl::Guid g = pl::Guid::Generate(ids);
    // Version 4 and the RFC variant are stamped into the random bits.
    EXPECT_EQ(g.ToString(), "01234567-89ab-4def-bedc-ba9876543210");
    EXPECT_EQ(pl::Guid::Parse(g.ToString()), g);
    // Capitals are accepted when parsing, though ToString writes lower case.
    EXPECT_EQ(pl::Guid::Parse("01234567-89AB-4DEF-BEDC-BA9876543210"), g);
    EXPECT_EQ(pl::Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, MalformedTextsDoNotParse) {
    // After the empty text come one character too few, one too many, the right length with its
    // hyphens misplaced, a wrong separator, and two characters that are not hex digits.
    const char* bad[] = {"",
                         "01234567-89ab-4def-bedc-ba987654321",
                         "01234567-89ab-4def-bedc-ba98765432100",
                         "0123456789ab-4def-bedc-ba9876543210-",
                         "01234567-89ab-4def-bedc_ba9876543210",
                         "0123456g-89ab-4def-bedc-ba9876543210",
                         "{1234567-89ab-4def-bedc-ba9876543210"};
    for (const char* text : bad) EXPECT_FALSE(pl::Guid::Parse(text).has_value()) << text;
}

}  // namespace
