// The player's death: the strongest usable follower takes over the dying body's place, or the
// player dies and 5 s later respawns as the founder at the home den or the spawn point.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/ui/tween_alpha.h"
#include "player/touch_follow_camera.h"
#include "tests/core/pack_test_world.h"

namespace {

using simtest::PackWorld;

struct Member {
    int spot, level;
    bool alive, following;
};

TEST(DeathTest, ZeroHealthSwapsIntoTheStrongestUsableFollowerOrDies) {
    struct Case {
        const char* what;
        std::vector<Member> members;
        bool bossFight;
        int takesOver;  // the mate spot that takes over, or -1: the player dies
    };
    const Case cases[] = {
        {"two of level 12: the lower spot", {{5, 12, true, true}, {2, 12, true, true}}, false, 2},
        {"the higher level wins", {{2, 9, true, true}, {6, 14, true, true}}, false, 6},
        {"level 5 is enough", {{4, 5, true, true}}, false, 4},
        {"level 4 only", {{3, 4, true, true}}, false, -1},
        {"a dead level-20 member", {{3, 20, false, true}}, false, -1},
        {"a level-20 member not following", {{3, 20, true, false}}, false, -1},
        {"a boss fight never swaps", {{2, 12, true, true}}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackWorld w;
        SimManager& s = w.sim();
        int slot = 0;
        for (const Member& m : c.members) w.AddMember(m.spot, m.level, m.alive, m.following ? slot++ : -1);
        if (c.bossFight) s.bossUIPanel->SetActive(true);
        const int takerId = c.takesOver >= 0 ? s.packIndexOrganization[size_t(c.takesOver + 1)] : -1;
        const int takerSlot = c.takesOver >= 0 ? s.GetFollowIndex(takerId) : -1;

        s.PlayerHit(100000);

        if (c.takesOver >= 0) {
            const auto k = size_t(c.takesOver);
            EXPECT_TRUE(w.player().isAlive);
            EXPECT_EQ(s.curPackIndex, takerId);
            EXPECT_GT(s.curHealth, 0);
            // The body that died lies in the taker's spot and follow slot, dead.
            EXPECT_EQ(s.packIndexOrganization[k + 1], 0);
            EXPECT_FALSE(s.mateAliveStatus[k]);
            EXPECT_LE(s.mateCurrentHealth[k], 0);
            EXPECT_EQ(s.mateFollowingIDs[size_t(takerSlot)], 0);
            EXPECT_FALSE(s.IsInvoking("ResetGame"));
        } else {
            EXPECT_FALSE(w.player().isAlive);
            EXPECT_EQ(s.curPackIndex, 0);
            EXPECT_TRUE(s.IsInvoking("FlashScreen"));
            EXPECT_TRUE(s.IsInvoking("ResetGame"));
            EXPECT_FALSE(s.bossUIPanel->activeSelf());
            EXPECT_TRUE(s.toggleablePlayerColliders->activeSelf());
        }
    }
}

TEST(DeathTest, AFallDeathNeverSwaps) {
    PackWorld w;
    SimManager& s = w.sim();
    w.AddMember(2, 12, true, 0);
    w.player().FallDeath();
    EXPECT_FALSE(w.player().isAlive);
    EXPECT_EQ(s.curPackIndex, 0);
    EXPECT_GT(s.curHealth, 0);
    EXPECT_TRUE(s.IsInvoking("ResetGame"));
    // The body is dead with health left: hits are ignored until the respawn.
    const int health = s.curHealth;
    s.PlayerHit(10);
    EXPECT_EQ(s.curHealth, health);
}

// The screen flashes 3 s and the respawn comes 5 s after the death, once however often the dead
// body is killed; then the founder stands at the spawn point with fresh meters.
TEST(DeathTest, TheRespawnTimelineAndTheMetersAfterIt) {
    PackWorld w;
    SimManager& s = w.sim();
    PlayerController& p = w.player();
    p.transform().SetPosition({3, 0, -20});
    s.loseOxygen = false;
    s.oxygenAmount = 0.3f;
    s.hungerAmount = s.thirstAmount = 0.01f;
    s.energyAmount = 0.2f;
    s.warmthAmount = 0.4f;
    s.loseWarmth = true;
    s.bossFightHiddenPanels.front()->SetActive(false);  // as a boss fight leaves it

    s.PlayerHit(100000);
    w.Seconds(2.9f);
    s.PlayerKilled(true);  // a second kill while dead: its respawn would be due 2.9 s later
    EXPECT_FALSE(w.Get<pl::TweenAlpha>("UI/Hud/ScreenFlash").isRunning());
    w.Seconds(0.2f);
    EXPECT_TRUE(w.Get<pl::TweenAlpha>("UI/Hud/ScreenFlash").isRunning());
    w.Seconds(1.8f);
    s.PlayerHit(5);
    EXPECT_LE(s.curHealth, 0);
    EXPECT_FALSE(p.isAlive);
    w.Seconds(0.2f);

    EXPECT_TRUE(p.isAlive);
    EXPECT_TRUE(p.canMove && p.canAct && p.canAttack && p.isLaying);
    EXPECT_FALSE(s.IsInvoking("ResetGame"));
    const pl::Vector3 at = p.transform().position();
    const pl::Vector3 spawn = s.playerSpawnPoint->position();
    EXPECT_NEAR(at.x, spawn.x, 0.05f);
    EXPECT_NEAR(at.z, spawn.z, 0.05f);
    EXPECT_EQ(s.curHealth, s.maxHealth);
    EXPECT_FLOAT_EQ(s.healthAmount, 1);
    EXPECT_NEAR(s.hungerAmount, 0.5f, 1e-3f);
    EXPECT_NEAR(s.thirstAmount, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(s.warmthAmount, 1);
    EXPECT_NEAR(s.energyAmount, 1, 1e-3f);
    EXPECT_FALSE(s.loseWarmth);
    EXPECT_FLOAT_EQ(s.oxygenAmount, 0.3f);
    EXPECT_TRUE(s.bossFightHiddenPanels.front()->activeSelf());
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    // Hunger and thirst start falling again loseDelay seconds after the respawn.
    EXPECT_TRUE(s.IsInvoking("StartLosingHunger"));
    EXPECT_TRUE(s.IsInvoking("StartLosingThirst"));
    w.Seconds(s.loseDelay - 0.1f);
    EXPECT_TRUE(s.IsInvoking("StartLosingHunger"));
    w.Seconds(0.2f);
    EXPECT_FALSE(s.IsInvoking("StartLosingHunger"));
    EXPECT_TRUE(s.loseHunger);
}

TEST(DeathTest, WithAHomeDenThePackRespawnsThere) {
    PackWorld w;
    SimManager& s = w.sim();
    s.denIsDiscovered = true;
    s.curDenIndex = 1;
    SimDens::DenInfo& den = s.denList[1];
    den.allDenEggSpots.denLandSpots.resize(3);  // a den with fewer land spots than the pack has spots
    pl::GameObject& atLand0 = w.AddMember(0, 3);
    pl::GameObject& atLand2 = w.AddMember(2, 3);
    pl::GameObject& dead = w.AddMember(1, 3, false);
    pl::GameObject& beyondTheSpots = w.AddMember(7, 3);
    dead.transform().SetPosition({50, 0, 50});

    s.PlayerHit(100000);
    w.Seconds(5.1f);

    ASSERT_TRUE(w.player().isAlive);
    const pl::Vector3 at = w.player().transform().position();
    const pl::Vector3 centre = den.denCenterTransform->position();
    EXPECT_NEAR(at.x, centre.x, 0.05f);
    EXPECT_NEAR(at.z, centre.z, 0.05f);
    EXPECT_FLOAT_EQ(w.player().myCamController->originRotation.x, 90);
    EXPECT_EQ(s.curZoneIndex, den.denZoneIndex);
    auto near = [](pl::Vector3 a, pl::Vector3 b, float d) {
        return std::abs(a.x - b.x) <= d && std::abs(a.z - b.z) <= d;
    };
    EXPECT_TRUE(near(atLand0.transform().position(), den.allDenEggSpots.denLandSpots[0]->position(), 1e-3f));
    EXPECT_TRUE(near(atLand2.transform().position(), den.allDenEggSpots.denLandSpots[2]->position(), 1e-3f));
    EXPECT_TRUE(near(dead.transform().position(), {50, 0, 50}, 1e-3f));
    // A spot the den has no land spot for is dropped within 2 m of the player onto the ground.
    const pl::Vector3 dropped = beyondTheSpots.transform().position();
    EXPECT_TRUE(near(dropped, at, 2.001f));
    EXPECT_LT(dropped.y, at.y + 4);
}

TEST(DeathTest, TheRespawnBringsBackTheFounderAndLeavesTheBodyInUseDead) {
    PackWorld w;
    SimManager& s = w.sim();
    w.AddMember(2, 12, true, 1);
    // The player takes over the follower from its panel on the hunters strip.
    s.PlayAsDog2();
    ASSERT_EQ(s.curPackIndex, 3);
    ASSERT_EQ(s.mateFollowingIDs[1], 0);
    // The founder, now in spot 2 at level 1, cannot take over: the player dies.
    s.PlayerHit(100000);
    ASSERT_FALSE(w.player().isAlive);
    w.Seconds(5.1f);
    EXPECT_TRUE(w.player().isAlive);
    EXPECT_EQ(s.curPackIndex, 0);
    EXPECT_EQ(s.packIndexOrganization[3], 3);
    EXPECT_FALSE(s.mateAliveStatus[2]);
    EXPECT_EQ(s.mateFollowingIDs[1], 3);
    EXPECT_EQ(s.curHealth, s.maxHealth);
}

}  // namespace
