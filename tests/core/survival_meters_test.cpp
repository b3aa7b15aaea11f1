// The survival meters' physics step: empty-meter damage, regeneration, the energy drain and refill,
// the low-meter HUD, thirst of the species that never thirsts, rest, collecting and the flash.
#include <gtest/gtest.h>

#include <string>

#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"
#include "player/player_controller.h"
#include "tests/core/survival_test_world.h"

namespace {

using simtest::SurvivalWorld;

// Searches the source's record of one-shots, so it tells whether the clip was played, not when or
// how often.
bool PlayedOneShot(const pl::AudioSource& a, const std::string& clip) {
    for (const auto& r : a.oneShots())
        if (r.clip == clip) return true;
    return false;
}

// Each empty meter costs one health point per step and the costs add up. Stat 1 reduces drowning
// damage but not hunger damage, which is why both appear with the stat raised.
TEST(SurvivalMetersTest, EmptyMetersHurtEveryStep) {
    struct Case {
        const char* what;
        float hunger, thirst, warmth, oxygen;
        bool loseWarmth, loseOxygen;
        int stat1;
        int damagePerStep;
    };
    const Case cases[] = {
        {"hunger empty, thirst full", 0, 1, 1, 1, false, false, 0, 1},
        {"hunger empty at stat 1 level 10 (not reducible)", 0, 1, 1, 1, false, false, 10, 1},
        {"hunger, thirst and warmth empty", 0, 0, 0, 1, true, false, 0, 3},
        {"drowning", 1, 1, 1, 0, false, true, 0, 1},
        {"drowning at stat 1 level 1", 1, 1, 1, 0, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SurvivalWorld w;
        SimManager& s = w.sim();
        w.SetHealth(100, 100);
        s.hungerAmount = c.hunger;
        s.thirstAmount = c.thirst;
        s.warmthAmount = c.warmth;
        s.oxygenAmount = c.oxygen;
        // Both losses are on in each case, so a full meter that is draining is shown to do no
        // harm: only the empty ones count.
        s.loseHunger = s.loseThirst = true;
        s.loseWarmth = c.loseWarmth;
        s.loseOxygen = c.loseOxygen;
        s.stat_1_EffectIncreaseAmount[0] = c.stat1;
        w.Steps(1);
        EXPECT_EQ(s.curHealth, 100 - c.damagePerStep) << c.what;
        // Two more steps show that the damage repeats. With three meters empty, health goes 100,
        // 97, 91 and healthAmount ends at 0.91.
        w.Steps(2);
        EXPECT_EQ(s.curHealth, 100 - 3 * c.damagePerStep) << c.what;
        EXPECT_FLOAT_EQ(s.healthAmount, (100 - 3 * c.damagePerStep) / 100.0f) << c.what;
        // Even a hit reduced to nothing flashes the hurt overlay.
        const auto& hurt = w.Get<pl::TweenAlpha>("UI/Hurt");
        EXPECT_TRUE(hurt.isRunning() && hurt.isForward()) << c.what;
    }
}

TEST(SurvivalMetersTest, RegenerationAddsAWholePointEachStep) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    w.SetHealth(50, 100);
    s.gainHealth = true;
    w.Steps(1);
    EXPECT_EQ(s.curHealth, 51);
    w.Steps(4);
    EXPECT_EQ(s.curHealth, 55);
    EXPECT_FLOAT_EQ(s.healthAmount, 0.55f);
    EXPECT_EQ(w.Get<pl::Slider>("UI/Hud/Health").value(), 0.55f);
    EXPECT_EQ(w.Get<pl::Label>("UI/Menu/Health").text, "55/100");
    // Full health ends the regeneration.
    w.SetHealth(99, 100);
    w.Steps(1);
    EXPECT_EQ(s.curHealth, 100);
    // The step that reaches 100 leaves the flag set; only the next step finds health full and
    // clears it. Code that reads gainHealth can therefore see it true at full health for one step.
    EXPECT_TRUE(s.gainHealth);
    w.Steps(1);
    EXPECT_FALSE(s.gainHealth);
    EXPECT_EQ(s.curHealth, 100);

    // Skill tree 3 from level 4 regenerates without the flag, and clamps an over-full health.
    SurvivalWorld w2;
    SimManager& s2 = w2.sim();
    w2.SetHealth(50, 100);
    // With neither the flag nor the skill, three steps change nothing, so the gain that follows
    // comes from the skill level alone.
    w2.Steps(3);
    EXPECT_EQ(s2.curHealth, 50);
    s2.skillLevel3 = 4;
    w2.Steps(3);
    EXPECT_EQ(s2.curHealth, 53);
    w2.SetHealth(130, 100);
    w2.Steps(1);
    EXPECT_EQ(s2.curHealth, 100);
}

TEST(SurvivalMetersTest, RegenerationRestartsThreeSecondsAfterTheLastDamage) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    w.SetHealth(100, 100);
    s.PlayerHit(10);
    EXPECT_EQ(s.curHealth, 90);
    w.Seconds(2);
    s.PlayerHit(10);  // the wait starts again
    // Now 4.9 s after the first hit but only 2.9 s after the second. Had the first wait kept
    // running, regeneration would have begun at 3 s and health would be above 80.
    w.Seconds(2.9f);
    EXPECT_FALSE(s.gainHealth);
    EXPECT_EQ(s.curHealth, 80);
    w.Seconds(0.2f);
    EXPECT_TRUE(s.gainHealth);
    EXPECT_GT(s.curHealth, 80);
    // One second is 50 steps at a point each, more than enough for the fewer than 20 points still
    // missing.
    w.Seconds(1);
    EXPECT_EQ(s.curHealth, 100);
}

TEST(SurvivalMetersTest, DeadAnimalDoesNotRegenerate) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    w.SetHealth(5, 100);
    s.PlayerHit(20);
    // Health isn't clamped at zero: 5 - 20 stays at -15, so a check for death must accept negative
    // values.
    EXPECT_EQ(s.curHealth, -15);
    s.PlayerHit(20);  // ignored once dead
    EXPECT_EQ(s.curHealth, -15);
    w.Seconds(4);
    // The regeneration timer still fires after death and sets the flag. The step itself must
    // refuse to heal a dead animal, and resting must not get round that either.
    EXPECT_TRUE(s.gainHealth);
    EXPECT_EQ(s.curHealth, -15);
    s.StartHealing();
    w.Seconds(1);
    EXPECT_EQ(s.curHealth, -15);
}

TEST(SurvivalMetersTest, EnergyDrainPerStep) {
    struct Case {
        int stat1, skill2;
        float drain;
    };
    // Stat 1 divides the drain by (level + 10) / 10 in real arithmetic; skill tree 2 from level 2 halves it.
    const Case cases[] = {{0, 0, 0.00055f},       {5, 0, 0.00055f / 1.5f}, {9, 0, 0.00055f / 1.9f},
                          {10, 0, 0.000275f},     {0, 2, 0.000275f},       {10, 2, 0.0001375f},
                          {5, 1, 0.00055f / 1.5f}};
    for (const Case& c : cases) {
        SurvivalWorld w;
        SimManager& s = w.sim();
        s.stat_1_EffectIncreaseAmount[0] = c.stat1;
        s.skillLevel2 = c.skill2;
        // Sets the drain directly instead of calling Run, so the result depends on the drain step
        // alone.
        s.loseEnergy = true;
        w.Steps(10);
        EXPECT_NEAR(s.energyAmount, 1 - 10 * c.drain, 1e-6f) << c.stat1 << " " << c.skill2;
        EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/EnergyPanel/Energy").value(), s.energyAmount);
    }
}

TEST(SurvivalMetersTest, RunningDrainsEnergyThatRefillsAfterwards) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.Run(0);
    EXPECT_TRUE(s.isRunning);
    EXPECT_TRUE(w.world.Find("UI/Hud/RunIndicator")->activeSelf());
    EXPECT_TRUE(w.world.Find("UI/Hud/EnergyPanel")->activeSelf());
    w.Seconds(1);
    EXPECT_NEAR(s.energyAmount, 1 - 50 * 0.00055f, 1e-5f);
    s.StopLosingEnergy();  // running keeps the drain on
    EXPECT_TRUE(s.loseEnergy);
    s.StopRunning();
    EXPECT_FALSE(w.world.Find("UI/Hud/RunIndicator")->activeSelf());
    EXPECT_FALSE(s.loseEnergy);
    // The refill waits about 0.1 s after the drain stops: not yet on at 0.06 s, on at 0.12 s.
    w.Seconds(0.06f);
    EXPECT_FALSE(s.gainEnergy);
    w.Seconds(0.06f);
    EXPECT_TRUE(s.gainEnergy);
    // 2 x gainSpeed per step: the 0.0275 used refills in about ten steps, then the panel hides.
    w.Steps(8);
    EXPECT_LT(s.energyAmount, 1);
    w.Steps(3);
    EXPECT_GE(s.energyAmount, 1);
    EXPECT_FALSE(s.gainEnergy);
    EXPECT_FALSE(w.world.Find("UI/Hud/EnergyPanel")->activeSelf());
}

TEST(SurvivalMetersTest, EmptyEnergyStopsTheDrainAndRefusesActions) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    // The controller keeps its own running flag. It is set by hand here so the later check shows
    // that empty energy clears it along with the manager's.
    s.curPlayer->isRunning = true;
    s.Run(0);
    s.energyAmount = 0.001f;
    // Two drains of 0.00055 take 0.001 just below zero. Emptiness is acted on one step later, so
    // the drain flag is still set here.
    w.Steps(2);
    EXPECT_LE(s.energyAmount, 0);
    EXPECT_TRUE(s.loseEnergy);
    // Empty: the drain stops and the animal stops running.
    w.Steps(1);
    EXPECT_FALSE(s.loseEnergy);
    EXPECT_FALSE(s.isRunning);
    EXPECT_FALSE(s.curPlayer->isRunning);
    auto& ui = w.Get<pl::AudioSource>("UI");
    // The sound comes from the refused HasEnergy query, not from running out. HasEnergy is thus
    // more than a plain getter: asking while empty is audible.
    EXPECT_FALSE(PlayedOneShot(ui, "out_of_energy"));
    EXPECT_FALSE(s.HasEnergy());
    EXPECT_TRUE(PlayedOneShot(ui, "out_of_energy"));
    s.energyAmount = 0.02f;
    EXPECT_TRUE(s.HasEnergy());
}

TEST(SurvivalMetersTest, LowHungerShowsPulsesAndGainingHidesIt) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    pl::GameObject& slider = *w.world.Find("UI/Hud/Hunger");
    auto& pulse = w.Get<pl::TweenScale>("UI/Hud/Hunger");
    // Hidden first, so that the losing step has to bring the slider back. At a half it shows
    // without pulsing; the pulse needs a quarter or less.
    slider.SetActive(false);
    s.hungerAmount = 0.5f;
    s.loseHunger = true;
    w.Steps(1);
    EXPECT_TRUE(slider.activeSelf());
    EXPECT_FALSE(pulse.isRunning());
    s.hungerAmount = 0.25f;
    w.Steps(1);
    EXPECT_TRUE(pulse.isRunning());
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Hunger").value(), s.hungerAmount);
    // Eating: the pulse stops above a quarter, the slider hides above a half, the gain ends at full.
    s.GainHunger();
    EXPECT_FALSE(s.loseHunger);
    w.Steps(1);
    EXPECT_GT(s.hungerAmount, 0.25f);
    EXPECT_FALSE(pulse.isRunning());
    EXPECT_TRUE(slider.activeSelf());
    // With gainSpeed near 0.0015, 60 steps add about 0.27 and lift a quarter past a half. The 110
    // steps after that add about 0.5 and fill the meter.
    w.Steps(60);  // 3 x gainSpeed per step
    EXPECT_FALSE(slider.activeSelf());
    w.Steps(110);
    EXPECT_GE(s.hungerAmount, 1);
    EXPECT_FALSE(s.gainHunger);
}

TEST(SurvivalMetersTest, TheSpeciesWithoutThirstKeepsItsWater) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.curAnimalIndex = 9;
    w.Seconds(12);  // past loseDelay
    // The loss flag still switches on for this species; it is the meter that doesn't move. Falling
    // hunger shows that the step did run.
    EXPECT_TRUE(s.loseThirst);
    EXPECT_FLOAT_EQ(s.thirstAmount, 0.5f);
    EXPECT_LT(s.hungerAmount, 0.5f);
    // A drink gains 2 x gainSpeed per step for 2 s, and nothing takes it away again.
    s.DrinkWater(0);
    w.Seconds(2.1f);
    EXPECT_NEAR(s.thirstAmount, 0.8f, 0.01f);
    EXPECT_FALSE(s.gainThirst);
    const float afterDrink = s.thirstAmount;
    w.Seconds(12);
    EXPECT_TRUE(s.loseThirst);
    // Exact equality is meant: not even one step's loss may be taken after the drink.
    EXPECT_EQ(s.thirstAmount, afterDrink);
    s.DrinkWater(0);
    // From 0.8 the meter needs about 67 steps, or 1.3 s, to fill, so the gain ends at full before
    // its 2 s are over.
    w.Seconds(1.5f);
    EXPECT_GE(s.thirstAmount, 1);
    EXPECT_FALSE(s.gainThirst);
}

TEST(SurvivalMetersTest, RestHealsForFiveSeconds) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    w.SetHealth(50, 100);
    s.energyAmount = 0.9f;
    s.StartHealing();
    auto& particles = w.Get<pl::ParticleSystem>("Player/HealParticles");
    EXPECT_TRUE(s.isHealing);
    EXPECT_TRUE(w.world.Find("UI/Hud/HealingPanel")->activeSelf());
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_TRUE(particles.loop);
    w.Steps(10);
    EXPECT_EQ(s.curHealth, 60);  // gainSpeed per step, rounded up
    EXPECT_NEAR(s.healCompletionAmount, 0.06f, 1e-6f);
    EXPECT_NEAR(w.Get<pl::Slider>("UI/Hud/HealingPanel/Progress").value(), 0.06f, 1e-6f);
    w.Seconds(5);
    EXPECT_FALSE(s.isHealing);
    EXPECT_EQ(s.curHealth, 100);
    EXPECT_EQ(s.healCompletionAmount, 0);
    EXPECT_FALSE(w.world.Find("UI/Hud/HealingPanel")->activeSelf());
    EXPECT_FALSE(particles.isEmitting());
    EXPECT_GT(s.energyAmount, 0.9f);  // the rest's end lets energy refill

    // A hit ends the rest at once.
    w.SetHealth(50, 100);
    s.StartHealing();
    // No step runs between the hit and the checks: PlayerHit itself must end the rest and hide the
    // panel.
    s.PlayerHit(5);
    EXPECT_FALSE(s.isHealing);
    EXPECT_FALSE(w.world.Find("UI/Hud/HealingPanel")->activeSelf());
}

TEST(SurvivalMetersTest, RestHealsMatesFromSkillTwoLevelTwo) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.skillLevel2 = 2;
    s.mateCurrentHealth[0] = 100;  // of 200: 0.003 x 200 = 0.6 truncates to nothing
    // 0.003 x 1000 is 3 points per step, so ten steps take this mate from 500 to 530.
    s.mateMaxHealth[1] = 1000;
    s.mateCurrentHealth[1] = 500;
    s.StartHealing();
    w.Steps(10);
    EXPECT_EQ(s.mateCurrentHealth[0], 100);
    EXPECT_EQ(s.mateCurrentHealth[1], 530);
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Mate1").value(), 0.53f);
}

TEST(SurvivalMetersTest, QuickRestAtSkillTwoLevelThreeHealsAtOnce) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.skillLevel2 = 3;
    w.SetHealth(90, 100);
    s.mateMaxHealth[1] = 300;
    s.mateCurrentHealth[1] = 250;
    s.StartHealing();
    EXPECT_FALSE(s.isHealing);
    // Quick rest adds 30 percent of the maximum: 90 + 30 here, 250 + 90 for mate 1 and 200 + 60
    // for mate 0. It costs 0.2 energy.
    EXPECT_EQ(s.curHealth, 120);  // not capped at the maximum
    EXPECT_EQ(s.mateCurrentHealth[1], 340);
    EXPECT_EQ(s.mateCurrentHealth[0], 260);
    EXPECT_FLOAT_EQ(s.energyAmount, 0.8f);
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Health").value(), 1.0f);  // shows more than full as full
    auto& particles = w.Get<pl::ParticleSystem>("Player/HealParticles");
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_FALSE(particles.loop);
    // The quick rest's StopHealing call stays pending for about 1 s, though isHealing was never
    // left set.
    w.Seconds(0.9f);
    EXPECT_TRUE(s.IsInvoking("StopHealing"));
    w.Seconds(0.2f);
    EXPECT_FALSE(s.IsInvoking("StopHealing"));
}

TEST(SurvivalMetersTest, CollectingFillsAndFadesBack) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    auto& slider = w.Get<pl::Slider>("UI/Hud/Collect");
    s.isCollecting = true;
    w.Steps(50);
    EXPECT_NEAR(s.collectCompletionAmount, 0.5f, 1e-5f);
    EXPECT_NEAR(slider.value(), 0.5f, 1e-5f);
    s.isCollecting = false;
    // Fading runs at a tenth of the filling speed: 50 steps filled 0.01 each, while 100 steps take
    // back only 0.001 each.
    w.Steps(100);
    EXPECT_NEAR(s.collectCompletionAmount, 0.4f, 1e-5f);
    EXPECT_NEAR(slider.value(), 0.4f, 1e-5f);
}

TEST(SurvivalMetersTest, FlashScreenFadesBackAfterThreeSeconds) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    auto& flash = w.Get<pl::TweenAlpha>("UI/Flash");
    s.FlashScreen();
    EXPECT_TRUE(flash.isForward());
    w.Seconds(1.5f);
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Flash").alpha(), 1.0f);
    // At 3.1 s the tween has turned round; 1.1 s more is enough for it to land exactly on zero.
    w.Seconds(1.6f);
    EXPECT_FALSE(flash.isForward());
    w.Seconds(1.1f);
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Flash").alpha(), 0.0f);
}

// The minus sign must not count as a digit, or -500 would become "-,500". The lowest int is
// included because negating it overflows an int.
TEST(SurvivalMetersTest, CommaStrings) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {21190, "21,190"},
        {1234567, "1,234,567"},
        {-5, "-5"},
        {-500, "-500"},
        {-1234, "-1,234"},
        {-999999, "-999,999"},
        {2147483647, "2,147,483,647"},
        {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(SimManager::GetCommaString(n), text) << n;
}

// The fields are minutes, seconds and hundredths. There is no hours field, so 36000 s gives 600
// minutes, and a negative time shows as zero. The fractions used are exact in binary, so rounding
// can't blur the hundredths.
TEST(SurvivalMetersTest, TimeStrings) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00:00"},       {5.5f, "00:05:50"},   {65.25f, "01:05:25"},
        {599.75f, "09:59:75"}, {600, "10:00:00"},    {754.5f, "12:34:50"},
        {3599.5f, "59:59:50"}, {36000, "600:00:00"}, {-3, "00:00:00"},
    };
    for (const auto& [t, text] : cases) EXPECT_EQ(SimManager::GetTimeString(t), text) << t;
}

}  // namespace
