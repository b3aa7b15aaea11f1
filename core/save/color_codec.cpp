/*
 * Turns a colour into Base64 text for the save and back. Encode lays out a tag and four floats as
 * bytes and wraps them in text; Decode undoes this and checks each layer in turn, falling back to
 * white instead of failing. Save and Load put the two on a key-value store. The byte order and the
 * tag are the saved format, so changing either makes existing colours unreadable.
 */
#include "core/save/color_codec.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/saturating.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kFloatArrayTag = 0;

std::string Base64Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Each started group of 3 bytes gives 4 characters: for a colour's 17 bytes, (17 + 2) / 3 * 4
    // = 24.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = std::uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= std::uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        // A short last group is padded: 17 bytes leave 2 over, which give three characters and one
        // "=".
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Standard Base64 with "=" padding; blanks between characters are skipped. None when the text is
// not Base64 at all.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    std::string chars;
    for (char c : text)
        if (!IsBlank(c)) chars += c;
    // Empty text passes here and decodes to no bytes, which is why Decode tests for empty as well.
    if (chars.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && padding < chars.size() && chars[chars.size() - 1 - padding] == '=') ++padding;
    std::vector<std::uint8_t> out;
    out.reserve(chars.size() / 4 * 3);
    for (size_t i = 0; i < chars.size(); i += 4) {
        std::uint32_t n = 0;
        int real = 0;
        for (size_t k = 0; k < 4; ++k) {
            const size_t at = i + k;
            // Padding adds zero bits to keep the group 24 bits wide but is not counted in real.
            // With one "=", real is 3 and the group yields 2 bytes, so 24 characters give 5 * 3 +
            // 2 = 17.
            if (at >= chars.size() - padding) {
                n <<= 6;
                continue;
            }
            const int v = Base64Value(chars[at]);
            if (v < 0) return std::nullopt;  // also a '=' that is not at the end
            n = (n << 6) | std::uint32_t(v);
            ++real;
        }
        out.push_back(std::uint8_t(n >> 16));
        if (real > 2) out.push_back(std::uint8_t(n >> 8));
        if (real > 3) out.push_back(std::uint8_t(n));
    }
    return out;
}

// Shifts out the lowest byte first, whatever the machine's byte order: 1.0f is 0x3F800000 and is
// stored as 00 00 80 3F.
void PutFloat(std::vector<std::uint8_t>& bytes, float f) {
    const auto bits = std::bit_cast<std::uint32_t>(f);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(bits >> shift));
}

// The caller must make sure that four bytes exist from `at` on; nothing is checked here.
float GetFloat(const std::vector<std::uint8_t>& bytes, size_t at) {
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) bits |= std::uint32_t(bytes[at + k]) << (8 * k);
    return std::bit_cast<float>(bits);
}

}  // namespace

std::string ColorCodec::Encode(const pl::Color& color) {
    std::vector<std::uint8_t> bytes{kFloatArrayTag};
    for (float f : {color.r, color.g, color.b, color.a}) PutFloat(bytes, f);
    return Base64Encode(bytes);
}

pl::Color ColorCodec::Decode(std::string_view text, std::string_view key, pl::Log& log) {
    const auto bytes = Base64Decode(text);
    // A text that is not Base64 at all is as corrupt as one of the wrong length.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        log.Debug("Corrupt preference file for " + std::string(key));
        return pl::Color::white();
    }
    if ((*bytes)[0] != kFloatArrayTag) {
        log.Debug(std::string(key) + " is not a " + "Float" + " array");
        return pl::Color::white();
    }
    // Well formed but too short, so white without a log line. Floats beyond the fourth are
    // ignored.
    if ((bytes->size() - 1) / 4 < 4) return pl::Color::white();
    // A component that is NaN or infinite reads as white's, so no tint ever spreads NaN.
    auto component = [&](size_t at) { return pl::FiniteOr(GetFloat(*bytes, at), 1); };
    // Byte 0 is the tag, so the floats start at 1 and lie 4 bytes apart.
    return {component(1), component(5), component(9), component(13)};
}

void ColorCodec::Save(pl::KeyValueStore& store, const std::string& key, const pl::Color& color) {
    store.SetString(key, Encode(color));
}

pl::Color ColorCodec::Load(const pl::KeyValueStore& store, const std::string& key, pl::Log& log) {
    // Returns before Decode, so a colour that was never saved is not logged as corrupt.
    if (!store.HasKey(key)) return pl::Color::white();
    return Decode(store.GetString(key), key, log);
}
