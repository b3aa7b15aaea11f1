/*
 * Checks the text form a colour takes in the key-value store: Base64 over one zero tag byte and
 * then little-endian binary32 floats. Save and Load go through a memory store, while Decode is
 * called directly with malformed texts. Bad text reads as white, and the log tells which kind of
 * damage was met, so colour and log lines are checked together.
 */
#include "core/save/color_codec.h"

#include <gtest/gtest.h>

#include "platform/store/memory_store.h"

namespace {

TEST(ColorCodecTest, WhiteIsTheKnownText) {
    const std::string text = ColorCodec::Encode(pl::Color::white());
    EXPECT_EQ(text, "AAAAgD8AAIA/AACAPwAAgD8=");
    // One tag byte and four floats make 17 bytes, which Base64 packs into 6 groups of 4
    // characters, the last padded with one =.
    EXPECT_EQ(text.size(), 24u);
}

TEST(ColorCodecTest, ColoursSurviveTheStoreBitForBit) {
    pl::MemoryStore store;
    pl::Log log;
    // The last colour lies outside 0..1, so clamping on the way in or out would fail the test.
    const pl::Color colours[] = {
        {0.25f, 0.5f, 0.75f, 1}, {0, 0, 0, 0}, {0.1f, 0.2f, 0.3f, 0.4f}, {-1, 2, 1e-7f, 3e8f}};
    for (const auto& c : colours) {
        ColorCodec::Save(store, "100WolfTint", c);
        EXPECT_EQ(store.GetString("100WolfTint").size(), 24u);
        EXPECT_EQ(ColorCodec::Load(store, "100WolfTint", log), c);
    }
    // Little-endian binary32 on any processor: 0.25 is 00 00 80 3E, 0.5 is 00 00 00 3F.
    EXPECT_EQ(ColorCodec::Encode({0.25f, 0.5f, 0.25f, 0.5f}), "AAAAgD4AAAA/AACAPgAAAD8=");
    EXPECT_TRUE(log.DebugLines().empty());
}

struct MalformedCase {
    const char* what;
    std::string text;
    std::vector<std::string> logLines;
};

TEST(ColorCodecTest, MalformedTextsReadAsWhite) {
    const MalformedCase cases[] = {
        // The tag 0 and a single float: too few floats, nothing logged.
        {"five bytes", "AAAAgD8=", {}},
        {"tag only", "AA==", {}},
        {"first byte not 0", "AQAAgD8AAIA/AACAPwAAgD8=", {"3Tint is not a Float array"}},
        {"length not 1 + 4n", "AAAAgA==", {"Corrupt preference file for 3Tint"}},
        {"empty text", "", {"Corrupt preference file for 3Tint"}},
        {"not Base64 at all", "#ff0000", {"Corrupt preference file for 3Tint"}},
        {"padding inside", "AA==AAAA", {"Corrupt preference file for 3Tint"}},
        {"stray character", "AAAAgD8AAIA/AACAPwAAg*8=", {"Corrupt preference file for 3Tint"}},
    };
    for (const auto& c : cases) {
        // A new log for each case, since the comparison below takes in the whole log.
        pl::Log log;
        EXPECT_EQ(ColorCodec::Decode(c.text, "3Tint", log), pl::Color::white()) << c.what;
        EXPECT_EQ(log.DebugLines(), c.logLines) << c.what;
    }
}

TEST(ColorCodecTest, AbsentKeyIsWhiteAndLaterFloatsAreIgnored) {
    pl::MemoryStore store;
    pl::Log log;
    EXPECT_EQ(ColorCodec::Load(store, "missing", log), pl::Color::white());
    // Tag 0, then five floats: 0.5, 0.25, 0.5, 0.25, 1.
    store.SetString("five", "AAAAAD8AAIA+AAAAPwAAgD4AAIA/");
    EXPECT_EQ(ColorCodec::Load(store, "five", log), pl::Color(0.5f, 0.25f, 0.5f, 0.25f));
    // A value of another kind reads as empty text: corrupt.
    store.SetInt("number", 7);
    EXPECT_EQ(ColorCodec::Load(store, "number", log), pl::Color::white());
    // Only the last load logs: an absent key gives white in silence, whereas stored empty text
    // counts as corrupt.
    EXPECT_EQ(log.DebugLines(), std::vector<std::string>{"Corrupt preference file for number"});
}

}  // namespace
