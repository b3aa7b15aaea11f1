// The small HUD controls: cooldown overlays, the expanding button group, the spinning element and
// the sprite whose alpha follows a slider.
#include <gtest/gtest.h>

#include "core/game_types.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_position.h"
#include "player/skill_button.h"
#include "player/spring_menu.h"
#include "player/ui_rotate_constantly.h"
#include "player/ui_slider_alpha.h"
#include "tests/support/test_world.h"

namespace {

// Drives four small HUD components in a simulated world and checks their public state after set
// amounts of game time. Each test builds its objects in code, sets fields the way a scene would,
// then steps the world with Frames or Advance so that the components update themselves. The
// expected numbers depend on frame length: time-based effects allow for about a frame of slack,
// while the spinner counts frames alone. A fresh fixture per test means no state carries over.
struct HudControlsTest : ::testing::Test {
    pltest::TestWorld tw;
    // Bound to a member of tw, so tw has to stay declared above it.
    pl::World& w = tw.world;
    HudControlsTest() { RegisterGameTypes(w.types()); }
};

TEST_F(HudControlsTest, SkillButtonCooldownFadesItsOverlay) {
    auto& go = w.CreateObject("AttackCooldown");
    auto& overlay = go.AddComponent<pl::Sprite>();
    auto& button = go.AddComponent<SkillButton>();
    // Starts away from 1 so that Fire's refill of the overlay shows.
    overlay.SetFillAmount(0.3f);
    tw.Frames(1);

    button.Fire(2);
    EXPECT_TRUE(button.isCooling);
    EXPECT_FLOAT_EQ(overlay.fillAmount, 1);
    tw.Advance(1);
    // Alpha falls in a straight line from 0.5 over the cooldown: halfway through 2 s it is 0.5 *
    // 1/2 = 0.25.
    EXPECT_NEAR(overlay.alpha(), 0.25f, 0.5f / 2 / 60);  // one frame's worth of fade
    EXPECT_TRUE(button.isCooling);
    // Two frames beyond the 2 s total, so rounding in the summed frame times can't leave the
    // cooldown unfinished.
    tw.Advance(1 + 2.0f / 60);
    EXPECT_FALSE(button.isCooling);
    EXPECT_FLOAT_EQ(overlay.alpha(), 0);

    // Fired again mid-cooldown: starts over with the new time.
    button.Fire(4);
    tw.Advance(1);
    button.Fire(1);
    EXPECT_FLOAT_EQ(button.coolTimeMax, 1);
    EXPECT_FLOAT_EQ(button.coolTime, 1);
    tw.Frames(1);
    // One frame into the new 1 s cooldown: 0.5 * 59/60, about 0.492. Had the 4 s fade carried on,
    // alpha would be below 0.375.
    EXPECT_NEAR(overlay.alpha(), 0.5f * (1 - 1.0f / 60), 1e-4f);
}

TEST_F(HudControlsTest, SkillButtonInUseOnlyAfterItsCooldownRanOut) {
    auto& go = w.CreateObject("BarkCooldown");
    auto& overlay = go.AddComponent<pl::Sprite>();
    auto& button = go.AddComponent<SkillButton>();
    EXPECT_FALSE(button.InUseSkill());  // never fired: exactly 0 left
    button.Fire(0.5f);
    EXPECT_FALSE(button.InUseSkill());
    tw.Advance(0.6f);
    EXPECT_TRUE(button.InUseSkill());
    // Back at the full 0.5, although 0.6 s have passed since Fire.
    EXPECT_FLOAT_EQ(button.coolTime, 0.5f);
    button.FillInSprite();
    EXPECT_FLOAT_EQ(overlay.fillAmount, 1);
    EXPECT_FLOAT_EQ(overlay.alpha(), 0.5f);
}

TEST_F(HudControlsTest, SpringMenuCollapsesByItselfAfterFiveSeconds) {
    auto& root = w.CreateObject("SoundMenu");
    auto& menu = root.AddComponent<SpringMenu>();
    auto& collider = root.AddComponent<pl::SphereCollider>();
    menu.myCollider = &collider;
    // Object 0 is the group's own button: never touched, whatever it shows.
    std::vector<pl::GameObject*> items{&w.CreateObject("Toggle", &root)};
    items[0]->SetActive(false);
    // The button has an object entry but no tween, so the lists are offset by one: object i moves
    // by tween i - 1.
    menu.menuTweenObjects.emplace_back(items[0]);
    for (const char* name : {"Roar", "Growl", "Bark"}) {
        auto& item = w.CreateObject(name, &root);
        auto& tween = item.AddComponent<pl::TweenPosition>();
        tween.to = {0, 120, 0};
        tween.duration = 0.3f;
        tween.SetEnabled(false);
        item.SetActive(false);
        items.push_back(&item);
        menu.menuTweenObjects.emplace_back(&item);
        menu.menuTweens.emplace_back(&tween);
    }

    menu.ExpandMenu();
    EXPECT_TRUE(menu.isExpanded);
    EXPECT_FALSE(collider.enabled());
    EXPECT_FALSE(items[0]->activeSelf());
    for (size_t i = 1; i < items.size(); ++i) EXPECT_TRUE(items[i]->activeSelf());
    tw.Advance(1);
    EXPECT_NEAR(items[1]->transform().localPosition().y, 120, 1e-3f);

    // 4.9 s after expanding; the next step crosses the five-second mark.
    tw.Advance(3.9f);
    EXPECT_TRUE(menu.isExpanded);
    tw.Advance(0.2f);
    EXPECT_FALSE(menu.isExpanded);
    EXPECT_TRUE(collider.enabled());
    EXPECT_TRUE(items[1]->activeSelf());  // still sliding home
    // Twice the 0.3 s slide, leaving time for both the return and the hide that follows it.
    tw.Advance(0.6f);
    EXPECT_NEAR(items[1]->transform().localPosition().y, 0, 1e-3f);
    for (size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(items[i]->activeSelf());

    // Expanding again cancels the pending hide, and re-arms the collapse.
    menu.ExpandMenu();
    menu.CollapseMenu();
    menu.ExpandMenu();
    // Longer than the 0.6 s in which the earlier collapse finished hiding, so a hide left pending
    // would show here.
    tw.Advance(1);
    EXPECT_TRUE(items[1]->activeSelf());
    EXPECT_TRUE(menu.isExpanded);
}

TEST_F(HudControlsTest, RotationIsPerFrameWhateverTheFrameTime) {
    auto& spinner = w.CreateObject("Spinner");
    spinner.AddComponent<UIRotateConstantly>().rotateSpeeds = {0, 0, 3};
    tw.Frames(10, 1.0f / 60);
    tw.Frames(10, 1.0f / 20);
    // 20 frames at 3 degrees each, though the last ten frames are three times as long.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 60, 1e-3f);
}

TEST_F(HudControlsTest, SliderAlphaInterpolatesTheListedAlphas) {
    const std::vector<pl::Color> alphas{{1, 1, 1, 0}, {1, 1, 1, 0.5f}, {1, 1, 1, 1}};
    struct Case {
        float value, alpha;
    };
    // Three alphas make two equal spans: 0.25 lies halfway along the first, giving 0.25. Values
    // outside 0 to 1 take the end alphas.
    for (const Case c : {Case{0, 0}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{0.75f, 0.75f}, Case{1, 1},
                         Case{-0.5f, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(UISliderAlpha::AlphaAt(alphas, c.value), c.alpha, 1e-6f);
    }
    // A single entry leaves nothing to interpolate, so its alpha holds for any value.
    EXPECT_FLOAT_EQ(UISliderAlpha::AlphaAt({{0, 0, 0, 0.3f}}, 0.7f), 0.3f);

    auto& go = w.CreateObject("Transparency");
    auto& slider = go.AddComponent<pl::Slider>();
    auto& target = w.CreateObject("HudBackdrop").AddComponent<pl::Sprite>();
    // Differs from the white of the listed colours, so copying more than alpha would show in red.
    target.SetColor({0.2f, 0.4f, 0.6f, 1});
    auto& follow = go.AddComponent<UISliderAlpha>();
    follow.sprite = &target;
    follow.alphas = alphas;
    slider.SetValue(0.25f);
    tw.Frames(1);
    EXPECT_NEAR(target.alpha(), 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(target.color.r, 0.2f);  // keeps its own colour
    slider.SetValue(1);
    tw.Frames(1);
    EXPECT_NEAR(target.alpha(), 1, 1e-6f);
}

}  // namespace
