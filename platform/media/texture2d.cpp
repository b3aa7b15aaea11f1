/*
 * Stores an image as one row-by-row array and samples it by pixel or by smoothed UV. SetPixels and
 * ReadPpm fill it, and both finish their checks before touching the members, so a refused image
 * keeps the former one. GetPixelBilinear blends four GetPixel reads and leans on its clamping at
 * the borders. An empty texture reads as clear.
 */
#include "platform/media/texture2d.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace pl {

Color Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (pixels_.empty()) return Color::clear();
    // std::clamp lets NaN through, and converting that to int below would be undefined.
    u = std::isnan(u) ? 0.0f : std::clamp(u, 0.0f, 1.0f);
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    // Pixel centres sit at (i + 0.5) / size.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    // At width 4, u = 0.5 gives fx = 1.5, an even mix of pixels 1 and 2; u = 0 gives -0.5, so
    // pixels -1 and 0 both read as pixel 0.
    const float x0 = std::floor(fx), y0 = std::floor(fy);
    const float tx = fx - x0, ty = fy - y0;
    const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
    const Color bottom = Color::Lerp(GetPixel(ix, iy), GetPixel(ix + 1, iy), tx);
    const Color top = Color::Lerp(GetPixel(ix, iy + 1), GetPixel(ix + 1, iy + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

bool Texture2D::SetPixels(int width, int height, std::vector<Color> pixels) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

namespace {

// The next header field of a PPM: blanks and '#' comments skipped, then a decimal number.
bool ReadHeaderNumber(std::string_view bytes, size_t& at, int& out) {
    // Loops because a comment may be followed by more blanks or another comment.
    for (;;) {
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
        if (at < bytes.size() && bytes[at] == '#') {
            while (at < bytes.size() && bytes[at] != '\n') ++at;
            continue;
        }
        break;
    }
    long value = 0;
    size_t digits = 0;
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) {
        value = value * 10 + (bytes[at] - '0');
        ++at;
        // Refusing a seventh digit also keeps the value from overflowing.
        if (++digits > 6) return false;  // no side or maximum has more digits
    }
    if (digits == 0) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

bool Texture2D::ReadPpm(std::string_view bytes, std::string& error) {
    if (bytes.size() < 2 || bytes.substr(0, 2) != "P6") {
        error = "not a binary PPM (P6)";
        return false;
    }
    size_t at = 2;
    int w = 0, h = 0, maxValue = 0;
    if (!ReadHeaderNumber(bytes, at, w) || !ReadHeaderNumber(bytes, at, h) ||
        !ReadHeaderNumber(bytes, at, maxValue)) {
        error = "bad PPM header";
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        error = "PPM size out of range";
        return false;
    }
    if (maxValue != 255) {
        error = "only 8-bit PPM is read";
        return false;
    }
    // One blank ends the header; the samples follow.
    if (at >= bytes.size() || !std::isspace(static_cast<unsigned char>(bytes[at]))) {
        error = "bad PPM header";
        return false;
    }
    // Skips just one blank, since the first sample byte may itself have the value of a blank.
    ++at;
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    // The check above found a byte at this offset before it moved by one, so the subtraction
    // cannot wrap.
    if (bytes.size() - at != count * 3) {
        error = "PPM data does not match its size";
        return false;
    }
    std::vector<Color> pixels(count);
    // PPM rows run top to bottom; the texture keeps the bottom row first, as UV (0, 0) is.
    for (int row = 0; row < h; ++row) {
        // With h = 3, file row 0 lands in texture row 2, at offset 2 * w.
        const size_t dst = static_cast<size_t>(h - 1 - row) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) {
            const size_t src =
                at + (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
            auto channel = [&](size_t i) {
                // Goes through uint8_t because char may be signed, and byte 255 would then read as
                // -1.
                return static_cast<float>(static_cast<std::uint8_t>(bytes[src + i])) / 255.0f;
            };
            pixels[dst + static_cast<size_t>(x)] = Color{channel(0), channel(1), channel(2), 1};
        }
    }
    width_ = w;
    height_ = h;
    pixels_ = std::move(pixels);
    return true;
}

}  // namespace pl
