// How messages quote a piece of bad input: short, with control bytes and broken UTF-8 escaped, cut
// at a character and never inside one.
#include "platform/core/input_quote.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InputQuoteTest, QuotesShortCleanPieces) {
    struct Case {
        std::string input;
        std::size_t limit;
        std::string quoted;
    };
    const Case cases[] = {
        {"Wolf", 80, "'Wolf'"},
        {"", 80, "''"},
        {std::string(80, 'x'), 80, "'" + std::string(80, 'x') + "'"},
        {std::string(81, 'x'), 80, "'" + std::string(80, 'x') + "...'"},
        {std::string(10 * 1024 * 1024, 'y'), 80, "'" + std::string(80, 'y') + "...'"},
        {"a\nb\tc\rd", 80, "'a\\nb\\tc\\rd'"},
        {std::string("\x1b[2J\x07", 5) + std::string(1, '\0') + "\x7f", 80, "'\\x1b[2J\\x07\\x00\\x7f'"},
        // UTF-8 stays as it is; a cut never splits a character.
        {"W\xc3\xb6lfe \xe2\x9c\x93", 80, "'W\xc3\xb6lfe \xe2\x9c\x93'"},
        {"\xc3\xb6\xc3\xb6\xc3\xb6", 2, "'\xc3\xb6\xc3\xb6...'"},
        // Bytes that are no UTF-8, overlong forms, surrogates and the C1 controls are escaped.
        {"\xff\xc3", 80, "'\\xff\\xc3'"},
        {"\xc0\xaf", 80, "'\\xc0\\xaf'"},
        {"\xed\xa0\x80", 80, "'\\xed\\xa0\\x80'"},
        {"\xc2\x9b"
         "31m",
         80, "'\\xc2\\x9b31m'"},
        // An escape counts as one character of the limit.
        {"\n\n\n", 2, "'\\n\\n...'"},
    };
    for (const Case& c : cases) EXPECT_EQ(pl::QuoteInput(c.input, c.limit), c.quoted) << c.quoted;
}

}  // namespace
