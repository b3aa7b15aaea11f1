// Taps on animals: the ray from the main camera, the "TouchCollider" rule and the animal it hands
// to the touch actions; and a treat that follows the finger while it is offered.
#include "player/touch_manager.h"

#include <gtest/gtest.h>

#include "core/game_types.h"
#include "platform/input/input.h"
#include "platform/media/camera.h"
#include "platform/physics/sphere_collider.h"
#include "tests/support/test_world.h"

namespace {

struct TouchManagerTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& w = tw.world;
    pl::Input& in = w.Service<pl::Input>();
    pl::Camera* camera = nullptr;
    TouchManager* touch = nullptr;
    int touchLayer = 11;

    TouchManagerTest() {
        RegisterGameTypes(w.types());
        w.layers().SetName(touchLayer, "TouchCollider");
        auto& cam = w.CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 2, -10});
        camera = &cam.AddComponent<pl::Camera>();
        touch = &w.CreateObject("TouchManager").AddComponent<TouchManager>();
        touch->rayLayers = int(1u << touchLayer);
    }
    // A touch collider at `at`, under `parent` (or at the scene root).
    pl::GameObject& TouchCollider(const std::string& name, pl::Vector3 at, pl::GameObject* parent,
                                  const std::string& tag = "TouchCollider") {
        auto& go = w.CreateObject(name, parent);
        go.SetTag(tag);
        go.SetLayer(touchLayer);
        go.transform().SetPosition(at);
        auto& sphere = go.AddComponent<pl::SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 1;
        return go;
    }
    void TapAt(const pl::Vector3& worldPoint) {
        const pl::Vector3 s = camera->WorldToScreenPoint(worldPoint);
        in.TouchDown(0, {s.x, s.y});
        tw.Frames(1);
        in.TouchUp(0, {s.x, s.y});
        tw.Frames(1);
    }
};

TEST_F(TouchManagerTest, TapOnATouchColliderReachesItsAnimal) {
    auto& deer = w.CreateObject("Deer");
    deer.transform().SetPosition({0, 1, 5});
    TouchCollider("Touch", {0, 1, 5}, &deer);
    tw.Frames(1);

    EXPECT_EQ(touch->TouchedAnimalAt({10, 10}), nullptr);  // nothing there
    TapAt({0, 1, 5});
    ASSERT_NE(touch->lastTouchedAnimal(), nullptr);
    EXPECT_EQ(touch->lastTouchedAnimal(), &deer.transform());  // the animal, not its collider
}

TEST_F(TouchManagerTest, TapsThatReachNoAnimal) {
    TouchCollider("Stray", {0, 1, 5}, nullptr);  // no animal owns it
    auto& boar = w.CreateObject("Boar");
    TouchCollider("Body", {4, 1, 5}, &boar, "Enemy Body");  // not a touch collider
    auto& fox = w.CreateObject("Fox");
    auto& foxTouch = TouchCollider("Touch", {-4, 1, 5}, &fox);
    foxTouch.SetLayer(0);  // not on the layers the taps see
    tw.Frames(1);
    for (const pl::Vector3 at : {pl::Vector3{0, 1, 5}, pl::Vector3{4, 1, 5}, pl::Vector3{-4, 1, 5}}) {
        TapAt(at);
        EXPECT_EQ(touch->lastTouchedAnimal(), nullptr);
    }
}

TEST_F(TouchManagerTest, OfferedTreatFollowsTheFingerUntilItLifts) {
    auto& treat = w.CreateObject("Treat");
    touch->SetTreat(&treat.transform());
    EXPECT_TRUE(touch->isGivingTreat);
    in.TouchDown(0, {960, 540});
    tw.Frames(1);
    in.TouchMove(0, {1200, 700});
    tw.Frames(1);
    const pl::Vector3 expected = camera->ScreenToWorldPoint({1200, 700, TouchManager::kTreatDepth});
    EXPECT_NEAR(pl::Vector3::Distance(treat.transform().position(), expected), 0, 1e-4f);
    EXPECT_FLOAT_EQ(touch->mousePos.x, 1200);
    EXPECT_TRUE(touch->isGivingTreat);
    in.TouchUp(0, {1200, 700});
    tw.Frames(1);
    EXPECT_FALSE(touch->isGivingTreat);
}

}  // namespace
