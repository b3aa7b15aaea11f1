/*
 * Holds an RGB picture, three bytes per pixel with the top row first, and moves it to and from PNG
 * files through libpng. FromBottomUp converts pixels in OpenGL's row order. WritePng and ReadPng
 * share one error path: libpng calls PngError, which stores the message in the caller's string and
 * jumps back to the setjmp in the method, where the libpng structs are freed. The file closes
 * itself on each return.
 */
#include "platform/window/image.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace pl {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by longjmp; we turn them into a message and let the caller unwind.
void PngError(png_structp png, png_const_charp message) {
    // The pointer is the caller's error string, given to libpng when the struct was created.
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    // libpng requires that an error handler does not return.
    png_longjmp(png, 1);
}
// Replaces libpng's default handler, which would print warnings to stderr.
void PngWarning(png_structp, png_const_charp) {}

// A screenshot is never larger than this on a side; a PNG that claims more is refused.
constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

Image Image::FromBottomUp(int width, int height, const std::vector<std::uint8_t>& rgba) {
    Image img(width, height);
    // With too few bytes for the size, the image is returned as constructed, with nothing copied.
    if (rgba.size() < static_cast<size_t>(width * height) * 4) return img;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are flipped and alpha is dropped. With a height of 3, output row 0 reads input
            // row 2.
            const std::uint8_t* p = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
            img.Set(x, y, {p[0], p[1], p[2]});
        }
    return img;
}

Rgb Image::At(int x, int y) const {
    // Reading outside the image gives a default Rgb, and Set ignores such positions, so callers
    // may run over the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    return {p[0], p[1], p[2]};
}

void Image::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

bool Image::WritePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = "the image is empty";
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Accepts a null png, so this covers a failure of either allocation.
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height_));
    // The row pointers aim into pixels_ itself, without a copy. libpng's type is not const, but
    // writing leaves the rows unchanged.
    for (int y = 0; y < height_; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(&pixels_[static_cast<size_t>(y) * width_ * 3]);
    // The first pass returns 0 and carries on; a libpng error comes back here with a nonzero
    // value. By then error holds libpng's message, which gets the path put in front. The row table
    // is built beforehand so that a jump does not skip its destructor.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot write " + path + ": " + error;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Output may still sit in the stream's buffer, so a full disk may show up only here.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool Image::ReadPng(const std::string& path, Image& out, std::string& error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    // Declared before setjmp so a jump back finds them in a known state.
    Image img;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = "cannot read " + path + ": " + error;
        return false;
    }
    png_init_io(png, file.get());
    // Must precede png_read_info, which checks the header against these limits and fails through
    // the jump above.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    // Whatever the file holds, read it as 8-bit RGB.
    png_set_strip_16(png);
    // Alpha is discarded, not blended with a background.
    png_set_strip_alpha(png);
    png_set_packing(png);
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
    // Applies the conversions requested above to info, so the row size read below is that of the
    // converted pixels.
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    // Each row pointer has room for exactly w * 3 bytes, so any other layout must stop here,
    // before libpng writes through them. png_error also lands in the setjmp branch.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 3) png_error(png, "unexpected pixel layout");
    img = Image(w, h);
    rows.resize(static_cast<size_t>(h));
    // libpng decodes straight into img, whose pixel storage must stay put until reading ends.
    for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = &img.pixels_[static_cast<size_t>(y) * w * 3];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // Assigned only after a complete read, so a failure leaves the caller's image as it was.
    out = std::move(img);
    return true;
}

}  // namespace pl
