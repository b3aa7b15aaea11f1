// The animator: parameters, triggers taken by transitions, the damped setter, cross-fades, and
// animation events calling methods by name on the animal's components.
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/legacy_animation.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/test_world.h"

namespace {

// Stands in for the animal's sound component that the clips call.
class StepSounds : public pl::Component {
public:
    PL_COMPONENT(StepSounds)
    std::vector<std::string> heard;
    void Footstep() { heard.push_back("step@" + std::to_string(world().time().time())); }
    void Landed(int strength) { heard.push_back("landed " + std::to_string(strength)); }
    static void Register(pl::TypeBuilder<StepSounds>& t) {
        t.Method("Footstep", &StepSounds::Footstep);
        t.Method("Landed", &StepSounds::Landed);
    }
};

constexpr const char* kWolfScene = R"({"objects": [
  {"name": "Animators", "active": false, "children": [
    {"name": "Wolf", "components": [{"type": "AnimatorController", "fields": {
      "defaultState": "Idle",
      "parameters": [
        {"name": "jump", "type": "trigger"},
        {"name": "isLying", "type": "bool", "defaultBool": true},
        {"name": "moveSpeed", "type": "float"},
        {"name": "attackIndex", "type": "int", "defaultInt": 2}],
      "states": [
        {"name": "Idle", "length": 2, "loop": true, "events": [{"time": 0.5, "function": "Footstep"}]},
        {"name": "Jump", "length": 1, "loop": false, "events": [{"time": 0.9, "function": "Landed", "parameter": "3"}]},
        {"name": "Walk", "length": 1},
        {"name": "Fight Idle", "length": 1}],
      "transitions": [
        {"from": "Any State", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "if"}], "duration": 0},
        {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.2},
        {"from": "Idle", "to": "Walk", "duration": 0,
         "conditions": [{"parameter": "moveSpeed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Walk", "to": "Idle", "duration": 0,
         "conditions": [{"parameter": "moveSpeed", "mode": "less", "threshold": 0.1}]}]}}]}]},
  {"name": "Player", "children": [{"name": "Model", "components": [
    {"type": "Animator", "fields": {"controller": "Animators/Wolf"}},
    {"type": "StepSounds"}]}]}]})";

struct AnimatorTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::Animator* anim = nullptr;
    StepSounds* sounds = nullptr;
    void SetUp() override {
        tw.world.types().Add<StepSounds>();
        pl::SceneLoader::LoadText(tw.world, kWolfScene, "wolf.json");
        pl::GameObject* model = tw.world.Find("Player/Model");
        ASSERT_NE(model, nullptr);
        anim = model->GetComponent<pl::Animator>();
        sounds = model->GetComponent<StepSounds>();
        ASSERT_NE(anim, nullptr);
    }
};

TEST_F(AnimatorTest, StartsInTheEntryStateWithTheDeclaredDefaults) {
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_TRUE(anim->GetBool("isLying"));
    EXPECT_EQ(anim->GetInteger("attackIndex"), 2);
    // A declared name keeps its type: a float setter on the bool is refused.
    anim->SetFloat("isLying", 3);
    EXPECT_TRUE(anim->GetBool("isLying"));
    EXPECT_FLOAT_EQ(anim->GetFloat("isLying"), 0);
    // An undeclared name is made by its first setter.
    anim->SetBool("isPanting", true);
    EXPECT_TRUE(anim->GetBool("isPanting"));
}

TEST_F(AnimatorTest, WritesByIdAreWritesByName) {
    const pl::AnimatorParameterId moveSpeed("moveSpeed"), isLying("isLying"), jump("jump"),
        isPanting("isPanting");
    // The same parameter either way, driving the same transitions.
    anim->SetFloat(moveSpeed, 0.5f);
    EXPECT_FLOAT_EQ(anim->GetFloat("moveSpeed"), 0.5f);
    tw.Frames(1);
    EXPECT_EQ(anim->currentState(), "Walk");
    anim->SetFloat("moveSpeed", 0.0f);
    EXPECT_FLOAT_EQ(anim->GetFloat(moveSpeed), 0.0f);
    anim->SetTrigger(jump);
    EXPECT_TRUE(anim->IsTriggerSet("jump"));
    // A declared type holds; an undeclared name is made by its first setter, as by name.
    anim->SetFloat(isLying, 3);
    EXPECT_TRUE(anim->GetBool(isLying));
    anim->SetBool(isPanting, true);
    EXPECT_TRUE(anim->GetBool("isPanting"));
    EXPECT_TRUE(anim->HasParameter("isPanting"));
    // The damped setter keeps one spring per parameter whichever way it is named.
    anim->SetFloat(moveSpeed, 1.0f, 0.3f, 0.1f);
    const float first = anim->GetFloat("moveSpeed");
    anim->SetFloat("moveSpeed", 1.0f, 0.3f, 0.1f);
    EXPECT_GT(first, 0.0f);
    EXPECT_GT(anim->GetFloat(moveSpeed) - first, first) << "the spring kept its speed";
}

TEST_F(AnimatorTest, ATriggerIsTakenOnceByTheTransitionThatUsesIt) {
    anim->SetTrigger("jump");
    EXPECT_TRUE(anim->IsTriggerSet("jump"));
    tw.Frames(1);
    EXPECT_EQ(anim->currentState(), "Jump");
    EXPECT_FALSE(anim->IsTriggerSet("jump"));
    tw.Advance(0.5f);
    EXPECT_EQ(anim->currentState(), "Jump");  // taken once: no second jump

    // Set while jumping, no transition can take it (any state does not re-enter itself): it waits.
    anim->SetTrigger("jump");
    tw.Advance(0.3f);
    EXPECT_EQ(anim->currentState(), "Jump");
    EXPECT_TRUE(anim->IsTriggerSet("jump"));
    // The jump ends at its exit time, fades to idle, and then the waiting trigger jumps again.
    tw.Advance(0.5f);
    EXPECT_EQ(anim->currentState(), "Jump");
    EXPECT_FALSE(anim->IsTriggerSet("jump"));

    // A reset trigger is never taken.
    tw.Advance(1.5f);
    ASSERT_EQ(anim->currentState(), "Idle");
    anim->SetTrigger("jump");
    anim->ResetTrigger("jump");
    tw.Frames(3);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, TheDampedSetterEasesTowardTheTarget) {
    struct Case {
        float dampTime, deltaTime;
        float lo, hi;  // where one call from 0 toward 1 lands
    };
    for (const Case& c : {Case{0.3f, 1.0f / 60, 0.0f, 0.1f}, Case{0.3f, 2.2f, 0.95f, 1.0f},
                          Case{0.0f, 1.0f / 60, 1.0f, 1.0f}}) {
        anim->SetFloat("moveSpeed", 0);
        anim->SetFloat("moveSpeed", 1, c.dampTime, c.deltaTime);
        const float v = anim->GetFloat("moveSpeed");
        EXPECT_GE(v, c.lo) << c.dampTime << " " << c.deltaTime;
        EXPECT_LE(v, c.hi) << c.dampTime << " " << c.deltaTime;
    }
    // Called every frame it rises without overshoot and is practically there after a second.
    anim->SetFloat("moveSpeed", 0);
    float last = 0;
    for (int i = 0; i < 60; ++i) {
        anim->SetFloat("moveSpeed", 1, 0.3f, 1.0f / 60);
        const float v = anim->GetFloat("moveSpeed");
        EXPECT_GE(v, last);
        EXPECT_LE(v, 1.0f);
        last = v;
    }
    EXPECT_NEAR(last, 1.0f, 0.02f);
    // And the state machine follows the float.
    tw.Frames(1);
    EXPECT_EQ(anim->currentState(), "Walk");
}

TEST_F(AnimatorTest, CrossFadeKeepsTheCurrentStateUntilTheBlendEnds) {
    anim->CrossFade("Fight Idle", 0.3f);
    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(anim->nextState(), "Fight Idle");
    tw.Advance(0.2f);
    anim->CrossFade("Fight Idle", 0.3f);  // asked again: the blend is not restarted
    EXPECT_TRUE(anim->IsInTransition());
    tw.Advance(0.15f);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_EQ(anim->currentState(), "Fight Idle");
    EXPECT_GT(anim->normalizedTime(), 0.3f);  // the target ran during the blend

    // Play jumps at once and cancels a blend; playing the current state again keeps its time.
    anim->SetFloat("moveSpeed", 1);  // keeps the walk from returning to idle
    anim->CrossFade("Idle", 1.0f);
    anim->Play("Walk");
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_EQ(anim->currentState(), "Walk");
    tw.Advance(0.5f);
    const float t = anim->normalizedTime();
    anim->Play("Walk");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), t);
    anim->Play("Walk", 0);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
    // A state the controller lacks changes nothing.
    anim->Play("Flying");
    EXPECT_EQ(anim->currentState(), "Walk");
    EXPECT_TRUE(tw.world.log().Contains("Animator on 'Player/Model': no state 'Flying'"));
}

TEST_F(AnimatorTest, ClipEventsCallMethodsByNameOnTheAnimalsComponents) {
    // Idle is a 2 s loop with a step at its middle.
    tw.Advance(0.9f);
    EXPECT_TRUE(sounds->heard.empty());
    tw.Advance(0.2f);
    ASSERT_EQ(sounds->heard.size(), 1u);
    tw.Advance(2.0f);
    EXPECT_EQ(sounds->heard.size(), 2u);  // once more on the next loop

    // The jump clip's event passes its parameter to a method that takes one.
    sounds->heard.clear();
    anim->SetTrigger("jump");
    tw.Advance(0.95f);
    EXPECT_EQ(sounds->heard, std::vector<std::string>{"landed 3"});

    // An event no component answers is logged by the clip, not thrown into the frame. (The load
    // refuses such a name, so it comes in after.)
    for (auto& state : anim->controller->states)
        if (state.name == "Walk") state.events.push_back({0.25f, "Howl", ""});
    anim->SetFloat("moveSpeed", 1);
    anim->Play("Walk");
    tw.Advance(0.3f);
    EXPECT_TRUE(
        tw.world.log().Contains("animation event 'Howl' of state 'Walk' on 'Player/Model' has no receiver"));

    // Scripts and tests raise events by name; a name nobody has is a clear error.
    sounds->heard.clear();
    anim->FireEvent("Landed", std::string("7"));
    EXPECT_EQ(sounds->heard, std::vector<std::string>{"landed 7"});
    EXPECT_THROW(anim->FireEvent("Howl"), pl::EngineError);
}

TEST_F(AnimatorTest, SpeedScalesTheClockAndSwitchingOnAgainStartsOver) {
    anim->speed = 0.1f;  // a stunned animal
    tw.Advance(1.0f);
    EXPECT_NEAR(anim->normalizedTime(), 0.05f, 0.01f);
    EXPECT_TRUE(sounds->heard.empty());

    anim->speed = 1;
    anim->Play("Fight Idle");
    anim->SetBool("isLying", false);
    anim->SetEnabled(false);
    tw.Advance(0.5f);
    EXPECT_EQ(anim->currentState(), "Fight Idle");
    anim->SetEnabled(true);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_TRUE(anim->GetBool("isLying"));

    anim->keepStateOnDisable = true;
    anim->Play("Fight Idle");
    anim->gameObject().SetActive(false);
    anim->gameObject().SetActive(true);
    EXPECT_EQ(anim->currentState(), "Fight Idle");
}

TEST(AnimatorControllerTest, AWordTheControllerDoesNotKnowFailsTheLoad) {
    pltest::TestWorld tw;
    const char* scene =
        R"({"objects": [{"name": "Wolf", "components": [{"type": "AnimatorController", "fields": {
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "isRunning", "mode": "sometimes"}]}]}}]}]})";
    try {
        pl::SceneLoader::LoadText(tw.world, scene, "bad.json");
        FAIL() << "loaded";
    } catch (const pl::SceneError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("/transitions/0/conditions/0/mode"), std::string::npos) << what;
        EXPECT_NE(what.find("expected one of: if, ifNot, greater, less, equals, notEqual"), std::string::npos)
            << what;
    }
    EXPECT_EQ(tw.world.Find("Wolf"), nullptr);
}

TEST(AnimatorFreeTest, WithoutAControllerAnyStatePlaysByName) {
    pltest::TestWorld tw;
    auto& a = tw.world.CreateObject("deer").AddComponent<pl::Animator>();
    a.Play("Lying");
    EXPECT_EQ(a.currentState(), "Lying");
    tw.Advance(1.5f);
    EXPECT_NEAR(a.normalizedTime(), 1.5f, 0.02f);  // a looping one-second clip
    a.SetTrigger("roar");
    EXPECT_TRUE(a.IsTriggerSet("roar"));  // nothing takes it
}

TEST(LegacyAnimationTest, ClipsPlayByNameAndStopAtTheirEnd) {
    pltest::TestWorld tw;
    auto& chest = tw.world.CreateObject("chest").AddComponent<pl::LegacyAnimation>();
    chest.clips = {{"Open", 1.0f, false}, {"Close", 0.5f, false}, {"Sparkle", 1.0f, true}};
    EXPECT_TRUE(chest.Play("Open"));
    EXPECT_TRUE(chest.IsPlaying("Open"));
    tw.Advance(0.5f);
    EXPECT_TRUE(chest.Play("Open"));  // already playing: not rewound
    EXPECT_NEAR(chest.time("Open"), 0.5f, 0.02f);
    tw.Advance(0.6f);
    EXPECT_FALSE(chest.isPlaying());

    chest.Play("Sparkle");
    chest.CrossFade("Close", 0.2f);
    EXPECT_TRUE(chest.IsPlaying("Sparkle"));
    EXPECT_TRUE(chest.IsPlaying("Close"));
    tw.Advance(0.25f);
    EXPECT_FALSE(chest.IsPlaying("Sparkle"));
    EXPECT_TRUE(chest.IsPlaying("Close"));

    EXPECT_FALSE(chest.Play("Explode"));
    EXPECT_TRUE(tw.world.log().Contains("LegacyAnimation on 'chest': no clip 'Explode'"));
}

}  // namespace
