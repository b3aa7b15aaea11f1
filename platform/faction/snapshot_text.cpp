/*
 * Converts floats, ints and names to and from the text they take inside a snapshot value. Both
 * parsers follow one path: trim the surrounding whitespace, take off the sign by hand, let
 * std::from_chars read the rest, and accept the result only when that rest was used up and the
 * value fits. Escaping and unescaping share ReplaceAll and the three markers, so a marker changed
 * here changes both directions at once.
 */
#include "platform/faction/snapshot_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace pl {

namespace {

constexpr std::string_view kComma = "%COMMA%";
constexpr std::string_view kQuote = "%QUOTE%";
constexpr std::string_view kNewline = "%NEWLINE%";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes a leading minus only; the saved texts may carry a plus as well.
bool SplitSign(std::string_view& s, bool& negative) {
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A second sign, or nothing after the sign, is not a number.
    return !s.empty() && s.front() != '+' && s.front() != '-';
}

// Copies into a second string in a single pass, so text put in by a replacement is not searched
// again. `from` must not be empty, or the position would never advance.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    for (size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(s, pos, hit - pos);
        out.append(to);
    }
    out.append(s, pos, std::string::npos);
    s = std::move(out);
}

}  // namespace

std::string FormatInvariantFloat(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::optional<float> ParseInvariantFloat(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    // Past this check the text holds at least one character, which makes the front() calls below
    // valid.
    if (!SplitSign(s, negative)) return std::nullopt;
    // Only digits and a period may start the number: from_chars would also take "inf" and "nan".
    if (!(s.front() == '.' || (s.front() >= '0' && s.front() <= '9'))) return std::nullopt;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // "1.5x" stops at the x and fails the end check, while "1e99" is reported through ec as out of
    // range.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> ParseInvariantInt(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!SplitSign(s, negative)) return std::nullopt;
    // Parse the magnitude wide so that the most negative int still fits.
    long long magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // "-2147483648" is read as 2147483648 and negated before the range check, so it passes; the
    // same digits without the minus are refused.
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::string EscapeElement(std::string_view text) {
    std::string s(text);
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    // No marker contains a comma, quote or line feed, so a later replacement cannot damage an
    // earlier one: a,b becomes a%COMMA%b.
    ReplaceAll(s, ",", kComma);
    ReplaceAll(s, "\"", kQuote);
    ReplaceAll(s, "\n", kNewline);
    return s;
}

std::string UnescapeElement(std::string_view text) {
    std::string s(text);
    if (s.find(kComma) == std::string::npos && s.find(kQuote) == std::string::npos &&
        s.find(kNewline) == std::string::npos)
        return s;
    ReplaceAll(s, kComma, ",");
    ReplaceAll(s, kQuote, "\"");
    ReplaceAll(s, kNewline, "\n");
    return s;
}

}  // namespace pl
