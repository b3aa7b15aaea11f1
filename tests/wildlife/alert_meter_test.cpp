// The alert meter as the player fills it: a check every 0.3 s adds the player's loudness scaled by
// how near it is, and the meter drains 0.01 every physics step.
#include <gtest/gtest.h>

#include "tests/wildlife/wildlife_test_world.h"

namespace {

using wildtest::WildWorld;

// One check's worth of drain is 15 steps; results are good to one step.
constexpr float kStepTolerance = 0.011f;

TEST(AlertMeterTest, ChecksAddLoudnessByNearness) {
    struct Case {
        float speed, distance;
        float firstCheck;  // the level right after the breach
        bool alarmed, activated;
    };
    const Case cases[] = {
        {6, 5, 2, false, true},        // one check fills it: activated, not alarmed in that step
        {2, 5, 0.6667f, true, false},  // past half: alarmed
        {0, 5, 0, false, false},       // standing still says nothing
        {1, 14.5f, 0.0167f, false, false},
    };
    for (const Case& c : cases) {
        WildWorld w;
        EnemyBehaviorController& wolf = w.Animal("Wolf");
        w.Approach("Wolf", c.speed, c.distance);
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " at " << c.distance << " m");
        ASSERT_TRUE(wolf.alertActive);
        AlertUIController& meter = w.Meter(0);
        EXPECT_EQ(wolf.myFollowElements.get(), &w.Panel(0));
        EXPECT_NEAR(meter.alertLevel, c.firstCheck, 1e-3f);
        EXPECT_FLOAT_EQ(meter.myAlertSlider->value(), std::min(meter.alertLevel, 1.0f));
        EXPECT_EQ(meter.animalAlarmed, c.alarmed);
        EXPECT_EQ(meter.animalActivated, c.activated);
        EXPECT_EQ(WildWorld::Hunting(wolf), c.activated);
        EXPECT_EQ(WildWorld::Wandering(wolf), !c.activated);
    }
}

TEST(AlertMeterTest, AlarmedFirstActivatedAtTheNextCheck) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    AlertUIController& meter = w.Meter(0);
    w.Approach("Wolf", 2, 5);
    EXPECT_NEAR(meter.alertLevel, 0.6667f, 1e-3f);
    EXPECT_TRUE(meter.animalAlarmed);
    EXPECT_FALSE(WildWorld::Hunting(wolf));
    // The next check comes 0.3 s (15 steps) later, give or take a step of clock rounding.
    float before = meter.alertLevel;
    int steps = 0;
    while (!meter.animalActivated && steps < 20) {
        before = meter.alertLevel;
        w.Steps(1);
        ++steps;
    }
    EXPECT_GE(steps, 15);
    EXPECT_LE(steps, 16);
    EXPECT_NEAR(before, 0.5167f, kStepTolerance);
    EXPECT_NEAR(meter.alertLevel, 1.1833f, kStepTolerance);
    EXPECT_TRUE(WildWorld::Hunting(wolf));
    EXPECT_FALSE(WildWorld::Wandering(wolf));
}

TEST(AlertMeterTest, StillnessAndDistanceLetItDrainToZero) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    AlertUIController& meter = w.Meter(0);
    w.Approach("Wolf", 2, 5);
    ASSERT_NEAR(meter.alertLevel, 0.6667f, 1e-3f);
    // Standing still: the checks add nothing and the meter drains away.
    w.Loudness(0);
    w.Steps(100);
    EXPECT_FLOAT_EQ(meter.alertLevel, 0);
    // Beyond the radius a check subtracts, and the level stays at zero.
    EXPECT_NEAR(wolf.AlertChange(2, 20), -0.3333f, 1e-4f);
    w.Loudness(2);
    w.PlayerNear("Wolf", 20);
    w.Steps(40);
    EXPECT_FLOAT_EQ(meter.alertLevel, 0);
    EXPECT_FALSE(meter.animalActivated);
    EXPECT_TRUE(wolf.alertActive);  // the meter keeps listening
}

TEST(AlertMeterTest, AnAnimalThatHearsNothingAddsNothing) {
    WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    for (float radius : {0.0f, -5.0f}) {
        wolf.maxAlertDistance = radius;
        EXPECT_EQ(wolf.AlertChange(2, 5), 0) << radius;
    }
}

TEST(AlertMeterTest, AlarmAndActivationFireOncePerReset) {
    WildWorld w;
    EnemyBehaviorController& spider = w.Animal("Spider");
    SimManager& sim = w.sim();
    AlertUIController& meter = w.Meter(0);
    meter.Reset();
    meter.SetEnemyController(&spider, int(spider.myBehavior));
    pl::Animator& animator = *spider.myAnimator;

    meter.AffectAlertLevel(0.6f);
    EXPECT_TRUE(animator.IsTriggerSet("alert"));
    animator.ResetTrigger("alert");
    meter.AffectAlertLevel(0.1f);
    EXPECT_FALSE(animator.IsTriggerSet("alert"));
    meter.AffectAlertLevel(0.5f);
    EXPECT_EQ(sim.curInteractEnemy.get(), &spider);
    sim.SetInteractEnemy(nullptr);
    meter.AffectAlertLevel(0.5f);
    EXPECT_FALSE(sim.curInteractEnemy);

    meter.Reset();
    EXPECT_EQ(meter.alertLevel, 0);
    meter.AffectAlertLevel(0.6f);
    EXPECT_TRUE(animator.IsTriggerSet("alert"));
    meter.AffectAlertLevel(0.5f);
    EXPECT_EQ(sim.curInteractEnemy.get(), &spider);
}

TEST(AlertMeterTest, TheRampsTopColourTellsTheBehaviour) {
    WildWorld w;
    AlertUIController& meter = w.Meter(0);
    struct Case {
        const char* animal;
        pl::Color color;
    };
    for (const Case& c : {Case{"Wolf", meter.alertColors[0]}, Case{"Spider", meter.alertColors[1]},
                          Case{"Deer0", meter.alertColors[2]}}) {
        EnemyBehaviorController& animal = w.Animal(c.animal);
        meter.Reset();
        meter.SetEnemyController(&animal, int(animal.myBehavior));
        ASSERT_TRUE(meter.myAlertSliderColors);
        EXPECT_EQ(meter.myAlertSliderColors->colors[1], c.color) << c.animal;
    }
    // A behaviour with no colour keeps the ramp.
    meter.SetEnemyController(&w.Animal("Wolf"), 7);
    EXPECT_EQ(meter.myAlertSliderColors->colors[1], meter.alertColors[2]);
}

TEST(AlertMeterTest, TheFirstAlarmEverShowsTheTip) {
    WildWorld w;
    auto& title = w.Get<pl::Label>("UI/Tooltip/Title");
    auto& text = w.Get<pl::Label>("UI/Tooltip/Text");
    w.Approach("Wolf", 2, 5);
    EXPECT_EQ(title.text, "Animal Alerted!");
    EXPECT_EQ(text.text, "Moving slower will quiet your footsteps and alarm wild animal less!");
    EXPECT_EQ(w.store().GetInt("ToolTip_SetAnimalAlarmed"), 1);

    // Another animal alarmed later shows no tip.
    title.text = "";
    w.PlayerNear("Spider", 5);
    w.Steps(1);
    EXPECT_TRUE(w.Meter(1).animalAlarmed);
    EXPECT_EQ(title.text, "");
}

}  // namespace
