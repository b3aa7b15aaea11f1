#pragma once
// A texture whose pixels can be read: its size, its pixels bottom row first, and a bilinear sample
// at (u, v) as a shader reads it with clamped edges. Pictures come from binary PPM files ("P6", 8
// bits a channel), the one form the engine reads without a library.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace pl {

class Texture2D {
public:
    static constexpr int kMaxSide = 4096;

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at column x, row y (row 0 at the bottom); coordinates outside are clamped.
    Color GetPixel(int x, int y) const;
    // Bilinear between the four nearest pixel centres; u and v outside 0..1 (or not numbers) clamp.
    Color GetPixelBilinear(float u, float v) const;

    // Builds from width x height pixels given bottom row first; false for an empty or oversized one.
    bool SetPixels(int width, int height, std::vector<Color> pixels);
    // Reads a binary PPM; false with the reason (the texture unchanged) for anything else.
    bool ReadPpm(std::string_view bytes, std::string& error);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace pl
