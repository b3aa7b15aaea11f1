// The boss's further attack patterns in the default world, each started as its animation event or
// scene set-up would: their rhythm, what they place, and the attack gate they give back.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/physics/rigidbody.h"
#include "tests/wildlife/boss_test_world.h"
#include "wildlife/boss_animation_events.h"

namespace {

using bosstest::BossWorld;

int ActiveCount(const std::vector<pl::Ref<pl::GameObject>>& pool) {
    int n = 0;
    for (const auto& go : pool) n += go && go->activeSelf() ? 1 : 0;
    return n;
}

TEST(BossPatternsTest, FireWavesComeEveryThreeSecondsFourTimesThenTheGateAndTheShieldGo) {
    BossWorld w;
    BossController& boss = w.Fight("MagmaTyrant");
    boss.shieldPower->SetActive(true);
    // The third melee clip raises the pattern, as the animator does.
    boss.myAnimator->gameObject().GetComponent<BossAnimationEvents>()->ThirdMeleePattern();
    EXPECT_FALSE(boss.canAttack);
    w.Seconds(0.05f);  // each check a little off the due times
    // A fresh wave is a ring of the pool just out at its starting size; the first wave is back in
    // the pool before the fourth, which takes it again.
    auto freshWaves = [&] {
        int n = 0;
        for (const auto& ring : boss.fireWavesObjects)
            n += ring->activeSelf() && ring->transform().localScale().x < 0.15f &&
                         ring->transform().position() == boss.transform().position()
                     ? 1
                     : 0;
        return n;
    };
    for (int wave = 1; wave <= 4; ++wave) {
        w.Seconds(2.9f);
        EXPECT_EQ(freshWaves(), 0) << "before " << 3 * wave << " s";
        w.Seconds(0.1f);
        EXPECT_EQ(freshWaves(), 1) << "at " << 3 * wave << " s";
    }
    EXPECT_EQ(boss.fireWavesObjects.size(), 3u);
    w.Seconds(1.9f);
    EXPECT_FALSE(boss.canAttack);
    EXPECT_TRUE(boss.shieldPower->activeSelf());
    const int fireballs = boss.fireballParticles->playCount();
    w.Seconds(0.1f);
    EXPECT_EQ(boss.fireballParticles->playCount(), fireballs + 1) << "the gate is back: the boss shoots";
    EXPECT_FALSE(boss.shieldPower->activeSelf());
    w.Seconds(3);
    EXPECT_EQ(freshWaves(), 0) << "no fifth wave";
}

TEST(BossPatternsTest, ATossedBoulderFliesAtTheDistanceToThePlayerOverOnePointFourSeconds) {
    BossWorld w;
    BossController& boss = w.Fight("BogTitan", 1, 14);
    boss.lockedOnPlayer = false;  // the boss keeps still; the toss is all that happens
    boss.BoulderToss();
    EXPECT_FALSE(boss.canAttack);
    w.Seconds(0.5f);
    w.Steps(2);  // thrown after the frame's updates, it flies from the next physics step
    ASSERT_EQ(boss.fallingBoulderObjects.size(), 1u);
    pl::GameObject& boulder = *boss.fallingBoulderObjects[0];
    EXPECT_EQ(boulder.transform().localScale(), (pl::Vector3{4, 4, 4}));
    const pl::Vector3 v = boulder.GetComponent<pl::Rigidbody>()->velocity();
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.z * v.z), 10, 0.01f);
    EXPECT_TRUE(boss.boulderSpawnParticles->activeSelf());
    w.Seconds(2.05f);
    EXPECT_TRUE(boss.canAttack);
    EXPECT_FALSE(boss.boulderSpawnParticles->activeSelf());
}

TEST(BossPatternsTest, GeysersRiseInTwoWavesAndGoDownInTurnFromFourteenSeconds) {
    BossWorld w;
    BossController& boss = w.Fight("BogTitan");
    BossBattleManager& arena = w.Arena("BogTitan");
    // The Bog Titan's arena has no spawn points of its own: it borrows the Venom Queen's six.
    arena.obstacleHolder = w.Arena("VenomQueen").obstacleHolder;
    arena.obstacleSpawnTransforms = w.Arena("VenomQueen").obstacleSpawnTransforms;
    boss.myBattleManager = &arena;
    boss.WaterGeysers();
    EXPECT_EQ(boss.geyserSpawns.size(), 6u);
    w.Seconds(1.9f);
    EXPECT_TRUE(boss.geyserObjects.empty());
    w.Seconds(2.6f);  // 2 s, then one every 0.4 s
    ASSERT_EQ(boss.geyserObjects.size(), 6u);
    EXPECT_EQ(boss.geyserObjects[3]->transform().position(), boss.geyserSpawns[3]->position());
    EXPECT_NEAR(boss.geyserObjects[0]->transform().eulerAngles().x, 270, 1e-3f);
    w.Seconds(5.8f);  // the second wave from 8 s finds the first still up: new copies
    EXPECT_EQ(boss.geyserObjects.size(), 12u);
    EXPECT_EQ(ActiveCount(boss.geyserObjects), 12);
    w.Seconds(3.8f);  // past 14 s
    const int up = ActiveCount(boss.geyserObjects);
    EXPECT_LT(up, 12);
    EXPECT_GT(up, 9);
    w.Seconds(2.5f);
    EXPECT_EQ(ActiveCount(boss.geyserObjects), 0);
}

TEST(BossPatternsTest, BoulderShadowsGrowWhereTheBouldersFallAndGoOffInTurnThenTheQuicksandWithdraws) {
    BossWorld w;
    BossController& boss = w.Fight("VenomQueen");
    boss.shieldPower->SetActive(true);
    BossBattleManager& arena = w.Arena("VenomQueen");
    arena.quicksandObject = w.Arena("BogTitan").quicksandObject;
    arena.ActivateQuicksand();
    boss.fallingBoulderPrefab = w.world.Find("Templates/BossAttacks/Boulder");
    boss.BoulderDrop();
    ASSERT_EQ(boss.boulderSpawns.size(), 6u);
    pl::Transform& shadow = *boss.boulderSpawns[0];
    EXPECT_TRUE(shadow.gameObject().activeSelf());
    EXPECT_EQ(shadow.localScale(), pl::Vector3::zero());
    EXPECT_NEAR(boss.fallingBoulderObjects[0]->transform().position().y, shadow.position().y + 40, 1e-3f);
    w.Seconds(2);
    EXPECT_NEAR(shadow.localScale().x, 1, 0.02f);
    w.Seconds(1.05f);  // from 3 s the shadows go, 0.5 s apart
    EXPECT_FALSE(shadow.gameObject().activeSelf());
    EXPECT_TRUE(boss.boulderSpawns[1]->gameObject().activeSelf());
    w.Seconds(2.6f);
    EXPECT_FALSE(boss.boulderSpawns[5]->gameObject().activeSelf());
    EXPECT_TRUE(boss.shieldPower->activeSelf());
    w.Seconds(0.5f);  // half a second after the last shadow
    EXPECT_FALSE(boss.shieldPower->activeSelf());
    EXPECT_TRUE(arena.quicksandObject->gameObject().activeSelf());
    w.Seconds(3.1f);
    EXPECT_FALSE(arena.quicksandObject->gameObject().activeSelf());
}

TEST(BossPatternsTest, CleavesSlashesAndTheFlamethrowerKeepToTheirGates) {
    BossWorld w;
    BossController& storm = w.Fight("StormWarden");
    auto cleaves = [&] {
        int n = 0;
        for (const auto& shot : storm.myAudio->oneShots()) n += shot.clip == storm.rockCleaveSound ? 1 : 0;
        return n;
    };
    storm.RockCleaveAttack();
    EXPECT_EQ(cleaves(), 1);
    w.Seconds(1.5f);
    storm.RockCleaveAttack();
    EXPECT_EQ(cleaves(), 1) << "two cleaves within 2 s cleave once";
    w.Seconds(0.6f);
    storm.RockCleaveAttack();
    EXPECT_EQ(cleaves(), 2);

    // A slash every 1 s while the 3 s gate allows: 3 to 4 s apart.
    storm.RepeatedWindSlash();
    std::vector<float> slashes;
    for (int i = 0; i < 700; ++i) {
        const bool could = storm.canWindSlash;
        w.Steps(1);
        if (could && !storm.canWindSlash) slashes.push_back(w.world.time().time());
    }
    ASSERT_GE(slashes.size(), 3u);
    for (size_t i = 1; i < slashes.size(); ++i) {
        EXPECT_GE(slashes[i] - slashes[i - 1], 2.99f);
        EXPECT_LE(slashes[i] - slashes[i - 1], 4.01f);
    }

    BossController& magma = w.Fight("MagmaTyrant");
    magma.FlameSpin();
    EXPECT_TRUE(magma.powerGainParticles->isPlaying());
    EXPECT_TRUE(magma.myAnimator->GetBool("isBreathingFire"));
    magma.FlameThrowerAttack();  // while charging: nothing
    w.Seconds(2.1f);
    EXPECT_TRUE(magma.flamethrowerParticles->isPlaying());
    EXPECT_TRUE(magma.flamethrowerCollider->enabled());
    EXPECT_EQ(magma.flamethrowerParticles->playCount(), 1);
    w.Seconds(6);
    EXPECT_FALSE(magma.flamethrowerCollider->enabled());
    EXPECT_FALSE(magma.myAnimator->GetBool("isBreathingFire"));
    EXPECT_TRUE(magma.lockedOnPlayer);
}

}  // namespace
