/*
 * Creates deed identifiers from random draws and converts them to and from their 36-character
 * text. All three conversions keep the bytes in the same order, so Parse restores what ToString
 * wrote.
 */
#include "platform/faction/guid.h"

namespace pl {

namespace {

constexpr char kHex[] = "0123456789abcdef";

bool IsHyphenAt(size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::Generate(const std::function<std::uint32_t()>& draw) {
    Guid g;
    for (size_t word = 0; word < 4; ++word) {
        const std::uint32_t bits = draw();
        // Highest byte first: a draw of 0x12345678 is stored as 12 34 56 78, whatever the
        // machine's byte order.
        for (size_t b = 0; b < 4; ++b)
            g.bytes_[word * 4 + b] = static_cast<std::uint8_t>(bits >> (24 - 8 * b));
    }
    g.bytes_[6] = static_cast<std::uint8_t>((g.bytes_[6] & 0x0F) | 0x40);  // version 4
    g.bytes_[8] = static_cast<std::uint8_t>((g.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid g;
    // Counts hex digits only, apart from the text position. The fixed length less four hyphens
    // leaves 32 digits, which exactly fill the 16 bytes.
    size_t nibble = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenAt(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int v = HexValue(text[i]);
        if (v < 0) return std::nullopt;
        // The even digit fills the high half and the odd one the low half: '7' then 'f' make 0x7f.
        g.bytes_[nibble / 2] = static_cast<std::uint8_t>(g.bytes_[nibble / 2] | (nibble % 2 ? v : v << 4));
        ++nibble;
    }
    return g;
}

std::string Guid::ToString() const {
    std::string s;
    s.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
        s.push_back(kHex[bytes_[i] >> 4]);
        s.push_back(kHex[bytes_[i] & 0x0F]);
    }
    return s;
}

bool Guid::isNil() const {
    for (auto b : bytes_)
        if (b) return false;
    return true;
}

}  // namespace pl
