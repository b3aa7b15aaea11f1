// The on-screen stick as a finger drives it through the toolkit's events: dead zone, radius,
// analog and normalised output, re-centring, the idle fade and the double tap.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/scene_loader.h"
#include "tests/player/player_test_world.h"

namespace {

using playertest::PlayerWorld;

// Counts the double-tap messages it gets.
class TapReceiver : public pl::Component {
public:
    PL_COMPONENT(TapReceiver)
    int taps = 0;
    void DoubleTapped() { ++taps; }
    static void Register(pl::TypeBuilder<TapReceiver>& t) {
        t.Method("DoubleTapped", &TapReceiver::DoubleTapped);
    }
};

struct JoystickTest : ::testing::Test {
    PlayerWorld w;
    UIJoystick& stick = w.Get<UIJoystick>("HUD/JoystickArea");
    pl::Transform& knob = w.Object("HUD/JoystickArea/Background/Knob").transform();
    pl::Input& in = w.world.Service<pl::Input>();
    const pl::Vector2 pressAt{200, 200};

    void SetUp() override { w.Advance(1); }  // well past the scene's first moments
    pl::Vector2 finger;

    void Press(pl::Vector2 at) {
        in.TouchDown(0, finger = at);
        w.Frames(1);
    }
    void DragTo(pl::Vector2 at) {
        in.TouchMove(0, finger = at);
        w.Frames(1);
    }
    void Release() {
        in.TouchUp(0, finger);
        w.Frames(1);
    }
    void ExpectPosition(float x, float y) {
        EXPECT_NEAR(stick.position.x, x, 1e-4f);
        EXPECT_NEAR(stick.position.y, y, 1e-4f);
    }
};

TEST_F(JoystickTest, DeadZoneRadiusAndAnalogOutput) {
    Press(pressAt);
    EXPECT_TRUE(stick.mPressed);
    // The ring came to the finger.
    EXPECT_NEAR(w.Get<pl::Widget>("HUD/JoystickArea/Background").screenPosition().x, pressAt.x, 1e-3f);

    DragTo({201, 200});  // inside the dead zone of 2
    ExpectPosition(0, 0);
    EXPECT_NEAR(knob.localPosition().magnitude(), 0, 1e-5f);

    DragTo({300, 200});  // beyond the radius of 40
    EXPECT_NEAR(knob.localPosition().x, 40, 1e-3f);
    ExpectPosition(40, 0);
    EXPECT_NEAR(stick.position.magnitude() / 20, 2, 1e-4f);  // what the animal turns it into

    DragTo({200, 120});  // beyond, diagonally down
    ExpectPosition(0, -40);

    DragTo({220, 200});  // between: the knob follows, the output holds
    EXPECT_NEAR(knob.localPosition().x, 20, 1e-3f);
    ExpectPosition(0, -40);

    stick.analogOutput = true;
    DragTo({221, 205});
    ExpectPosition(21, 5);

    Release();
    EXPECT_FALSE(stick.mPressed);
    ExpectPosition(0, 0);
    EXPECT_NEAR(knob.localPosition().magnitude(), 0, 1e-5f);
}

TEST_F(JoystickTest, NormalisedOutput) {
    struct Case {
        float radius, deadZone, expectX;
    };
    stick.normalize = true;
    for (const Case c : {Case{40, 2, 1}, Case{40, 40, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.radius);
        stick.radius = c.radius;
        stick.deadZone = c.deadZone;
        Press(pressAt);
        DragTo({300, 200});
        EXPECT_TRUE(std::isfinite(stick.position.x) && std::isfinite(stick.position.y));
        ExpectPosition(c.expectX, 0);
        Release();
    }
}

TEST_F(JoystickTest, DoubleTapInsideTheWindowSendsTheMessageOnce) {
    auto& receiverObject = w.world.CreateObject("Receiver");
    auto& receiver = receiverObject.AddComponent<TapReceiver>();
    stick.doubleTapMessageTarget = &receiverObject;
    stick.doubleTabMethodeName = "DoubleTapped";

    Press(pressAt);
    EXPECT_EQ(stick.tapCount, 1);
    Release();
    EXPECT_EQ(stick.tapCount, 0);  // a release resets the count
    w.Advance(0.4f - 2.0f / 60);
    Press(pressAt);
    EXPECT_EQ(receiver.taps, 1);
    EXPECT_EQ(stick.tapCount, 1);
    Release();

    w.Advance(1);
    Press(pressAt);
    Release();
    w.Advance(0.6f);
    Press(pressAt);
    EXPECT_EQ(receiver.taps, 1);  // 0.6 s apart: two single presses
    EXPECT_EQ(stick.tapCount, 1);
    Release();
    EXPECT_FALSE(w.world.log().Contains(UIJoystick::kNoReceiverWarning));
}

TEST_F(JoystickTest, DoubleTapWithoutAReceiverLogsTheWarning) {
    stick.doubleTabMethodeName = "DoubleTapped";  // a method name but nobody to send it to
    Press(pressAt);
    Release();
    w.Advance(0.3f);
    Press(pressAt);
    EXPECT_TRUE(w.world.log().Contains(UIJoystick::kNoReceiverWarning));
    EXPECT_EQ(stick.tapCount, 0);  // left as the release set it
    Release();
}

TEST_F(JoystickTest, ASceneDoubleTapNamingAMethodTheReceiverLacksFailsTheLoad) {
    w.world.types().Add<TapReceiver>();
    auto scene = [](const std::string& method) {
        return R"({"objects": [{"name": "Stick", "components": [{"type": "UIJoystick", "fields": {
                     "doubleTapMessageTarget": "Receiver", "doubleTabMethodeName": ")" +
               method + R"("}}]}, {"name": "Receiver", "components": [{"type": "TapReceiver"}]}]})";
    };
    try {
        pl::SceneLoader::LoadText(w.world, scene("DoubleTaped"), "stick.json");
        ADD_FAILURE() << "loaded";
    } catch (const pl::SceneError& e) {
        EXPECT_EQ(e.pointer(), "/objects/0/components/0/fields/doubleTabMethodeName");
        EXPECT_EQ(e.reason(), "double tap: no component on 'Receiver' has a method named 'DoubleTaped'");
    }
    EXPECT_EQ(w.world.Find("Stick"), nullptr);
    EXPECT_EQ(pl::SceneLoader::LoadText(w.world, scene("DoubleTapped"), "stick.json").size(), 2u);
}

TEST_F(JoystickTest, IdleJoystickFadesAndComesBackOnPress) {
    auto& ring = w.Get<pl::Widget>("HUD/JoystickArea/Background");
    auto& knobSprite = w.Get<pl::Widget>("HUD/JoystickArea/Background/Knob");
    // A second after the scene started the fade is under way; half a second later it is done.
    w.Advance(0.6f);
    EXPECT_NEAR(ring.alpha(), 0.2f, 1e-4f);
    EXPECT_NEAR(knobSprite.alpha(), 0.2f, 1e-4f);

    Press(pressAt);
    w.Advance(0.2f);
    EXPECT_NEAR(ring.alpha(), 1, 1e-5f);
    w.Advance(2);  // held: no fade while the finger is down
    EXPECT_NEAR(ring.alpha(), 1, 1e-5f);

    Release();
    w.Advance(0.9f);
    EXPECT_NEAR(ring.alpha(), 1, 1e-5f);  // waits fadeOutDelay first
    w.Advance(0.7f);
    EXPECT_NEAR(ring.alpha(), 0.2f, 1e-4f);
}

}  // namespace

namespace {

TEST(JoystickStartTest, TheFirstPressOfTheSceneIsASinglePress) {
    PlayerWorld w;
    UIJoystick& stick = w.Get<UIJoystick>("HUD/JoystickArea");
    auto& receiverObject = w.world.CreateObject("Receiver");
    auto& receiver = receiverObject.AddComponent<TapReceiver>();
    stick.doubleTapMessageTarget = &receiverObject;
    stick.doubleTabMethodeName = "DoubleTapped";
    pl::Input& in = w.world.Service<pl::Input>();
    // Well inside the first double-tap window of the scene.
    w.Frames(2);
    ASSERT_LT(w.world.time().time(), stick.doubleTapTimeWindow);
    in.TouchDown(0, {200, 200});
    w.Frames(1);
    EXPECT_EQ(receiver.taps, 0);
    EXPECT_EQ(stick.tapCount, 1);
    EXPECT_FALSE(w.world.log().Contains(UIJoystick::kNoReceiverWarning));
    // The second press of a quick pair still is one.
    in.TouchUp(0, {200, 200});
    w.Frames(5);
    in.TouchDown(0, {200, 200});
    w.Frames(1);
    EXPECT_EQ(receiver.taps, 1);
}

}  // namespace
