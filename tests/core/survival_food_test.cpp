// Food and drink rewards: how long each food gains hunger, the experience it grants with and
// without skill tree 2, the kill count, and the wait before the loss starts again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/media/particle_system.h"
#include "platform/ui/slider.h"
#include "tests/core/survival_test_world.h"

namespace {

using simtest::SurvivalWorld;

// Each food runs with skill tree 2 at level 3 and again at level 4; only the expected experience
// differs between the two runs.
TEST(SurvivalFoodTest, FoodTable) {
    struct Case {
        const char* food;
        std::function<void(SimManager&)> eat;
        float hungerSeconds;  // 0: hunger is not touched
        // Grants at tree 2 level 3 and level 4. The bonus is 30 percent, so 50 becomes 65 and 150
        // becomes 195; grass, crops and scaring a critter get none.
        int experience, withSkill2;
        int killsCounted;
    };
    const Case cases[] = {
        {"treat", [](SimManager& s) { s.EatTreat(); }, 1, 100, 130, 0},
        {"snack animal", [](SimManager& s) { s.EatSnackAnimal("Beetle"); }, 1, 100, 130, 1},
        {"fish",
         [](SimManager& s) {
             s.EatFish({1, 2, 3});
         },
         0.5f, 50, 65, 1},
        {"carcass", [](SimManager& s) { s.EatEnemy(nullptr, false); }, 1.5f, 150, 195, 0},
        {"grass at level 1", [](SimManager& s) { s.EatGrass(); }, 0.5f, 100, 100, 0},
        {"crop", [](SimManager& s) { s.EatCrop(); }, 0.5f, 100, 100, 0},
        {"scared critter", [](SimManager& s) { s.ScareCritter(); }, 0, 100, 100, 0},
    };
    for (const Case& c : cases) {
        for (int skill2 : {3, 4}) {
            // A fresh world per run keeps hunger and pending timers of the last food out of this
            // one.
            SurvivalWorld w;
            SimManager& s = w.sim();
            s.skillLevel2 = skill2;
            s.curExperience = 0;
            // Starting from 6 tells an added kill from an overwritten count: a fish must leave 7,
            // a treat 6.
            w.store().SetInt("00AnimalsKilled", 6);
            c.eat(s);
            EXPECT_EQ(s.curExperience, skill2 >= 4 ? c.withSkill2 : c.experience) << c.food << " " << skill2;
            EXPECT_EQ(w.store().GetInt("000WolfExperience"), s.curExperience) << c.food;
            EXPECT_EQ(w.store().GetInt("00AnimalsKilled"), 6 + c.killsCounted) << c.food;
            if (c.hungerSeconds == 0) {
                EXPECT_FALSE(s.gainHunger) << c.food;
                continue;
            }
            EXPECT_TRUE(s.gainHunger) << c.food;
            EXPECT_FALSE(s.loseHunger) << c.food;
            // Looks 0.05 s either side of the expected end: a treat still gains at 0.95 s and has
            // stopped by 1.05 s.
            w.Seconds(c.hungerSeconds - 0.05f);
            EXPECT_TRUE(s.gainHunger) << c.food;
            w.Seconds(0.1f);
            EXPECT_FALSE(s.gainHunger) << c.food;
            EXPECT_GT(s.hungerAmount, 0.5f) << c.food;
        }
    }
}

TEST(SurvivalFoodTest, GrassIsWorthMoreAtHigherLevels) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.curLevel = 51;
    // Keeps the next level far away, so the 150 points can't reach it and disturb the total.
    s.experienceToNextLevel = 100000;
    s.curExperience = 0;
    s.EatGrass();
    EXPECT_EQ(s.curExperience, 150);
}

TEST(SurvivalFoodTest, FishShowsBloodOnlyWithBloodOn) {
    for (bool blood : {false, true}) {
        SurvivalWorld w;
        SimManager& s = w.sim();
        s.isBloodOn = blood;
        s.EatFish({4, 0, -2});
        auto& splash = w.Get<pl::ParticleSystem>("Effects/Splash");
        auto& death = w.Get<pl::ParticleSystem>("Effects/Death");
        EXPECT_TRUE(splash.isPlaying());
        EXPECT_EQ(splash.transform().position(), pl::Vector3(4, 0, -2));
        EXPECT_EQ(death.isPlaying(), blood);
        if (blood) {
            EXPECT_EQ(death.transform().position(), pl::Vector3(4, 0, -2));
        }
    }
}

TEST(SurvivalFoodTest, EatingDuringTheWaitRestartsIt) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.EatTreat();
    w.Seconds(1.1f);  // the gain ended: the loss would start 10 s from now
    EXPECT_FALSE(s.gainHunger);
    w.Seconds(5);
    s.EatTreat();  // cancels the pending switch
    w.Seconds(1.1f);
    // Now at 17.0 s. The second gain ended at about 7.1 s, so the loss is due at 17.1 s; had the
    // first switch, due at 11 s, survived, loseHunger would already be true.
    w.Seconds(9.8f);
    EXPECT_FALSE(s.loseHunger);
    w.Seconds(0.2f);
    EXPECT_TRUE(s.loseHunger);
}

TEST(SurvivalFoodTest, DrinkingGainsThirstForTwoSeconds) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.DrinkWater(0);
    EXPECT_TRUE(s.gainThirst);
    w.Seconds(1.95f);
    EXPECT_TRUE(s.gainThirst);
    w.Seconds(0.1f);
    EXPECT_FALSE(s.gainThirst);
    // Two seconds are 100 physics steps, each adding 2 x gainSpeed; the tolerance allows two steps
    // either way.
    EXPECT_NEAR(s.thirstAmount, 0.5f + 100 * 2 * s.gainSpeed, 2 * 2 * s.gainSpeed);
    // The 10 s wait counts from the end of the 2 s gain: still off at 11.95 s, on by 12.15 s.
    w.Seconds(9.9f);
    EXPECT_FALSE(s.loseThirst);
    w.Seconds(0.2f);
    EXPECT_TRUE(s.loseThirst);
}

TEST(SurvivalFoodTest, MetersStartLosingAfterTheDelay) {
    SurvivalWorld w;  // 0.2 s into the scene
    SimManager& s = w.sim();
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Hunger").value(), 0.5f);
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Thirst").value(), 0.5f);
    // Reaches 9.9 s, just short of the 10 s delay, so hunger must still hold its exact starting
    // value.
    w.Seconds(9.7f);
    EXPECT_FALSE(s.loseHunger);
    EXPECT_FALSE(s.loseThirst);
    EXPECT_EQ(s.hungerAmount, 0.5f);
    w.Seconds(0.2f);
    EXPECT_TRUE(s.loseHunger);
    EXPECT_TRUE(s.loseThirst);
}

}  // namespace
