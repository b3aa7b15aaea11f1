#pragma once
// Messages about bad outside input quote the offending piece through this one helper, so a huge or
// binary word never floods the terminal: at most `limit` characters, "..." where it is cut, control
// bytes and bytes that are not UTF-8 written as escapes (\n, \t, \x07).
#include <cstddef>
#include <string>
#include <string_view>

namespace pl {

inline constexpr std::size_t kQuoteLimit = 80;

// The piece as it goes into a message, without quotes (for texts a message already frames).
std::string InputExcerpt(std::string_view text, std::size_t limit = kQuoteLimit);
// The piece in single quotes: 'piece'.
std::string QuoteInput(std::string_view text, std::size_t limit = kQuoteLimit);

}  // namespace pl
