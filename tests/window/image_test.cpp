// Screenshots as PNG files: what is written reads back pixel for pixel, rows the right way up, and a
// file that is not a PNG is refused without harm.
#include "platform/window/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("packlife_image_test_" + name)).string();
}

TEST(WindowImageTest, WritesAndReadsBackAPicture) {
    // Bottom-up RGBA, as OpenGL hands it over: the bottom row red, the top row blue.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t v = static_cast<std::uint8_t>(x * 60);
            if (y == 0)
                rgba.insert(rgba.end(), {255, v, 0, 255});
            else if (y == 2)
                rgba.insert(rgba.end(), {0, v, 255, 255});
            else
                rgba.insert(rgba.end(), {10, 20, 30, 255});
        }
    const pl::Image img = pl::Image::FromBottomUp(4, 3, rgba);
    EXPECT_EQ(img.At(0, 0).b, 255);            // the top row first
    EXPECT_EQ(img.AtFromBottom(3, 0).r, 255);  // counted from the bottom as the screen is
    EXPECT_EQ(img.AtFromBottom(3, 0).g, 180);

    const std::string path = TempFile("round.png");
    std::string error;
    ASSERT_TRUE(img.WritePng(path, error)) << error;
    pl::Image back;
    ASSERT_TRUE(pl::Image::ReadPng(path, back, error)) << error;
    ASSERT_EQ(back.width(), 4);
    ASSERT_EQ(back.height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(back.At(x, y).r, img.At(x, y).r);
            EXPECT_EQ(back.At(x, y).g, img.At(x, y).g);
            EXPECT_EQ(back.At(x, y).b, img.At(x, y).b);
        }
    std::filesystem::remove(path);
}

TEST(WindowImageTest, RefusesWhatIsNotAPngAndPlacesItCannotWrite) {
    const std::string path = TempFile("junk.png");
    {
        std::ofstream f(path, std::ios::binary);
        f << "\x89PNG\r\n\x1a\n" << std::string(40, '\x07');
    }
    pl::Image img;
    std::string error;
    EXPECT_FALSE(pl::Image::ReadPng(path, img, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(img.empty());
    EXPECT_FALSE(pl::Image::ReadPng(TempFile("missing.png"), img, error));
    EXPECT_FALSE(pl::Image(2, 2).WritePng("/no/such/folder/shot.png", error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos);
    EXPECT_FALSE(pl::Image().WritePng(path, error));
    std::filesystem::remove(path);
    // Out of range reads black and writes nowhere.
    pl::Image small(1, 1);
    small.Set(5, 5, {9, 9, 9});
    EXPECT_EQ(small.At(-1, 0).r, 0);
}

}  // namespace
