// Loading scene files: the tree, fields and references, wake order, templates, and bad files that
// are refused whole.
#include "platform/scene/scene_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/scene/scene_test_types.h"
#include "tests/support/test_world.h"

namespace {

using scenetest::LogLines;
using scenetest::Marker;

const std::string kBasic = std::string(PACKLIFE_FIXTURES_DIR) + "/scene_basic.json";

// gtest builds a new fixture for every test, so a test starts with an empty world and its own log.
// The reference is declared after tw because members are initialised in order of declaration. The
// component types have to be registered before a load, since the loader looks up the names in a
// file in this registry.
struct SceneLoaderTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& world = tw.world;
    void SetUp() override { scenetest::RegisterSceneTestTypes(world.types()); }
};

TEST_F(SceneLoaderTest, BuildsTheTreeWithFieldsReferencesAndLayers) {
    auto roots = pl::SceneLoader::LoadFile(world, kBasic);
    // Three roots come back: the return value lists top-level objects, not their children. The
    // ASSERT stops the test early if the load gave something else.
    ASSERT_EQ(roots.size(), 3u);
    // The file's own layer table takes effect in the world, so the layer names used by objects
    // resolve to these indices.
    EXPECT_EQ(world.layers().NameToLayer("Ground"), 8);

    pl::GameObject* w = world.Find("World");
    pl::GameObject* den = world.Find("World/Den");
    ASSERT_TRUE(w && den);
    EXPECT_EQ(w->layer(), 8);
    EXPECT_EQ(den->layer(), 9);
    EXPECT_EQ(den->tag(), "Den");
    EXPECT_NEAR(w->transform().localPosition().y, 2, 1e-6);
    EXPECT_NEAR(w->transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(w->transform().localScale().z, 2, 1e-6);
    EXPECT_FALSE(world.Find("Templates")->activeSelf());
    // Wolf is inactive through its parent: Templates is switched off, and that reaches down the
    // tree.
    EXPECT_FALSE(world.Find("Templates/Wolf")->activeInHierarchy());

    auto* m = w->GetComponent<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->speed, 2.5f);
    EXPECT_EQ(m->count, 3);
    EXPECT_TRUE(m->flag);
    EXPECT_EQ(m->label, "home");
    // The alpha comes from one byte scaled to the range 0 to 1, so 128 gives 128 / 255, about
    // 0.502.
    EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6);
    // The turn is held as a quaternion and read back as angles, which costs some precision; hence
    // the wider tolerance of 1e-3.
    EXPECT_NEAR(m->turn.eulerAngles().y, 45, 1e-3);
    EXPECT_EQ(m->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(m->drops.size(), 1u);
    EXPECT_EQ(m->drops[0].item, "berry");
    EXPECT_EQ(m->drops[0].amount, 2);
    // References, forward ones too, land on the object, its transform and its component.
    EXPECT_EQ(m->target.get(), den);
    // Pointers are compared, not values, so a copy of Den's transform with the same numbers would
    // fail here.
    EXPECT_EQ(m->anchor.get(), &den->transform());
    EXPECT_EQ(m->buddy.get(), den->GetComponent<Marker>());
    // Den's Marker is switched off by the file, yet it still wakes: the next test expects its
    // "awake World/Den" line.
    EXPECT_FALSE(den->GetComponent<Marker>()->enabled());
    // The two Markers name each other, so no build order could have both targets ready in time.
    // References have to be resolved once all objects exist.
    EXPECT_EQ(den->GetComponent<Marker>()->buddy.get(), m);
    // Siblings may share a name when no path goes through them.
    EXPECT_EQ(w->transform().childCount(), 3);
}

// Marker's Awake writes its speed and target into the log, so the lines show both the order of
// waking and what was already set at that moment. Had World woken before its fields were filled,
// its line would read speed=1.000000 target=none. The exact list also proves that nothing under
// Templates woke.
TEST_F(SceneLoaderTest, WakesAfterEveryFieldIsSetInExecutionOrderAndLeavesTemplatesAsleep) {
    pl::SceneLoader::LoadFile(world, kBasic);
    // Early comes last in the file but wakes first; World's Marker already sees its forward reference.
    EXPECT_EQ(LogLines(world, "awake"),
              (std::vector<std::string>{"awake early", "awake World speed=2.500000 target=World/Den",
                                        "awake World/Den speed=1.000000 target=none"}));
}

// The template sits under an inactive parent and has never woken. Instantiating it must give a
// live copy whose inner references lead to the copy's own parts, while outer ones stay as they
// were.
TEST_F(SceneLoaderTest, CopiesOfATemplateWakeWithReferencesRemappedIntoTheCopy) {
    pl::SceneLoader::LoadFile(world, kBasic);
    pl::GameObject& wolf = *world.Find("Templates/Wolf");
    pl::GameObject& copy = world.Instantiate(wolf);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(copy.transform().Find("Body"), nullptr);
    pl::GameObject& body = copy.transform().Find("Body")->gameObject();
    auto* m = copy.GetComponent<Marker>();
    // The template's target is its own Body, so the copy's must be the new Body. Pointing at the
    // template's would let a copy change its source.
    EXPECT_EQ(m->target.get(), &body);
    EXPECT_EQ(m->buddy.get(), body.GetComponent<Marker>());
    EXPECT_FLOAT_EQ(body.GetComponent<Marker>()->speed, 7);
    // A reference out of the template still points at the scene object.
    EXPECT_EQ(m->anchor.get(), &world.Find("World/Den")->transform());
    // The copy is placed at the root and not under the inactive Templates, so it becomes active
    // and wakes.
    EXPECT_TRUE(copy.activeInHierarchy());
    // The blank after the name matters: the child logs as "Wolf(Clone)/Body", which this prefix
    // leaves out, so exactly one line is left for the root of the copy.
    EXPECT_EQ(LogLines(world, "awake Wolf(Clone) ").size(), 1u);
    EXPECT_TRUE(LogLines(world, "awake Templates").empty());
    // The template keeps its own references.
    EXPECT_EQ(wolf.GetComponent<Marker>()->target.get(), world.Find("Templates/Wolf/Body"));
}

// One row of the table below: what labels the failure trace, text is the whole scene file, and the
// other two are what the error must carry.
struct BadScene {
    const char* what;
    std::string text;
    // A JSON pointer to the offending value, with list indices from 0. For a missing key it names
    // the object that lacks it, and an empty string means the whole document.
    const char* pointer;
    const char* reason;  // a part of the reason
};

// The argument is spliced in straight after the name, so it has to begin with a comma. Passing `,
// "layer": 40` gives {"objects": [{"name": "A", "layer": 40}]}.
std::string OneObject(const std::string& inside) {
    return R"({"objects": [{"name": "A")" + inside + "}]}";
}
// Takes the inside of the fields object, without its braces or a leading comma. Passing `"sped":
// 1` puts {"sped": 1} on a Marker of object A, so errors in it are found below
// /objects/0/components/0/fields.
std::string OneMarker(const std::string& fields) {
    return OneObject(R"(, "components": [{"type": "Marker", "fields": {)" + fields + "}}]");
}

TEST_F(SceneLoaderTest, RefusesBadFilesWholeWithPointerAndReason) {
    // The first row names layer 8 before its bad component, which is what gives the layer check
    // after the catch something to catch. The count 3000000000 exceeds a 32-bit int, whose largest
    // value is 2147483647. Layer 32 is one past the last index, and "Water" is already layer 4 in
    // a new world. The rotation's parts fit a float, but their squares, 1e76, do not. The last row
    // fails in its second object, after the first one was sound.
    const BadScene cases[] = {
        {"unknown component type",
         R"({"layers": {"8": "Ground"}, "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "/objects/0/components/0/type", "unknown component type 'Nope'"},
        {"abstract component type", OneObject(R"(, "components": [{"type": "Hidden"}])"),
         "/objects/0/components/0/type", "cannot be made"},
        {"component without a type", OneObject(R"(, "components": [{"fields": {}}])"),
         "/objects/0/components/0", "needs a \"type\""},
        {"unknown field", OneMarker(R"("sped": 1)"), "/objects/0/components/0/fields/sped",
         "unknown field 'sped' of Marker"},
        {"wrong kind of value", OneMarker(R"("speed": "fast")"), "/objects/0/components/0/fields/speed",
         "expected a number"},
        {"wrong kind in a list", OneMarker(R"("numbers": [1, "x"])"),
         "/objects/0/components/0/fields/numbers/1", "expected an integer"},
        {"integer out of range", OneMarker(R"("count": 3000000000)"), "/objects/0/components/0/fields/count",
         "out of range"},
        {"signed digits in a colour", OneMarker(R"("tint": "#-1-1-1")"),
         "/objects/0/components/0/fields/tint", "hexadecimal"},
        {"blank in a colour", OneMarker(R"("tint": "# fffff")"), "/objects/0/components/0/fields/tint",
         "hexadecimal"},
        {"unknown record field", OneMarker(R"("drops": [{"itm": "x"}])"),
         "/objects/0/components/0/fields/drops/0/itm", "unknown field 'itm'"},
        {"dangling reference", OneMarker(R"("target": "A/Missing")"), "/objects/0/components/0/fields/target",
         "dangling reference"},
        {"reference to an object without the component",
         R"({"objects": [{"name": "A", "components": [{"type": "Marker", "fields": {"buddy": "B"}}]}, {"name": "B"}]})",
         "/objects/0/components/0/fields/buddy", "has no component of the field's type"},
        {"reference through duplicate siblings",
         OneObject(
             R"(, "children": [{"name": "X"}, {"name": "X"}], "components": [{"type": "Marker", "fields": {"target": "A/X"}}])"),
         "/objects/0/components/0/fields/target", "ambiguous"},
        {"unknown layer name", OneObject(R"(, "layer": "Lava")"), "/objects/0/layer",
         "no layer is named 'Lava'"},
        {"layer index out of range", OneObject(R"(, "layer": 40)"), "/objects/0/layer", "bad layer"},
        {"layer table index", R"({"layers": {"32": "Sky"}})", "/layers/32", "bad layer index"},
        {"layer table name twice", R"({"layers": {"8": "Water"}})", "/layers/8", "also layer 4"},
        {"layer table name not text", R"({"layers": {"8": 3}})", "/layers/8", "expected a layer name"},
        {"object without a name", R"({"objects": [{"tag": "x"}]})", "/objects/0", "needs a \"name\""},
        {"name with a slash", R"({"objects": [{"name": "a/b"}]})", "/objects/0/name", "may not contain '/'"},
        {"misspelt object key", OneObject(R"(, "positon": [0, 0, 0])"), "/objects/0/positon",
         "unknown key 'positon'"},
        {"misspelt top key", R"({"object": []})", "/object", "unknown key 'object'"},
        {"not an object", "[]", "", "a scene is a JSON object"},
        {"objects not a list", R"({"objects": {}})", "/objects", "expected a list of objects"},
        {"short position", OneObject(R"(, "position": [1, 2])"), "/objects/0/position", "list of 3 numbers"},
        {"degenerate rotation", OneObject(R"(, "rotation": [1e38, 1e38, 1e38, 1e38])"), "/objects/0/rotation",
         "rotation out of range"},
        {"enabled not a flag", OneObject(R"(, "components": [{"type": "Marker", "enabled": 1}])"),
         "/objects/0/components/0/enabled", "expected true or false"},
        {"duplicate key",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "tag": "x", "tag": "y"}]}]})",
         "/objects/0/children/0/tag", "duplicate key 'tag'"},
        {"bad file after good objects",
         R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}], "children": [{"name": "Kid"}]},
                         {"name": "Bad", "components": [{"type": "Marker", "fields": {"flag": "yes"}}]}]})",
         "/objects/1/components/0/fields/flag", "expected true or false"},
    };
    // The fixture's world is left alone here; a new one for each row keeps the counts below
    // independent of earlier rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pltest::TestWorld fresh;
        pl::World& w = fresh.world;
        scenetest::RegisterSceneTestTypes(w.types());
        // An object that was there before the load. It accounts for the single object, root,
        // Marker and "awake" line expected below, and shows that a refused file leaves existing
        // things alone.
        w.CreateObject("Keep").AddComponent<Marker>();
        try {
            pl::SceneLoader::LoadText(w, c.text, "bad.json");
            // ADD_FAILURE records the miss and carries on, so the state checks and the remaining
            // rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const pl::SceneError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
            // The full message is file, place and reason joined by ": ", with "(document)"
            // standing in when the pointer is empty.
            EXPECT_EQ(std::string(e.what()),
                      "bad.json: " + std::string(*c.pointer ? c.pointer : "(document)") + ": " + e.reason());
        }
        // Nothing of the file stays, nothing of it woke or was destroyed, and the layers are as they were.
        EXPECT_EQ(w.objectCount(), 1u);
        EXPECT_EQ(w.roots().size(), 1u);
        EXPECT_EQ(LogLines(w, "awake").size(), 1u);
        // Marker logs its destruction, so building the objects and then destroying them in the
        // usual way would show up here.
        EXPECT_TRUE(LogLines(w, "destroy").empty());
        // -1 is the answer for a name no layer has; the first row would leave 8 here if the layer
        // table were applied before the file was known to be good.
        EXPECT_EQ(w.layers().NameToLayer("Ground"), -1);
        // Two frames let deferred work happen before the Markers are counted, so a half-made
        // object cannot turn up late.
        fresh.Frames(2);
        EXPECT_EQ(w.FindObjectsOfType<Marker>().size(), 1u);
    }
}

TEST_F(SceneLoaderTest, RefusesObjectsNestedPastTheLimit) {
    std::string text = R"({"objects": [)";
    // The loop runs from 0 through kMaxDepth, so it opens kMaxDepth + 1 nested objects, one more
    // than the limit. The second loop closes the same number.
    for (int i = 0; i <= pl::SceneLoader::kMaxDepth; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i <= pl::SceneLoader::kMaxDepth; ++i) text += "]}";
    text += "]}";
    EXPECT_THROW(
        {
            try {
                pl::SceneLoader::LoadText(world, text, "deep.json");
            } catch (const pl::SceneError& e) {
                EXPECT_NE(e.reason().find("deeper than"), std::string::npos);
                // Thrown on after the reason is checked, because EXPECT_THROW has to see the
                // exception itself.
                throw;
            }
        },
        pl::SceneError);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(SceneLoaderTest, MalformedJsonNamesLineAndColumn) {
    // On the third line four blanks come first, the opening brace is column 5, "A" takes 14 to 16
    // and the comma 17, so the stray '}' is column 18. Lines and columns both count from 1.
    const std::string text = "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}\n";
    try {
        pl::SceneLoader::LoadText(world, text, "broken.json");
        FAIL() << "loaded";
    } catch (const pl::SceneError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_EQ(e.column(), 18);  // the '}' where a key should be
        EXPECT_NE(e.reason().find("malformed JSON"), std::string::npos);
        // rfind with position 0 tests for a prefix: the JSON parser's own wording may follow.
        EXPECT_EQ(std::string(e.what()).rfind("broken.json: line 3, column 18: malformed JSON", 0), 0u)
            << e.what();
    }
    // A file that cannot be read raises the same error type as a bad one, so callers need one
    // catch.
    EXPECT_THROW(pl::SceneLoader::LoadFile(world, "/nonexistent/scene.json"), pl::SceneError);
}

}  // namespace
