// Designer fields of every width and word list read, write and copy through one kind per type:
// values stay whole, out-of-range numbers fail with a reason, and nothing is written on failure.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/core/field_codec.h"
#include "platform/media/light.h"

namespace {

// Loads a record of mixed field types from JSON text, saves it, copies it and compares the results
// with literal values. Load parses a text into a fresh Widths through the codec, while Reader
// turns a reported problem into a Failed exception that carries the place and the reason. The
// refusal table matches that message exactly, so a change of wording breaks it. The round-trip
// test uses one saved document as the reference for the copy.
enum class Mood : std::uint8_t { Calm = 0, Angry = 200 };

struct Widths {
    std::int8_t tiny = 0;
    std::uint16_t small = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    Mood mood = Mood::Calm;
    pl::LightType light = pl::LightType::Point;
    // Non-zero defaults show which elements a short list left alone: loading [4, 5] gives 4, 5, 3.
    std::array<float, 3> weights{1, 2, 3};
    std::vector<std::array<int, 2>> pairs;
    static void Describe(pl::RecordBuilder<Widths>& r) {
        r.Field("tiny", &Widths::tiny);
        r.Field("small", &Widths::small);
        r.Field("big", &Widths::big);
        r.Field("huge", &Widths::huge);
        r.Field("mood", &Widths::mood);
        r.Field("light", &Widths::light);
        r.Field("weights", &Widths::weights);
        r.Field("pairs", &Widths::pairs);
    }
};

struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Reader : pl::FieldLoadContext {
    // Must not return, so the throw ends the load at the first problem. The message joins the
    // inherited pointer and the reason, as in "/tiny: integer out of range".
    [[noreturn]] void Fail(const std::string& reason) const override {
        throw Failed(pointer + ": " + reason);
    }
    void ResolveObject(const std::string&, std::function<void(pl::GameObject&)>) override {
        throw Failed("no objects here");
    }
};

struct NoRemap : pl::CopyContext {
    pl::Object* Remap(pl::Object* o) const override { return o; }
};

// Starts from the defaults, so a field absent from the text keeps its initialiser. When the load
// throws, the half-filled record is lost with the stack frame.
Widths Load(const std::string& text) {
    Widths w;
    Reader ctx;
    pl::FieldCodec<Widths>::Load(w, pl::Json::parse(text), ctx);
    return w;
}

TEST(FieldKindsTest, EveryWidthReadsWritesAndCopiesWhole) {
    // Values sit at the edges: -128 is the lowest int8 and 65535 the highest uint16. The huge
    // value is 2^63 - 1, which a detour through double would round up by one.
    const std::string text = R"({"tiny": -128, "small": 65535, "big": -9000000000000000000,
        "huge": 9223372036854775807, "mood": 200, "light": "spot", "weights": [4, 5],
        "pairs": [[1, 2], [3]]})";
    const Widths w = Load(text);
    EXPECT_EQ(w.tiny, -128);
    EXPECT_EQ(w.small, 65535);
    EXPECT_EQ(w.big, -9000000000000000000);
    EXPECT_EQ(w.huge, 9223372036854775807u);
    EXPECT_EQ(w.mood, Mood::Angry);
    EXPECT_EQ(w.light, pl::LightType::Spot);
    EXPECT_EQ(w.weights, (std::array<float, 3>{4, 5, 3}));  // the rest keep their defaults
    ASSERT_EQ(w.pairs.size(), 2u);
    // The second pair gives one number, so its other element is zero.
    EXPECT_EQ(w.pairs[1], (std::array<int, 2>{3, 0}));

    pl::FieldSaveContext save;
    const pl::Json written = pl::FieldCodec<Widths>::Save(w, save);
    EXPECT_EQ(written["light"], "spot");
    EXPECT_EQ(written["mood"], 200);
    EXPECT_EQ(written["weights"], pl::Json::parse("[4, 5, 3]"));
    EXPECT_EQ(written["pairs"], pl::Json::parse("[[1, 2], [3, 0]]"));
    EXPECT_EQ(Load(written.dump()).big, w.big);

    Widths copy;
    pl::FieldCodec<Widths>::Copy(w, copy, NoRemap());
    EXPECT_EQ(pl::FieldCodec<Widths>::Save(copy, save), written);
}

TEST(FieldKindsTest, RefusesValuesOutsideTheFieldWithPlaceAndReason) {
    // The huge case is 2^64 - 1, which a uint64 could hold but the codec refuses, while 2^63 - 1
    // loads in the test above.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"tiny": 128})", "/tiny: integer out of range"},
        {R"({"small": -1})", "/small: integer out of range"},
        {R"({"huge": 18446744073709551615})", "/huge: integer out of range"},
        {R"({"mood": 2.5})", "/mood: expected an integer"},
        {R"({"light": "laser"})", "/light: expected one of: directional, point, spot"},
        {R"({"light": 3})", "/light: expected one of: directional, point, spot"},
        {R"({"weights": [1, 2, 3, 4]})", "/weights: expected at most 3 values"},
        {R"({"pairs": [[1, "x"]]})", "/pairs/0/1: expected an integer"},
        {R"({"pairs": {}})", "/pairs: expected a list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Load(c.text);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const Failed& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

}  // namespace
