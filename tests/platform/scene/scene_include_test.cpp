// Scene files that include others: the split scene loads as the same scene in one file, and a bad
// include refuses the whole scene, naming the file and place where the fault is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_files.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_writer.h"
#include "tests/platform/scene/scene_test_types.h"
#include "tests/support/test_world.h"

namespace {

using scenetest::LogLines;
using scenetest::Marker;

// A world with the test types already registered, ready to load scenes that use Marker.
struct Loaded {
    pltest::TestWorld tw;
    Loaded() { scenetest::RegisterSceneTestTypes(tw.world.types()); }
};

TEST(SceneIncludeTest, ASceneSplitIntoThreeFilesLoadsAsTheSameSceneInOne) {
    // The split puts an include at the top level, one among an object's children, one relative to an
    // included file, a layer name in an included file, and references across files both ways.
    Loaded whole, split;
    pl::SceneLoader::LoadFile(whole.tw.world, std::string(PACKLIFE_FIXTURES_DIR) + "/scene_basic.json");
    auto roots =
        pl::SceneLoader::LoadFile(split.tw.world, std::string(PACKLIFE_FIXTURES_DIR) + "/scene_split.json");

    // Roots that come from included files are returned along with the scene's own.
    ASSERT_EQ(roots.size(), 3u);
    // Writing both worlds out compares their objects and fields in one step, so a difference in
    // what the writer covers shows up as differing text.
    EXPECT_EQ(pl::SceneWriter::WriteWorld(split.tw.world), pl::SceneWriter::WriteWorld(whole.tw.world));
    // The same objects woke in the same order, the included ones with their references set.
    EXPECT_EQ(LogLines(split.tw.world, "awake"), LogLines(whole.tw.world, "awake"));
    pl::World& w = split.tw.world;
    // The two markers refer to each other, so whichever object is built first names one that does
    // not exist yet. References can be resolved only when the files have all been read.
    EXPECT_EQ(w.Find("World")->GetComponent<Marker>()->buddy.get(),
              w.Find("World/Den")->GetComponent<Marker>());
    EXPECT_EQ(w.Find("World/Den")->GetComponent<Marker>()->buddy.get(),
              w.Find("World")->GetComponent<Marker>());
    EXPECT_EQ(w.Find("World/Den")->layer(), 9);
    // Copies of a template still point into the copy and out to the included object.
    pl::GameObject& copy = w.Instantiate(*w.Find("Templates/Wolf"));
    // The anchor lies outside the template, so the copy shares the original Den's transform and
    // gets no copy of it.
    EXPECT_EQ(copy.GetComponent<Marker>()->anchor.get(), &w.Find("World/Den")->transform());
}

// One faulty scene and the error it must give. `file` and `pointer` name the place of the fault,
// which may be in another file than the first. `line` stays 0 unless the text cannot be parsed,
// when there is a line but no pointer.
struct BadInclude {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // the first is the scene's own
    const char* file;
    const char* pointer;
    const char* reason;  // a part of the reason
    int line = 0;
};

// The include is the sole object, so a fault in the include itself is found at
// "/objects/0/include".
std::string Including(const std::string& name) {
    return R"({"objects": [{"include": ")" + name + R"("}]})";
}

// A scene that brings in one file more often than a scene may.
std::string ManyIncludes() {
    // The loop runs to the limit inclusive, which makes one include too many: with a limit of 256
    // the parents are P0 to P256, and the last one is refused. Each leaf gets a parent of its own,
    // as two leaves side by side would fail earlier for having the same name.
    std::string objects;
    for (int i = 0; i <= pl::SceneLoader::kMaxIncludes; ++i)
        objects += std::string(i ? ", " : "") + R"({"name": "P)" + std::to_string(i) +
                   R"(", "children": [{"include": "leaf.json"}]})";
    return R"({"objects": [)" + objects + "]}";
}

TEST(SceneIncludeTest, BadIncludesRefuseTheWholeSceneNamingFileAndPlace) {
    // The text stops just before the value of "fields", so a case that uses it has to supply that
    // value and close all the open brackets.
    const std::string marker = R"({"objects": [{"name": "A", "components": [{"type": "Marker", "fields": )";
    // Include names are taken relative to the file that holds them: "../top.json" in "sub/a.json"
    // is top.json again and so a cycle, while "../../b.json" there climbs above the top. The
    // "../outside.json" text is really supplied, so its refusal comes from the path rule and not
    // from a missing file. In the layer case "Water" already belongs to layer 4, so it cannot also
    // name layer 8. Where an included file repeats a root name, the later object is blamed.
    const BadInclude cases[] = {
        {"missing file",
         {{"top.json", Including("gone.json")}},
         "top.json",
         "/objects/0/include",
         "cannot include 'gone.json': no such file"},
        {"missing file among children",
         {{"top.json",
           R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"include": "x.json"}]}]})"}},
         "top.json",
         "/objects/0/children/1/include",
         "cannot include 'x.json': no such file"},
        {"a file including itself",
         {{"top.json", Including("top.json")}},
         "top.json",
         "/objects/0/include",
         "it includes itself (top.json -> top.json)"},
        {"a cycle through another file",
         {{"top.json", Including("sub/a.json")}, {"sub/a.json", Including("../top.json")}},
         "sub/a.json",
         "/objects/0/include",
         "it includes itself (top.json -> sub/a.json -> top.json)"},
        {"'..' out of the folder, though the file is there",
         {{"top.json", Including("../outside.json")}, {"../outside.json", R"({"objects": []})"}},
         "top.json",
         "/objects/0/include",
         "leads out of the scene folder"},
        {"'..' out of the folder from a subfolder",
         {{"top.json", Including("sub/a.json")}, {"sub/a.json", Including("../../b.json")}},
         "sub/a.json",
         "/objects/0/include",
         "leads out of the scene folder"},
        {"absolute path",
         {{"top.json", Including("/etc/passwd")}},
         "top.json",
         "/objects/0/include",
         "absolute path"},
        {"malformed JSON in the included file",
         {{"top.json", Including("a.json")}, {"a.json", "{\"objects\": [\n  {\"name\": \"A\",}]}"}},
         "a.json",
         "",
         "malformed JSON",
         2},
        {"duplicate key in the included file",
         {{"top.json", Including("a.json")},
          {"a.json", R"({"objects": [{"name": "A", "tag": "x", "tag": "y"}]})"}},
         "a.json",
         "/objects/0/tag",
         "duplicate key 'tag'"},
        {"bad field in the included file",
         {{"top.json", Including("a.json")}, {"a.json", marker + R"({"speed": "fast"}}]}]})"}},
         "a.json",
         "/objects/0/components/0/fields/speed",
         "expected a number"},
        {"dangling reference in the included file",
         {{"top.json", Including("a.json")}, {"a.json", marker + R"({"target": "Nowhere"}}]}]})"}},
         "a.json",
         "/objects/0/components/0/fields/target",
         "dangling reference"},
        {"included file is no scene",
         {{"top.json", Including("a.json")}, {"a.json", "[]"}},
         "a.json",
         "",
         "a scene is a JSON object"},
        {"layer clash in the included file",
         {{"top.json", Including("a.json")}, {"a.json", R"({"layers": {"8": "Water"}})"}},
         "a.json",
         "/layers/8",
         "also layer 4"},
        {"duplicate root name",
         {{"top.json", R"({"objects": [{"name": "Templates"}, {"include": "t.json"}]})"},
          {"t.json", R"({"objects": [{"name": "Templates"}]})"}},
         "t.json",
         "/objects/0/name",
         "named 'Templates' too (top.json: /objects/0/name)"},
        {"one file included twice at one level",
         {{"top.json", R"({"objects": [{"include": "a.json"}, {"include": "a.json"}]})"},
          {"a.json", R"({"objects": [{"name": "A"}]})"}},
         "a.json",
         "/objects/0/name",
         "named 'A' too"},
        {"include beside other keys",
         {{"top.json", R"({"objects": [{"include": "a.json", "name": "A"}]})"}},
         "top.json",
         "/objects/0",
         "an include stands alone"},
        {"include not a name",
         {{"top.json", R"({"objects": [{"include": 3}]})"}},
         "top.json",
         "/objects/0/include",
         "expected the name of a scene file"},
        {"a file brought in too often",
         {{"top.json", ManyIncludes()}, {"leaf.json", R"({"objects": [{"name": "L"}]})"}},
         "top.json",
         "/objects/256/children/0/include",
         "at most 256 times"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded fresh;
        pl::World& w = fresh.tw.world;
        // This object was there before the load. It gives the checks below something that a
        // refused scene must leave alone.
        w.CreateObject("Keep").AddComponent<Marker>();
        pl::SceneTexts texts;
        // The first text is the scene itself and the others are what it may include, each stored
        // under its path from the scene folder.
        for (const auto& [name, text] : c.files) texts.Add(name, text);
        try {
            pl::SceneLoader::LoadFrom(w, texts, c.files[0].first);
            ADD_FAILURE() << "loaded";
        } catch (const pl::SceneError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.pointer(), c.pointer);
            // The malformed text has its stray comma on the second line, so 2 is expected there
            // and 0 in the other cases.
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
            // rfind with position 0 can match only at the start, so this checks that the full
            // message begins with the file's name.
            EXPECT_EQ(std::string(e.what()).rfind(std::string(c.file) + ": ", 0), 0u) << e.what();
        }
        // Nothing of the scene stays, nothing of it woke, and the layers are as they were.
        EXPECT_EQ(w.objectCount(), 1u);
        // The single line is from "Keep". Objects of the scene must not wake before the whole
        // scene has been accepted.
        EXPECT_EQ(LogLines(w, "awake").size(), 1u);
        // The layer case tries to name layer 8, so an empty name shows that the layer table was
        // not touched either.
        EXPECT_EQ(w.layers().LayerToName(8), "");
    }
}

// An include is looked up relative to a folder, and a scene handed over as text has none. The
// refusal is reported at the include, as for files.
TEST(SceneIncludeTest, ASceneGivenAsTextCannotInclude) {
    Loaded fresh;
    try {
        pl::SceneLoader::LoadText(fresh.tw.world, Including("a.json"), "text.json");
        FAIL() << "loaded";
    } catch (const pl::SceneError& e) {
        EXPECT_EQ(e.pointer(), "/objects/0/include");
        EXPECT_NE(e.reason().find("not read from a folder"), std::string::npos) << e.reason();
    }
}

// A scene folder of its own on disk, with a file beside it that it must not reach.
struct SceneFolderTest : ::testing::Test {
    // `root` is the scene folder inside `base`, and secret.json lies in `base`, one level above
    // what a scene may reach.
    std::filesystem::path base, root;
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the path, so the tests of this fixture do not share a folder.
        base = std::filesystem::temp_directory_path() / ("packlife_" + std::string(test->name()));
        // A run that was cut short may have left files here, and creating a symbolic link over an
        // existing one would throw.
        std::filesystem::remove_all(base);
        root = base / "scenes";
        // "folder.json" is made as a directory although it is named like a file, for the case that
        // expects "not a file".
        std::filesystem::create_directories(root / "world" / "folder.json");
        Write(base / "secret.json", R"({"objects": [{"name": "Secret"}]})");
        Write(root / "world" / "den.json", R"({"objects": [{"name": "Den"}]})");
    }
    void TearDown() override { std::filesystem::remove_all(base); }
    // The stream is a temporary that closes when the statement ends, so the text is on disk before
    // a loader opens it.
    static void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

    // The error of loading a top file that includes `name`.
    pl::SceneError Refused(const std::string& name) {
        // top.json is overwritten on each call, so a test can try several names in turn.
        Write(root / "top.json", Including(name));
        Loaded fresh;
        try {
            pl::SceneLoader::LoadFile(fresh.tw.world, (root / "top.json").string());
        } catch (const pl::SceneError& e) {
            // Besides returning the error, this checks that the refused load left its new world
            // empty.
            EXPECT_EQ(fresh.tw.world.objectCount(), 0u);
            return e;
        }
        ADD_FAILURE() << name << " loaded";
        // The failure above does not end the function, so a value is still needed. The blank error
        // then fails the caller's checks as well.
        return pl::SceneError("", "", "");
    }
};

TEST_F(SceneFolderTest, IncludesStayInsideTheFolderOfTheScene) {
    // The name "world/out.json" has no '..' in it, so the way out shows only when the link is
    // followed to its target.
    std::filesystem::create_symlink(base / "secret.json", root / "world" / "out.json");
    // This link also leads to another folder, but to one within the scene folder, which is
    // allowed.
    std::filesystem::create_symlink(root / "world" / "den.json", root / "in.json");
    const std::string top = (root / "top.json").string();
    const std::pair<const char*, const char*> refused[] = {
        {"world/out.json", "a symbolic link leads out of the scene folder"},
        {"../secret.json", "leads out of the scene folder"},
        {"world/folder.json", "not a file"},
        {"world/gone.json", "no such file"},
    };
    for (const auto& [name, reason] : refused) {
        SCOPED_TRACE(name);
        const pl::SceneError e = Refused(name);
        // The include is at fault here, so the error names the including file by its full path,
        // even where the target exists.
        EXPECT_EQ(e.file(), top);
        EXPECT_EQ(e.pointer(), "/objects/0/include");
        EXPECT_NE(e.reason().find(reason), std::string::npos) << e.reason();
    }
    // A link that stays inside is fine.
    Write(root / "top.json", Including("in.json"));
    Loaded fresh;
    pl::SceneLoader::LoadFile(fresh.tw.world, top);
    // Den is defined in world/den.json, so finding it proves that the link was followed.
    EXPECT_NE(fresh.tw.world.Find("Den"), nullptr);
}

TEST_F(SceneFolderTest, AMalformedIncludedFileIsNamedByItsPath) {
    Write(root / "world" / "bad.json", "{\"objects\": [}");
    const pl::SceneError e = Refused("world/bad.json");
    // A fault inside the included file is reported under that file's full path on disk, not under
    // the short name written in the include.
    EXPECT_EQ(e.file(), (root / "world" / "bad.json").string());
    // The text has a single line, and lines are counted from 1.
    EXPECT_EQ(e.line(), 1);
    EXPECT_NE(e.reason().find("malformed JSON"), std::string::npos) << e.reason();
}

}  // namespace
