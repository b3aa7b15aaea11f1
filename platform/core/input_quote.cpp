/*
 * Turns arbitrary bytes into text fit for a one-line message. InputExcerpt walks the input once:
 * printable ASCII goes through, Utf8Length decides whether a longer sequence is copied whole, and
 * Escape rewrites a byte that neither accepts.
 */
#include "platform/core/input_quote.h"

#include <cstdio>

namespace pl {

namespace {

// The length of the well-formed UTF-8 sequence at text[i] (shortest form, no surrogates), 0 when
// the byte there starts none.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xbf;  // the allowed range of the second byte
    if (b >= 0xc2 && b <= 0xdf) {
        n = 2;
        if (b == 0xc2) lo = 0xa0;  // U+0080..U+009F are control codes to a terminal
    } else if (b >= 0xe0 && b <= 0xef) {
        n = 3;
        // After e0 a second byte below a0 would be an overlong form, and after ed one above 9f a
        // surrogate. Likewise f0 needs at least 90, and f4 above 8f would pass U+10FFFF.
        if (b == 0xe0) lo = 0xa0;
        if (b == 0xed) hi = 0x9f;
    } else if (b >= 0xf0 && b <= 0xf4) {
        n = 4;
        if (b == 0xf0) lo = 0x90;
        if (b == 0xf4) hi = 0x8f;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused, which also keeps the reads below in
    // bounds.
    if (i + n > text.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
    return n;
}

std::string Escape(unsigned char b) {
    switch (b) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default: {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", b);
            return buf;
        }
    }
}

}  // namespace

std::string InputExcerpt(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t shown = 0, i = 0;
    while (i < text.size() && shown < limit) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7f) {
            out += static_cast<char>(b);
            ++i;
        } else if (const std::size_t n = b >= 0x80 ? Utf8Length(text, i) : 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += Escape(b);
            ++i;
        }
        // An escape or a multi-byte sequence counts as one: with limit 2, the bytes 61 07 62 give
        // a\x07...
        ++shown;
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string QuoteInput(std::string_view text, std::size_t limit) {
    return "'" + InputExcerpt(text, limit) + "'";
}

}  // namespace pl
