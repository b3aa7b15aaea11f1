#pragma once
// An RGB image in memory, rows from the top, and its PNG file form (libpng). Screenshots are read back
// from OpenGL (rows from the bottom) with FromBottomUp.
#include <cstdint>
#include <string>
#include <vector>

namespace pl {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width * height) * 3) {}

    // From RGBA rows with the bottom row first, as glReadPixels gives them.
    static Image FromBottomUp(int width, int height, const std::vector<std::uint8_t>& rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // (x, y) from the top left; out of range reads black.
    Rgb At(int x, int y) const;
    // (x, y) from the bottom left, the way pl::Input and the cameras count pixels.
    Rgb AtFromBottom(int x, int y) const { return At(x, height_ - 1 - y); }
    void Set(int x, int y, Rgb c);

    // False with the reason when the file cannot be written or read.
    bool WritePng(const std::string& path, std::string& error) const;
    static bool ReadPng(const std::string& path, Image& out, std::string& error);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace pl
