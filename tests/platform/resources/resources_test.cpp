// Resources by path: the table in assets/, lookups that never leave it, and bad tables refused whole.
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/world.h"
#include "platform/media/media_world.h"
#include "platform/scene/scene_error.h"
#include "tests/support/test_world.h"

namespace {

using pl::ResourceKind;

// The table from the assets folder is loaded before each test, so a test that loads another table
// starts from a known one. `res` is a reference into `tw`, so `tw` has to be declared first:
// members are built in declaration order.
struct ResourcesTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::Resources& res = tw.world.Service<pl::Resources>();
    void SetUp() override { res.LoadTable(std::string(PACKLIFE_ASSETS_DIR) + "/resources.json"); }
};

TEST_F(ResourcesTest, ZoneMusicIsFoundByPathAndItsLengthReachesTheMediaLayer) {
    for (int zone = 0; zone < 4; ++zone) {
        const std::string path = "Music/Zone" + std::to_string(zone);
        const pl::ResourceDescriptor* d = res.Load(path, ResourceKind::AudioClip);
        // The pointer is dereferenced in the checks below, so a miss has to end the test here.
        ASSERT_NE(d, nullptr) << path;
        EXPECT_EQ(d->path, path);
        EXPECT_FALSE(d->name.empty());
        EXPECT_GT(d->length, 0);
        // The media layer knows the clip by the entry's name, not by its resource path. Equal
        // lengths show that loading the table also passed the length on.
        EXPECT_FLOAT_EQ(tw.world.Service<pl::MediaWorld>().ClipLength(d->name), d->length);
    }
}

// The first path is well formed but not in the table, while others break the path rules, and the
// log words these two outcomes differently. Matching is exact: a change of case or a trailing
// slash is enough to miss.
TEST_F(ResourcesTest, UnknownAndMalformedPathsAreNone) {
    const char* paths[] = {
        "Music/Zone4",
        "music/zone0",
        "Music/Zone",
        "",
        "Music/Zone0/",
        "/Music/Zone0",
        "Music//Zone0",
        "Music/../Music/Zone0",
        "../assets/resources.json",
        "/etc/passwd",
        "Music/Zone0\n",
        "Music\\Zone0",
        "Music/./Zone0",
    };
    for (const char* p : paths) EXPECT_EQ(res.Load(p), nullptr) << p;
    // The length is given because the constructor would otherwise stop at the NUL and look up the
    // valid "Music/Zone0". That path has 11 characters, and the NUL and the 'x' make 13.
    EXPECT_EQ(res.Load(std::string("Music/Zone0\0x", 13)), nullptr);
    EXPECT_TRUE(tw.world.log().Contains("no resource at 'Music/Zone4'"));
    EXPECT_TRUE(tw.world.log().Contains("no resource at a malformed path"));
    // A kind other than the entry's is none too.
    EXPECT_EQ(res.Load("Music/Zone0", ResourceKind::Texture), nullptr);
    EXPECT_EQ(res.LoadPrefab("Music/Zone0"), nullptr);
}

TEST_F(ResourcesTest, PrefabEntriesNameTemplatesOfTheScene) {
    // The objects are created only after this call, so a table may name templates that do not
    // exist yet. The template is looked up when LoadPrefab is called, which is why "Effects/Gone"
    // loads as an entry but gives null as a prefab.
    res.LoadTableText(R"({"resources": [
        {"path": "Effects/Splash", "kind": "prefab", "template": "Templates/Splash"},
        {"path": "Effects/Gone", "kind": "prefab", "template": "Templates/Gone"},
        {"path": "Textures/Snow", "kind": "texture", "texture": "snow_albedo"}]})",
                      "table.json");
    auto& templates = tw.world.CreateObject("Templates");
    auto& splash = tw.world.CreateObject("Splash", &templates);
    EXPECT_EQ(res.LoadPrefab("Effects/Splash"), &splash);
    EXPECT_EQ(res.LoadPrefab("Effects/Gone"), nullptr);
    ASSERT_NE(res.Load("Textures/Snow"), nullptr);
    EXPECT_EQ(res.Load("Textures/Snow")->name, "snow_albedo");
    EXPECT_EQ(res.Load("Music/Zone0"), nullptr);  // a new table replaces the old
}

TEST_F(ResourcesTest, BadTablesAreRefusedWholeWithWhereAndWhy) {
    // `pointer` is the JSON pointer expected in the error, such as "/resources/0/kind". An empty
    // one means the document as a whole.
    struct Case {
        const char* text;
        const char* pointer;
    };
    // A repeated path is blamed on the later entry, hence index 1 in the last case. 1e999 is past
    // the largest double, about 1.8e308, and is reported at its field like the negative length.
    const Case cases[] = {
        {"{", ""},
        {"[]", ""},
        {R"({"resources": {}})", "/resources"},
        {R"({"resource": []})", "/resource"},
        {R"({"resources": [{"path": "A/B", "kind": "audio"}]})", "/resources/0"},
        {R"({"resources": [{"path": "A/B", "kind": "sound", "clip": "x"}]})", "/resources/0/kind"},
        {R"({"resources": [{"path": "../B", "kind": "audio", "clip": "x"}]})", "/resources/0/path"},
        {R"({"resources": [{"path": "A/B", "kind": "audio", "clip": "x", "length": -1}]})",
         "/resources/0/length"},
        {R"({"resources": [{"path": "A/B", "kind": "audio", "clip": "x", "length": 1e999}]})",
         "/resources/0/length"},
        {R"({"resources": [{"path": "A/B", "kind": "texture", "texture": "x", "length": 2}]})",
         "/resources/0/length"},
        {R"({"resources": [{"path": "A/B", "kind": "prefab", "template": "../Up"}]})",
         "/resources/0/template"},
        {R"({"resources": [{"path": "A/B", "kind": "audio", "clip": "x"},
                           {"path": "A/B", "kind": "audio", "clip": "y"}]})",
         "/resources/1/path"},
    };
    for (const Case& c : cases) {
        try {
            res.LoadTableText(c.text, "bad.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const pl::SceneError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.pointer(), c.pointer) << c.text << ": " << e.what();
        }
        // This entry comes from the table loaded in SetUp. It is still found only if a new table
        // is checked to its end before it replaces the current one.
        EXPECT_NE(res.Load("Music/Zone0"), nullptr) << "the table in use stays after " << c.text;
    }
    EXPECT_THROW(res.LoadTable("/nonexistent/resources.json"), pl::SceneError);
}

}  // namespace
