// The interface tween components placed on HUD objects: play forward and backward, reset to the
// beginning, whether they run, and their finish calls by name.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/scene_loader.h"
#include "platform/ui/label.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_color.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_scale.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/test_world.h"

namespace {

constexpr float kDt = 1.0f / 64;

// An announcement label with a fade tween and a rise tween, switched off as designers leave them.
constexpr const char* kScene = R"({"objects": [
  {"name": "Game", "components": [{"type": "Receiver"}]},
  {"name": "HUD", "components": [{"type": "Panel"}], "children": [
    {"name": "Announcement", "components": [
      {"type": "Label", "fields": {"text": "", "color": [1, 1, 1, 0]}},
      {"type": "TweenAlpha", "enabled": false,
       "fields": {"from": 0, "to": 1, "duration": 1, "style": 0,
                  "onFinished": [{"target": "Game", "method": "Took", "argument": "7"}]}},
      {"type": "TweenPosition", "enabled": false,
       "fields": {"from": [0, 0, 0], "to": [0, 100, 0], "duration": 2, "delay": 0.5}}]}]}]})";

struct UiTweenerTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& w = tw.world;
    pl::TweenAlpha* fade = nullptr;
    pl::TweenPosition* rise = nullptr;
    pl::Label* label = nullptr;
    uitest::Receiver* game = nullptr;
    UiTweenerTest() {
        w.types().Add<uitest::Receiver>();
        pl::SceneLoader::LoadText(w, kScene, "hud.json");
        auto* a = w.Find("HUD/Announcement");
        fade = a->GetComponent<pl::TweenAlpha>();
        rise = a->GetComponent<pl::TweenPosition>();
        label = a->GetComponent<pl::Label>();
        game = w.Find("Game")->GetComponent<uitest::Receiver>();
    }
    void Seconds(float s) { tw.Frames(static_cast<int>(std::lround(s / kDt)), kDt); }
};

TEST_F(UiTweenerTest, PlayForwardRunsToTheEndThenSwitchesOffAndCallsByName) {
    Seconds(1);
    EXPECT_FALSE(fade->isRunning());
    EXPECT_FLOAT_EQ(label->alpha(), 0);

    fade->PlayForward();
    EXPECT_TRUE(fade->isRunning());
    Seconds(0.5f);
    EXPECT_NEAR(label->alpha(), 0.5f, 1e-4f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    EXPECT_FALSE(fade->isRunning());
    EXPECT_FALSE(fade->enabled());
    EXPECT_EQ(game->calls, (std::vector<std::string>{"Took 7"}));

    // Playing forward again at the end only finishes again; reset and play restarts it.
    fade->PlayForward();
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    EXPECT_EQ(game->calls.size(), 2u);
    fade->ResetToBeginning();
    EXPECT_FLOAT_EQ(label->alpha(), 0);  // shown at once
    fade->PlayForward();
    Seconds(0.25f);
    EXPECT_NEAR(label->alpha(), 0.25f, 1e-4f);
}

TEST_F(UiTweenerTest, PlayReverseGoesBackFromWhereItStands) {
    fade->PlayForward();
    Seconds(0.75f);
    fade->PlayReverse();
    EXPECT_FALSE(fade->isForward());
    Seconds(0.5f);
    EXPECT_NEAR(label->alpha(), 0.25f, 1e-4f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(label->alpha(), 0);
    EXPECT_FALSE(fade->isRunning());
    EXPECT_EQ(game->calls.size(), 1u);
    // Reset while reversed goes to the end of that direction.
    fade->ResetToBeginning();
    EXPECT_FLOAT_EQ(label->alpha(), 1);
}

TEST_F(UiTweenerTest, DelayRealTimeAndWhetherItRuns) {
    w.time().timeScale = 0;  // interface tweens run on real time by default
    rise->PlayForward();
    Seconds(0.5f);
    EXPECT_EQ(rise->transform().localPosition().y, 0);  // still in its delay
    Seconds(1);
    EXPECT_NEAR(rise->transform().localPosition().y, 50, 1e-3f);
    // An inactive object's tween does not run, and resumes when shown.
    rise->gameObject().SetActive(false);
    EXPECT_FALSE(rise->isRunning());
    Seconds(1);
    rise->gameObject().SetActive(true);
    EXPECT_TRUE(rise->isRunning());
    Seconds(0.5f);
    EXPECT_NEAR(rise->transform().localPosition().y, 75, 1e-3f);
    // On scaled time it waits for the clock.
    rise->ignoreTimeScale = false;
    Seconds(1);
    EXPECT_NEAR(rise->transform().localPosition().y, 75, 1e-3f);
}

TEST_F(UiTweenerTest, PingPongPulsesUntilSwitchedOffAndTargetsCanChange) {
    auto& pulse = label->gameObject().AddComponent<pl::TweenScale>();
    pulse.from = {1, 1, 1};
    pulse.to = {1.5f, 1.5f, 1};
    pulse.style = pl::LoopStyle::PingPong;
    pulse.ease = pl::Ease::InOutSine;
    Seconds(1.5f);  // enabled when added: it plays
    EXPECT_NEAR(pulse.transform().localScale().x, 1.25f, 1e-3f);
    Seconds(10);
    EXPECT_TRUE(pulse.isRunning());
    pulse.SetEnabled(false);
    const float held = pulse.transform().localScale().x;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(pulse.transform().localScale().x, held);

    // A colour tween aimed somewhere new, then reset and played.
    auto& tint = label->gameObject().AddComponent<pl::TweenColor>();
    tint.SetEnabled(false);
    tint.to = {1, 0, 0, 1};
    tint.ResetToBeginning();
    tint.PlayForward();
    Seconds(1);
    EXPECT_EQ(label->color, (pl::Color{1, 0, 0, 1}));
    // Bindable by name from a button.
    tint.CallMethod("PlayReverse");
    Seconds(1);
    EXPECT_EQ(label->color, pl::Color::white());
}

}  // namespace
