// The arenas' hazards in the default world: the Magma Tyrant's lava and pours, the Venom Queen's
// orbs and spawn points, the falling platforms, the walls and the arena's reset; and, on pieces
// made for the test, the electric matrix and the obelisk.
#include <gtest/gtest.h>

#include "platform/media/line_renderer.h"
#include "platform/media/material.h"
#include "platform/media/renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/wildlife/boss_test_world.h"
#include "tests/wildlife/hazard_test_world.h"
#include "wildlife/hazards/collapsing_wall.h"
#include "wildlife/hazards/electric_matrix.h"
#include "wildlife/hazards/falling_platform.h"
#include "wildlife/hazards/obelisk_controller.h"
#include "wildlife/hazards/poison_bomb.h"
#include "world/rotate_constantly.h"

namespace {

using bosstest::BossWorld;
using wildtest::HazardWorld;

// World height, so movement of a parent counts as well.
float Y(const pl::Transform& t) {
    return t.position().y;
}

TEST(ArenaHazardsTest, LavaRisesByEachCallThePoursComeDownInTurnAndADeadBossTurnsTheLavaOff) {
    BossWorld w;
    BossBattleManager& arena = w.Arena("MagmaTyrant");
    pl::Transform& lava = *arena.lavaTransform;
    const float lavaFrom = Y(lava);
    // Both calls come before any time passes, so the second must add to the first one's target
    // instead of starting again from the current height.
    arena.RaiseLava();
    arena.RaiseLava();
    w.Seconds(2.5f);
    // Half of the 1.4 is done at 2.5 s. A single finished rise would also read 0.7, which is why
    // the check at 5.1 s is needed to show that both calls counted.
    EXPECT_NEAR(Y(lava) - lavaFrom, 0.7f, 0.03f);
    w.Seconds(2.6f);
    EXPECT_NEAR(Y(lava) - lavaFrom, 1.4f, 1e-4f) << "two rises add up";

    ASSERT_EQ(arena.lavaPourObjects.size(), 3u);
    // Start heights serve twice: to measure how far each pour drops, and to check that the reset
    // puts it back.
    std::vector<float> from;
    for (const auto& pour : arena.lavaPourObjects) from.push_back(Y(*pour));
    arena.SpawnLavaPours();
    w.Steps(1);
    pl::ParticleSystem& burst = *arena.lavaBurstParticles;
    // Taken once at the first pour. The burst moves on to each pour in x and z, and this height
    // must not follow the falling pour.
    const float burstY = Y(burst.transform());
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_EQ(burst.transform().position().x, arena.lavaPourObjects[0]->position().x);
    EXPECT_EQ(burst.transform().position().z, arena.lavaPourObjects[0]->position().z);
    w.Seconds(0.45f);
    // About 0.47 s after the call, still short of the second pour's start.
    EXPECT_EQ(Y(*arena.lavaPourObjects[1]), from[1]);
    w.Seconds(0.1f);
    EXPECT_LT(Y(*arena.lavaPourObjects[1]), from[1]) << "the second pour started at 0.5 s";
    EXPECT_EQ(Y(*arena.lavaPourObjects[2]), from[2]);
    EXPECT_EQ(burst.transform().position().x, arena.lavaPourObjects[1]->position().x);
    EXPECT_EQ(Y(burst.transform()), burstY) << "the burst keeps its height";
    // About 3.7 s after the call, late enough for the last pour to have finished its drop of 22 as
    // well.
    w.Seconds(3.1f);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(from[i] - Y(*arena.lavaPourObjects[i]), 22, 1e-3f) << i;

    // The boss's death turns the lava's colliders off; the arena's reset puts back the pours, the
    // lava and its colliders.
    arena.BossDefeated();
    for (const auto& c : arena.lavaColliders) EXPECT_FALSE(c->enabled());
    // Set by hand so that the reset runs on an arena marked active, straight after the boss's
    // death.
    arena.isActive = true;
    arena.DeactivateSpawner();
    // Compared exactly, without a tolerance: the reset must restore the stored places, since
    // moving back by the same distance could leave a rounding error.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Y(*arena.lavaPourObjects[i]), from[i]);
    EXPECT_EQ(Y(lava), lavaFrom);
    for (const auto& c : arena.lavaColliders) EXPECT_TRUE(c->enabled());
}

TEST(ArenaHazardsTest, PoisonOrbsComeAtTheSpawnPointsInTurnAfterTheHolderTurnedAtRandom) {
    BossWorld w;
    BossBattleManager& arena = w.Arena("VenomQueen");
    ASSERT_EQ(arena.obstacleSpawnTransforms.size(), 6u);
    // Lists the orbs alive now. The loop below takes the last entry as the newest, so it relies on
    // the search returning orbs in the order they were created.
    auto orbsAt = [&] {
        std::vector<pl::Vector3> at;
        for (PoisonBomb* orb : w.world.FindObjectsOfType<PoisonBomb>())
            at.push_back(orb->transform().position());
        return at;
    };
    // Fixes the next random draw: 0.25 of a full turn is the 90 degrees expected below.
    w.world.random().Script({0.25f});
    arena.SpawnPoisonOrbs();
    EXPECT_NEAR(arena.obstacleHolder->transform().eulerAngles().y, 90, 1e-3f);
    w.Seconds(0.2f);  // each check a little after the orb is due (a wait ends on a frame)
    // Checks fall at 0.2, 0.7, ... 2.7 s, and orb n is due at 0.5 * (n - 1) s. The count must grow
    // by exactly one each time, so an early, late or double spawn fails.
    for (size_t n = 1; n <= 6; ++n) {
        const std::vector<pl::Vector3> at = orbsAt();
        ASSERT_EQ(at.size(), n) << "at " << 0.5f * float(n - 1) << " s";
        EXPECT_EQ(at.back(), arena.obstacleSpawnTransforms[n - 1]->position());
        w.Seconds(0.5f);
    }
    // 3.2 s after the call, just before the first orb's 3.3 s are up.
    EXPECT_EQ(orbsAt().size(), 6u);
    w.Seconds(0.2f);
    EXPECT_EQ(orbsAt().size(), 5u) << "the first is gone 3.3 s after it came";
    w.Seconds(2.8f);
    // 6.2 s after the call. The sixth orb came at 2.5 s and so ends at about 5.8 s.
    EXPECT_TRUE(orbsAt().empty()) << "each is gone 3.3 s after it came";
}

TEST(ArenaHazardsTest, APlatformShakesFallsAndComesBackAndAWallArmsAtOnce) {
    BossWorld w;
    BossBattleManager& arena = w.Arena("MagmaTyrant");
    // at() throws on an empty list, so an arena without platforms fails here and does not read
    // past the end.
    FallingPlatform& p = *arena.fallingPlatforms.at(0);
    const pl::Vector3 home = p.transform().position();
    arena.ActivateFallingPlatforms();
    EXPECT_TRUE(p.isShaking);
    w.Seconds(0.08f);
    EXPECT_EQ(p.transform().eulerAngles(), pl::Vector3::zero()) << "the shake starts after 0.1 s";
    w.Seconds(0.1f);
    EXPECT_NE(p.transform().rotation(), pl::Quaternion::identity());
    p.StartShaking();  // nothing while shaking
    w.Seconds(1.9f);
    // About 2.1 s after the call. With the collider off nothing can stand on the platform, and
    // with the body no longer kinematic gravity can pull it down.
    EXPECT_TRUE(p.hasFallen);
    EXPECT_FALSE(p.isShaking);
    EXPECT_FALSE(p.GetComponent<pl::BoxCollider>()->enabled());
    EXPECT_FALSE(p.myRigidbody->isKinematic);
    p.StartShaking();  // nor once fallen
    EXPECT_FALSE(p.isShaking);
    w.Seconds(1);
    EXPECT_LT(Y(p.transform()), home.y) << "it drops";
    w.Seconds(239.5f);
    // Some 242.6 s after the call. The body must be kinematic again along with the restored
    // position, or the platform would drop straight away.
    EXPECT_FALSE(p.hasFallen);
    EXPECT_EQ(p.transform().position(), home);
    EXPECT_TRUE(p.myRigidbody->isKinematic);
    EXPECT_TRUE(p.GetComponent<pl::BoxCollider>()->enabled());

    BossBattleManager& storm = w.Arena("StormWarden");
    ASSERT_EQ(storm.collapsingWalls.size(), 3u);
    storm.StartWallCollapse();
    for (const auto& wall : storm.collapsingWalls)
        EXPECT_TRUE(wall->gameObject().GetComponent<CollapsingWall>()->isActivated);
    // The walls tip to 90 degrees by 13.1 s and are back at 0 by 16.1 s. The flag stays set from
    // the call until a wall has returned.
    w.Seconds(13.1f);
    for (const auto& wall : storm.collapsingWalls) EXPECT_NEAR(wall->localEulerAngles().x, 90, 0.01f);
    w.Seconds(3);
    for (const auto& wall : storm.collapsingWalls) {
        EXPECT_NEAR(wall->localEulerAngles().x, 0, 0.01f);
        EXPECT_FALSE(wall->gameObject().GetComponent<CollapsingWall>()->isActivated);
    }
}

TEST(ArenaHazardsTest, SpawnPointsRideTheirSplinesAndOneWithoutASplineStaysPut) {
    BossWorld w;
    BossBattleManager& arena = w.Arena("VenomQueen");
    // Leaves the sixth spawn point with no spline at its index. Starting the splines must skip it
    // and not read past the shorter list.
    arena.obstaclesSplines.pop_back();
    const pl::Vector3 first = arena.obstacleSpawnTransforms[0]->position();
    const pl::Vector3 last = arena.obstacleSpawnTransforms[5]->position();
    arena.ActivateObstacleSplines();
    w.Seconds(2.5f);
    EXPECT_GT(pl::Vector3::Distance(arena.obstacleSpawnTransforms[0]->position(), first), 1);
    EXPECT_EQ(arena.obstacleSpawnTransforms[5]->position(), last);
}

TEST(ArenaHazardsTest, AMatrixTurnsStretchesItsTextureToTheBeamsAndScrollsIt) {
    HazardWorld w;
    pl::GameObject& go = w.world.CreateObject("Matrix");
    auto& mat = go.AddComponent<pl::Material>();
    auto& line = go.AddComponent<pl::LineRenderer>();
    line.SetMaterial(&mat);
    auto& matrix = go.AddComponent<ElectricMatrix>();
    matrix.myLineRenderer = &line;
    matrix.textureScrollSpeed = 2;
    // The two segments measure 5 (a 3-4-5 triangle) and 6, which gives the texture scale of 11
    // checked below.
    for (const pl::Vector3 p : {pl::Vector3{0, 0, 0}, pl::Vector3{3, 0, 4}, pl::Vector3{3, 0, 10}}) {
        pl::GameObject& point = w.world.CreateObject("Point");
        point.transform().SetPosition(p);
        matrix.beamPoints.emplace_back(&point.transform());
    }
    // 50 steps of 0.02 s make one second: a turn of 5 degrees, and a scroll speed of 2 that moves
    // the offset to -2. The points are not children of the matrix, so its turn leaves them in
    // place.
    w.Steps(50);
    EXPECT_NEAR(go.transform().eulerAngles().y, 5, 1e-3f);
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.positions[1], (pl::Vector3{3, 0, 4}));
    EXPECT_NEAR(mat.mainTextureScale().x, 11, 1e-4f);
    EXPECT_EQ(mat.mainTextureScale().y, 1);
    EXPECT_NEAR(mat.mainTextureOffset().x, -2, 1e-4f);
    // A length scale of zero keeps the scale it had.
    matrix.textureLengthScale = 0;
    // The beam is now 5 + 16 = 21 long, so a scale still at 11 shows that the update was skipped,
    // not that the length stayed the same.
    matrix.beamPoints[2]->SetPosition({3, 0, 20});
    w.Steps(1);
    EXPECT_NEAR(mat.mainTextureScale().x, 11, 1e-4f);
}

TEST(ArenaHazardsTest, AnObeliskRisesInItsIndexColourAndAnIndexWithoutOneKeepsItsLook) {
    BossWorld w;
    auto& obelisk = w.Get<ObeliskController>("World/BossArenas/StormWarden/Obelisks/Obelisk0");
    pl::Renderer& look = *obelisk.myObelisk->gameObject().GetComponent<pl::Renderer>();
    // Kept as a pointer, so the check below asks for the very same material and not one that looks
    // alike.
    pl::Material* stone = look.material();
    // There is no material for this index, so the lookup must be bounds-checked. The pillar still
    // accepts a valid index right afterwards.
    obelisk.RaisePillar(7);
    EXPECT_EQ(look.material(), stone);
    obelisk.RaisePillar(1);
    EXPECT_EQ(look.material(), obelisk.pillarIndexMaterials[1].get());
    w.Seconds(5.1f);
    // Raised means local zero under the parent, and hidden means 6 below it. Both are compared
    // exactly, so each move has to end on its target and not merely near it.
    EXPECT_EQ(obelisk.myObelisk->localPosition(), pl::Vector3::zero());
    obelisk.ActivatePillar();
    EXPECT_TRUE(obelisk.isActive);
    EXPECT_FLOAT_EQ(obelisk.myAudio->pitch(), 1.1f);
    obelisk.HidePillar();
    w.Seconds(4.1f);
    EXPECT_EQ(obelisk.myObelisk->localPosition(), (pl::Vector3{0, -6, 0}));
}

}  // namespace
