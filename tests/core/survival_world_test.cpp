// The default world left alone for nearly ten game minutes: hunger and thirst hold at 0.5 for
// loseDelay seconds, then fall by loseSpeed every physics step until they are empty, and the empty
// meters wear the animal's health away until it dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/tween_scale.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace {

// A meter at 0.5 after `steps` steps of losing `rate`, in single precision as the game runs it;
// an empty meter stops falling.
float MeterAfter(int steps, float rate) {
    float m = 0.5f;
    for (int i = 0; i < steps && m > 0; ++i) m -= rate;
    return m;
}

TEST(SurvivalWorldTest, IdleTenMinutesDrainHungerAndThirst) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    w.Start();
    SimManager& s = w.sim();
    const float step = w.world.time().fixedDeltaTime;
    ASSERT_FLOAT_EQ(step, 0.02f);
    ASSERT_FLOAT_EQ(s.loseDelay, 10);
    ASSERT_FLOAT_EQ(s.loseSpeed, 0.0000175f);
    const int fullHealth = s.maxHealth;
    ASSERT_GT(fullHealth, 0);
    const auto& hungerSlider = w.Get<pl::Slider>("UI/Hud/Meters/Hunger");
    const auto& thirstSlider = w.Get<pl::Slider>("UI/Hud/Meters/Thirst");

    for (float until : {5.0f, 9.9f, 60.0f, 300.0f, 570.0f, 586.0f}) {
        w.Advance(until - w.world.time().time());
        const float t = w.world.time().time();
        SCOPED_TRACE("at " + std::to_string(t) + " s");
        if (t < s.loseDelay) {
            EXPECT_FALSE(s.loseHunger);
            EXPECT_FALSE(s.loseThirst);
            EXPECT_EQ(s.hungerAmount, 0.5f);
            EXPECT_EQ(s.thirstAmount, 0.5f);
            continue;
        }
        // Steps of loss since the delay ran out, to within one step of the formula.
        const int steps = int(std::lround((t - s.loseDelay) / step));
        for (float meter : {s.hungerAmount, s.thirstAmount}) {
            EXPECT_LE(meter, MeterAfter(steps - 1, s.loseSpeed));
            EXPECT_GE(meter, MeterAfter(steps + 1, s.loseSpeed));
            // And about what real arithmetic gives (single precision drifts by a few steps' worth).
            EXPECT_NEAR(meter, std::max(0.0f, 0.5f - steps * s.loseSpeed), 2e-4f);
        }
        EXPECT_FLOAT_EQ(hungerSlider.value(), std::max(0.0f, s.hungerAmount));
        EXPECT_FLOAT_EQ(thirstSlider.value(), std::max(0.0f, s.thirstAmount));
        if (t < 575) {
            EXPECT_EQ(s.curHealth, fullHealth);
        }
    }
    // Below a quarter the meters pulse; empty, they have taken all of the health (two points a step):
    // the animal died about 582 s in and lies dead until its respawn, 5 s after the death.
    EXPECT_TRUE(w.Get<pl::TweenScale>("UI/Hud/Meters/Hunger").isRunning());
    EXPECT_LE(s.hungerAmount, 0);
    EXPECT_LE(s.thirstAmount, 0);
    EXPECT_LE(s.curHealth, 0);
    EXPECT_GE(s.curHealth, -1);
    EXPECT_LE(s.healthAmount, 0);
    EXPECT_FALSE(s.curPlayer->isAlive);
    EXPECT_TRUE(s.IsInvoking("ResetGame"));
    EXPECT_EQ(w.Get<pl::Label>("UI/Menu/Attributes/Stats/Health").text,
              SimManager::GetCommaString(s.curHealth) + "/" + SimManager::GetCommaString(fullHealth));
}

}  // namespace
