// The player's abilities in the default world: the HUD buttons' gates, the timed ones, the heal over
// time, rage by tree-2 level, stealth and what ends it, tracking's arrow and radar, night vision.
#include <gtest/gtest.h>

#include <string>

#include "platform/media/audio_source.h"
#include "platform/media/material.h"
#include "platform/media/renderer.h"
#include "platform/sky/sky_clock.h"
#include "platform/ui/button.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace {

// Exercises the player's abilities in the full world scene, through the HUD buttons by path or by
// calling the controller directly, and then moves simulated time to just before and just after the
// moment an effect should end. The constructor loads and settles the scene, so a test can act at
// once. Where an ability depends on skill levels, Trees has to run before it. Tests and table
// cases build their own world, so cooldowns, levels and running timers do not carry over.
class AbilityWorld : public simtest::SimWorld {
public:
    AbilityWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") { StartAndSettle(); }
    PlayerController& player() { return *sim().curPlayer; }
    // Neither lookup is checked, so the path must name an existing object that carries a Button.
    bool Press(const std::string& path) { return world.Find(path)->GetComponent<pl::Button>()->Press(); }
    // The levels live both in the manager and in the player. Both copies are written before
    // UpdateAllSkillUpgrades runs, so the update cannot work from a mix of old and new levels.
    void Trees(int t1, int t2, int t3) {
        sim().skillLevel1 = t1;
        sim().skillLevel2 = t2;
        sim().skillLevel3 = t3;
        player().SetAbilityLevels(t1, t2, t3);
        sim().UpdateAllSkillUpgrades();
    }
    bool Shown(const std::string& path) { return world.Find(path)->activeSelf(); }
};

TEST(AbilitiesTest, AButtonActsOffItsCooldownWhileTheAnimalMayActAndHasEnergyAndItsEffectEndsOnTime) {
    AbilityWorld w;
    PlayerController& p = w.player();
    w.Trees(6, 0, 0);
    const std::string fur = "UI/Hud/SkillGrid/Ability1_2";
    ASSERT_TRUE(w.Press(fur));
    EXPECT_TRUE(p.spikeyFurActive);
    // 9.9 s and then 10.1 s after the press bracket an effect of ten seconds.
    w.Advance(9.9f);
    EXPECT_TRUE(p.IsSpikeyFurActive());
    w.Advance(0.2f);
    EXPECT_FALSE(p.spikeyFurActive);
    w.Advance(30);
    w.Press(fur);  // 40 s into its 60 s cooldown
    EXPECT_FALSE(p.spikeyFurActive);

    // This makes 61.1 s since the first press, so the cooldown is over and the refusals below can
    // only come from canAct and then from the energy.
    w.Advance(21);
    p.canAct = false;
    w.Press(fur);
    EXPECT_FALSE(p.spikeyFurActive);
    p.canAct = true;
    w.sim().energyAmount = 0;
    auto& ui = *w.sim().twoDimensionAudioSource;
    // Counted after the press refused for canAct, so the one added sound belongs to the press
    // without energy.
    const size_t sounds = ui.oneShots().size();
    w.Press(fur);
    EXPECT_FALSE(p.spikeyFurActive);
    ASSERT_EQ(ui.oneShots().size(), sounds + 1);
    EXPECT_EQ(ui.oneShots().back().clip, w.sim().outOfEnergySound);
    // One unit of energy is enough. No time has passed since the refused presses, so this one also
    // shows that a refusal starts no cooldown.
    w.sim().energyAmount = 1;
    w.Press(fur);
    EXPECT_TRUE(p.spikeyFurActive);
    EXPECT_TRUE(w.Get<SkillButton>(fur + "/Cooldown").isCooling);
}

TEST(AbilitiesTest, TheTimedAbilitiesLastTheirTime) {
    struct Case {
        void (PlayerController::*press)();
        bool PlayerController::*flag;
        float seconds;
    };
    // The controller's methods are called directly, so the buttons' gates play no part here. Each
    // method is paired with the flag it raises and the seconds that flag should last.
    const Case cases[] = {{&PlayerController::Ability1_3, &PlayerController::sharpFangsActive, 15},
                          {&PlayerController::Ability2_3, &PlayerController::autoDodgeEnabled, 10},
                          {&PlayerController::Ability3_2, &PlayerController::ability3_2IsActive, 5}};
    for (const Case& c : cases) {
        AbilityWorld w;
        PlayerController& p = w.player();
        (p.*c.press)();
        EXPECT_TRUE(p.*c.flag);
        // For the 15 s case this looks at 14.9 s, still on, and then at 15.1 s, off.
        w.Advance(c.seconds - 0.1f);
        EXPECT_TRUE(p.*c.flag) << c.seconds;
        w.Advance(0.2f);
        EXPECT_FALSE(p.*c.flag) << c.seconds;
    }
    // Damage heals while 3_2 is on: the manager's flag follows the player's.
    AbilityWorld w;
    w.player().Ability3_2();
    EXPECT_TRUE(w.sim().ability3_2IsActive);
    w.Advance(5.1f);
    EXPECT_FALSE(w.sim().ability3_2IsActive);
}

TEST(AbilitiesTest, TheHealOverTimeGivesFortyTicksOfTen) {
    AbilityWorld w;
    SimManager& s = w.sim();
    // The ceiling is raised far above the result so that it cannot cut the healing short: 100 + 40
    // * 10 = 500.
    s.maxHealth = 10000;
    s.curHealth = 100;
    w.player().Ability3_1();
    EXPECT_EQ(s.curHealth, 110);  // the first tick at once
    w.Advance(10);
    // More than 280 means at least 19 ticks by now, the immediate one included, so the healing is
    // spread out rather than given at the end.
    EXPECT_GT(s.curHealth, 280);
    w.Advance(15);
    // An exact match 25 s after the start: all forty ticks have come and no further one has
    // followed.
    EXPECT_EQ(s.curHealth, 500);
}

TEST(AbilitiesTest, RageRaisesOneTwoOrThreeModifiersByTreeTwoLevelAndRestoresThemAfterFifteenSeconds) {
    struct Case {
        int level;
        float run, attack, speed;
    };
    // The columns are factors on the modifiers, and 1 means untouched. Level 9 expects the same as
    // level 3, so higher levels add nothing more.
    const Case cases[] = {{1, 1.5f, 1, 1}, {2, 1.5f, 1.5f, 1}, {3, 1.5f, 1.5f, 1.5f}, {9, 1.5f, 1.5f, 1.5f}};
    for (const Case& c : cases) {
        AbilityWorld w;
        PlayerController& p = w.player();
        w.Trees(0, c.level, 0);
        // Read after the levels are set and before the rage, so the checks hold whatever the
        // levels themselves do to the modifiers.
        const float run = p.runSpeedModifier, attack = p.attackDamageModifier, speed = p.attackSpeedModifier;
        p.Enrage();
        EXPECT_TRUE(p.isEnraged);
        EXPECT_FLOAT_EQ(p.runSpeedModifier, run * c.run) << c.level;
        EXPECT_FLOAT_EQ(p.attackDamageModifier, attack * c.attack) << c.level;
        EXPECT_FLOAT_EQ(p.attackSpeedModifier, speed * c.speed) << c.level;
        w.Advance(15.1f);
        EXPECT_FALSE(p.isEnraged);
        EXPECT_FLOAT_EQ(p.runSpeedModifier, run);
        EXPECT_FLOAT_EQ(p.attackDamageModifier, attack);
        EXPECT_FLOAT_EQ(p.attackSpeedModifier, speed);
    }
}

TEST(AbilitiesTest, RageAgainWhileEnragedKeepsTheOneAndAHalfAndEndsFifteenSecondsLater) {
    AbilityWorld w;
    PlayerController& p = w.player();
    w.Trees(0, 3, 0);
    const float run = p.runSpeedModifier;
    p.Enrage();
    w.Advance(10);
    // The second rage must not multiply the raised value again, which would give 1.5 * 1.5 = 2.25
    // times the original.
    p.Enrage();
    EXPECT_FLOAT_EQ(p.runSpeedModifier, run * 1.5f);
    // Now 24.8 s after the first rage and 14.8 s after the second. The first one's end, due at 15
    // s, must not have stopped the renewed rage.
    w.Advance(14.8f);
    EXPECT_TRUE(p.isEnraged);
    w.Advance(0.4f);
    EXPECT_FALSE(p.isEnraged);
    // The value from before the first rage returns, not the raised one that was current when the
    // second began.
    EXPECT_FLOAT_EQ(p.runSpeedModifier, run);
}

TEST(AbilitiesTest, StealthIsRefusedLockedOnSwimmingOrWithinFiveSecondsAndAJumpEndsIt) {
    AbilityWorld w;
    PlayerController& p = w.player();
    pl::Material& body = *p.animal.dogRenderer->material();
    // Each obstacle is set alone and cleared before the next, so each refusal has a single cause
    // and the entry further down succeeds with none left.
    p.lockedOnEnemy = true;
    p.ToggleStealthMode();
    EXPECT_FALSE(p.isStealthed);
    p.lockedOnEnemy = false;
    p.isSwimming = true;
    p.ToggleStealthMode();
    EXPECT_FALSE(p.isStealthed);
    p.isSwimming = false;

    p.ToggleStealthMode();
    EXPECT_TRUE(p.isStealthed);
    EXPECT_EQ(body.shader, "Transparent/Diffuse");
    EXPECT_FLOAT_EQ(body.color().a, 0.3f);
    EXPECT_TRUE(w.Shown("Player/StealthParticles"));
    ASSERT_FALSE(p.abilityAudiosource->oneShots().empty());
    EXPECT_EQ(p.abilityAudiosource->oneShots().back().clip, p.stealthSound);
    p.ToggleStealthMode();  // leaving is always possible
    EXPECT_FALSE(p.isStealthed);
    EXPECT_EQ(body.shader, "Standard");
    EXPECT_FLOAT_EQ(body.color().a, 1);
    // No time has passed since entering, and leaving early does not shorten the wait.
    p.ToggleStealthMode();  // within 5 s of entering
    EXPECT_FALSE(p.isStealthed);

    // 5.1 s is past the wait for entering again, and the particles have gone by then too.
    w.Advance(5.1f);
    EXPECT_FALSE(w.Shown("Player/StealthParticles"));
    p.ToggleStealthMode();
    EXPECT_TRUE(p.isStealthed);
    // The jump's conditions are set by hand so that it goes ahead and its effect on stealth can be
    // seen.
    p.canJump = p.canAct = true;
    p.isGrounded = true;
    p.Jump();
    EXPECT_FALSE(p.isStealthed);
}

TEST(AbilitiesTest, TrackingTwiceTheRadarGoesThirtySecondsAfterTheFirstStartTheArrowAfterTheLast) {
    AbilityWorld w;
    SimManager& s = w.sim();
    w.Trees(2, 0, 0);
    ASSERT_TRUE(w.world.Find("GreyWolf0"));  // the lone wolf, 30 m north
    s.radarPanel->SetActive(true);           // as the radar's own routine shows it
    w.player().BeginTracking();
    EXPECT_TRUE(w.player().isTracking);
    EXPECT_TRUE(w.Shown("Player/TrackingArrow"));
    EXPECT_EQ(s.arrowFollowScript->target.get(), &w.world.Find("GreyWolf0")->transform());
    w.Advance(10);
    w.player().BeginTracking();
    // Counted from the first start, the checks fall at 29.9 and 30.1 s for the radar, then at 39.9
    // and 40.1 s for the arrow. The second start at 10 s therefore extends the arrow's time but
    // not the radar's.
    w.Advance(19.9f);
    EXPECT_TRUE(w.Shown("UI/Hud/Radar"));
    w.Advance(0.2f);
    EXPECT_FALSE(w.Shown("UI/Hud/Radar"));
    EXPECT_TRUE(w.Shown("Player/TrackingArrow"));
    w.Advance(9.8f);
    EXPECT_TRUE(w.Shown("Player/TrackingArrow"));
    w.Advance(0.2f);
    EXPECT_FALSE(w.Shown("Player/TrackingArrow"));
    EXPECT_FALSE(s.arrowFollowScript->enabled());
    EXPECT_FALSE(s.arrowFollowScript->target);
    EXPECT_FALSE(w.player().isTracking);
}

TEST(AbilitiesTest, NightVisionsButtonComesAtSunsetAndGoesWithTheOverlayAtSunrise) {
    AbilityWorld w;
    SimManager& s = w.sim();
    pl::SkyClock& clock = *s.myTimeController;
    EXPECT_FALSE(w.Shown("UI/Hud/AltActions/NightVision"));  // morning
    // The clock is put a minute short of the sunset hour and then run across it, so the change
    // comes from passing the hour and not from setting a time after it.
    clock.SetTime(int(clock.sunsetHour) - 1, 59, 0);
    clock.AdvanceInGame(120);
    w.Frames(1);
    ASSERT_TRUE(w.Shown("UI/Hud/AltActions/NightVision"));
    ASSERT_TRUE(w.Press("UI/Hud/AltActions/NightVision"));
    EXPECT_TRUE(s.nightVisionMesh->enabled());
    w.Press("UI/Hud/AltActions/NightVision");
    EXPECT_FALSE(s.nightVisionMesh->enabled());
    // Switched on again so that sunrise has an overlay to take away.
    w.Press("UI/Hud/AltActions/NightVision");
    clock.SetTime(int(clock.sunriseHour) - 1, 59, 0);
    clock.AdvanceInGame(120);
    w.Frames(1);
    EXPECT_FALSE(w.Shown("UI/Hud/AltActions/NightVision"));
    EXPECT_FALSE(s.nightVisionMesh->enabled());
}

}  // namespace
