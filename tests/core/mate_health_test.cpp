// Pack members' health: hits reduced by their stat 1, death with the revival countdown shown,
// revival (also of a member banished while dead) and the full pack heal.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/slider.h"
#include "tests/core/pack_test_world.h"

namespace {

using simtest::PackWorld;

// The default world has no members' rows on its HUD yet: a health slider for the spot.
pl::Slider& HealthRow(PackWorld& w, int spot) {
    pl::Slider& slider = w.world.CreateObject("Row").AddComponent<pl::Slider>();
    w.sim().mateHealthSliders[size_t(spot)] = &slider;
    return slider;
}

TEST(MateHealthTest, HitsReduceHealthUntilTheMemberDies) {
    struct Case {
        int health, stat1, hit;
        bool dead;  // the answer and the member's state after the hit
        int healthAfter;
    };
    const Case cases[] = {
        {200, 10, 50, false, 155},                        // 50 / 1.1 = 45.45
        {200, 0, 50, false, 150},  {40, 0, 40, true, 0},  // the killing hit
        {30, 10, 40, true, -6},    {0, 0, 50, true, 0},   // already dead: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        PackWorld w;
        SimManager& s = w.sim();
        w.AddMember(1, 8);
        pl::GameObject& countdown = w.world.CreateObject("Countdown");
        countdown.SetActive(false);
        s.mateDeathTimers[1] = &countdown;
        s.mateCurrentHealth[1] = c.health;
        s.stat_1_EffectIncreaseAmount[2] = c.stat1;  // spot 1 holds pack ID 2
        if (c.health <= 0) s.mateAliveStatus[1] = false;
        pl::Slider& slider = HealthRow(w, 1);
        s.UpdateHealthSliders();

        EXPECT_EQ(s.MateHit(nullptr, c.hit, 1), c.dead);
        EXPECT_EQ(s.mateCurrentHealth[1], c.healthAfter);
        EXPECT_EQ(s.mateAliveStatus[1], !c.dead);
        EXPECT_EQ(countdown.activeSelf(), c.dead && c.health > 0);
        EXPECT_FLOAT_EQ(slider.value(), std::max(0.0f, float(c.healthAfter) / 200));
    }
}

TEST(MateHealthTest, ASpotOutsideThePackHoldsNobodyToHurt) {
    PackWorld w;
    SimManager& s = w.sim();
    EXPECT_TRUE(s.MateHit(nullptr, 10, -1));
    EXPECT_TRUE(s.MateHit(nullptr, 10, 9));
    s.MateKilled(9);
    s.ReactivateMate(-1);
}

TEST(MateHealthTest, RevivalRestoresTheMemberAndABanishedOneStillCountsAlive) {
    for (bool banished : {false, true}) {
        SCOPED_TRACE(banished);
        PackWorld w;
        SimManager& s = w.sim();
        pl::GameObject& member = w.AddMember(4, 8);
        pl::GameObject& countdown = w.world.CreateObject("Countdown");
        s.mateDeathTimers[4] = &countdown;
        s.MateHit(nullptr, 500, 4);
        ASSERT_FALSE(s.mateAliveStatus[4]);
        member.SetActive(false);
        if (banished) s.mateAnimals[4] = nullptr;

        s.ReactivateMate(4);

        EXPECT_TRUE(s.mateAliveStatus[4]);
        EXPECT_FALSE(countdown.activeSelf());
        EXPECT_EQ(s.mateCurrentHealth[4], s.mateMaxHealth[4]);
        EXPECT_EQ(member.activeSelf(), !banished);
    }
}

TEST(MateHealthTest, TheFullPackHealFillsEveryone) {
    PackWorld w;
    SimManager& s = w.sim();
    w.AddMember(0, 3);
    w.AddMember(6, 3);
    s.curHealth = 1;
    s.mateCurrentHealth[0] = 5;
    s.mateCurrentHealth[6] = -3;
    pl::Slider& row0 = HealthRow(w, 0);
    s.FullHealPack();
    EXPECT_EQ(s.curHealth, s.maxHealth);
    EXPECT_EQ(s.mateCurrentHealth, s.mateMaxHealth);
    EXPECT_FLOAT_EQ(row0.value(), 1);
}

}  // namespace
