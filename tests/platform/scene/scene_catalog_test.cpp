// Scenes by index: scene 0 reloads at the end of the frame that asks, synchronously or not.
#include "platform/scene/scene_catalog.h"

#include <gtest/gtest.h>

#include "tests/platform/scene/scene_test_types.h"
#include "tests/support/test_world.h"

namespace {

using scenetest::LogLines;
using scenetest::Marker;

// The types must be registered before the first load, since the scene file names them. `world`
// refers into `tw`, which is therefore declared before it.
struct SceneCatalogTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& world = tw.world;
    pl::SceneCatalog* scenes = nullptr;
    void SetUp() override {
        scenetest::RegisterSceneTestTypes(world.types());
        scenes = &world.Service<pl::SceneCatalog>();
        scenes->SetScene(0, std::string(PACKLIFE_FIXTURES_DIR) + "/scene_basic.json");
        scenes->Load(0);
    }
};

TEST_F(SceneCatalogTest, ReloadingSceneZeroReplacesTheWorldAtTheEndOfTheFrame) {
    // A Ref turns false once its object is destroyed, so it can be tested after the reload, when a
    // raw pointer would dangle.
    pl::Ref<pl::GameObject> oldWorld(world.Find("World"));
    // The file says 2.5, so this value shows later whether the object was rebuilt or merely kept.
    oldWorld->GetComponent<Marker>()->speed = 99;
    const size_t objects = world.objectCount();
    // Asked for from game code during a frame (a timer after the frame's updates).
    oldWorld->GetComponent<Marker>()->Invoke("Reload", 0);
    // Even with a delay of 0 the call waits for the frame, so the old world is still there.
    EXPECT_TRUE(oldWorld);
    tw.Frames(1);
    EXPECT_FALSE(oldWorld);
    // The direct Load(0) in SetUp is not counted, just the reload asked for through the world.
    EXPECT_EQ(world.sceneLoadCount(), 1);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_FLOAT_EQ(world.Find("World")->GetComponent<Marker>()->speed, 2.5f);
    // One line comes from the load in SetUp and one from the reload.
    EXPECT_EQ(LogLines(world, "awake World speed").size(), 2u);
    EXPECT_EQ(LogLines(world, "destroy World").size(), 2u);  // World and World/Den went
    EXPECT_EQ(world.layers().NameToLayer("Player"), 9);
}

TEST_F(SceneCatalogTest, AsynchronousLoadIsDoneAfterTheFrame) {
    pl::Ref<pl::GameObject> oldWorld(world.Find("World"));
    auto op = world.LoadSceneAsync(0);
    EXPECT_FALSE(op->isDone);
    tw.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(oldWorld);
    EXPECT_NE(world.Find("World/Den"), nullptr);
}

// Index 3 was never given a file. The old objects go all the same, so a failed load leaves nothing
// behind instead of the former scene.
TEST_F(SceneCatalogTest, ASceneThatCannotLoadLeavesTheWorldEmptyAndSaysWhy) {
    world.LoadScene(3);
    tw.Frames(1);
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_NE(scenes->lastError().find("no scene file has this index"), std::string::npos);
    bool logged = false;
    for (const auto& e : world.log().entries()) logged = logged || e.kind == pl::LogEntry::Kind::Error;
    EXPECT_TRUE(logged);
    // The failure is not lasting: the next good load fills the world again and clears the error.
    world.LoadScene(0);
    tw.Frames(1);
    EXPECT_TRUE(scenes->lastError().empty());
    EXPECT_NE(world.Find("World"), nullptr);
}

}  // namespace
