// Readable textures: PPM files read strictly, pixels bottom row first, bilinear samples between
// pixel centres with clamped edges, and the library that reads them by name once.
#include "platform/media/texture2d.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/media/texture_library.h"

namespace {

// A 2 x 2 picture: top row red, green; bottom row blue, white.
const std::string kTwoByTwo = std::string("P6\n# corners\n2 2\n255\n") +
                              std::string("\xff\x00\x00\x00\xff\x00", 6) +
                              std::string("\x00\x00\xff\xff\xff\xff", 6);

TEST(Texture2DTest, ReadsRowsBottomFirstAndSamplesBetweenPixelCentres) {
    pl::Texture2D t;
    std::string error;
    ASSERT_TRUE(t.ReadPpm(kTwoByTwo, error)) << error;
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.GetPixel(0, 0), pl::Color::blue());
    EXPECT_EQ(t.GetPixel(0, 1), pl::Color::red());
    EXPECT_EQ(t.GetPixelBilinear(0.25f, 0.25f), pl::Color::blue());  // a pixel centre
    EXPECT_EQ(t.GetPixelBilinear(0, 0), pl::Color::blue());          // the edge clamps
    EXPECT_EQ(t.GetPixelBilinear(-3, 9), pl::Color::red());
    const pl::Color mid = t.GetPixelBilinear(0.5f, 0.5f);  // the four pixels evenly
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    const pl::Color bottomMid = t.GetPixelBilinear(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(bottomMid.r, 0.5f);
    EXPECT_FLOAT_EQ(bottomMid.b, 1);
}

TEST(Texture2DTest, RefusesAnythingButAWholeEightBitPicture) {
    const std::vector<std::string> bad{
        "",
        "P3\n1 1\n255\n\x01\x02\x03",
        "P6\n1 1\n65535\n\x01\x02\x03",
        "P6\n0 1\n255\n",
        "P6\n5000 1\n255\n",
        "P6\n2 2\n255\n\x01\x02",   // too short
        kTwoByTwo + "x",            // too long
        "P6\n1 1\n255",             // no blank before the samples
        "P6\n9999999999 1\n255\n",  // a side with too many digits
        "P6\n1\n",
    };
    for (const std::string& bytes : bad) {
        pl::Texture2D t;
        std::string error;
        EXPECT_FALSE(t.ReadPpm(bytes, error)) << bytes;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(t.width(), 0);
        EXPECT_EQ(t.GetPixelBilinear(0.5f, 0.5f), pl::Color::clear());
    }
}

TEST(TextureLibraryTest, ReadsByNameOnceAndRefusesPathsAndMissingFiles) {
    const auto root = std::filesystem::temp_directory_path() / "packlife_texture_library_test";
    std::filesystem::create_directories(root / "textures");
    std::ofstream(root / "textures" / "corners.ppm", std::ios::binary) << kTwoByTwo;
    pl::World world;
    auto& lib = world.Service<pl::TextureLibrary>();
    lib.SetRoot(root.string());
    const pl::Texture2D* t = lib.Load("corners");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetPixel(1, 1), pl::Color::green());
    std::filesystem::remove(root / "textures" / "corners.ppm");
    EXPECT_EQ(lib.Load("corners"), t);  // read once
    EXPECT_EQ(lib.Load("missing"), nullptr);
    EXPECT_EQ(lib.Load("../textures/corners"), nullptr);
    EXPECT_EQ(lib.Load("/etc/passwd"), nullptr);
    std::filesystem::remove_all(root);
}

}  // namespace
