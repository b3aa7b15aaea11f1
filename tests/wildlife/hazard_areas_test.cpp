// The hazards that work on what stands in them: lava and tornadoes on wild animals and the player,
// the tentacle monster, the slime's burst, the lava flowers and the rock walls' gaps.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/save_stems.h"
#include "platform/anim/animator.h"
#include "platform/media/audio_source.h"
#include "platform/physics/box_collider.h"
#include "tests/wildlife/hazard_test_world.h"
#include "wildlife/hazards/lava_flower.h"
#include "wildlife/hazards/lava_script.h"
#include "wildlife/hazards/rock_wall_twister.h"
#include "wildlife/hazards/slime_controller.h"
#include "wildlife/hazards/tentacle_monster_controller.h"
#include "wildlife/hazards/tornado_script.h"

namespace {

using wildtest::HazardWorld;

// An animal loses a twentieth of its current health in whole numbers, so the loss shrinks as it
// weakens: 100 loses 5 on entry, then 95 / 20 = 4.75 counts as 4. Below 20 the share comes to 0,
// which is why the wolf at 19 keeps all its health. The player's share is taken from the maximum
// and stays the same on each tick.
TEST(HazardAreasTest, LavaBitesAnimalsATwentiethOfTheirHealthAndThePlayerAShareOfItsMaximumEachTick) {
    struct Case {
        int health;
        int onEntry, nextTick;
    };
    for (const Case c : {Case{100, 5, 4}, Case{19, 0, 0}}) {
        SCOPED_TRACE(c.health);
        HazardWorld w;
        w.Make<LavaScript>("Lava");
        w.wolf().curHealth = c.health;
        w.Seconds(0.1f);  // so that entry and tick fall apart
        w.WolfTo(HazardWorld::kSpot);
        EXPECT_EQ(w.wolf().curHealth, c.health - c.onEntry);
        w.Seconds(0.5f);
        EXPECT_EQ(w.wolf().curHealth, c.health - c.onEntry - c.nextTick);
    }
    HazardWorld w;
    w.Make<LavaScript>("Lava");
    w.Seconds(0.1f);
    w.PlayerTo(HazardWorld::kSpot);
    EXPECT_EQ(w.health(), 1000) << "nothing on the way in";
    for (int tick = 1; tick <= 3; ++tick) {
        w.Seconds(0.5f);
        // The fixture's maximum is 1000, so a tick costs 50 however much is already lost; three
        // ticks end at 850.
        EXPECT_EQ(w.health(), 1000 - 50 * tick);
    }
    w.PlayerAway();
    // A full second would hold two more ticks, so an unchanged 850 shows that leaving ends the
    // burning.
    w.Seconds(1);
    EXPECT_EQ(w.health(), 850);
}

TEST(HazardAreasTest, ATornadoBitesWhatIsInItEveryFifthOfASecondAndIsGoneAfterFiftySeconds) {
    HazardWorld w;
    auto& tornado = w.Make<TornadoScript>("Tornado");
    // Wide enough to hold both the wolf at the centre and the player 2.5 m to its side.
    tornado.GetComponent<pl::SphereCollider>()->radius = 4;
    w.wolf().curHealth = 3;
    w.WolfTo(HazardWorld::kSpot);
    w.PlayerTo(HazardWorld::kSpot + pl::Vector3{2.5f, 0, 0});
    EXPECT_EQ(w.wolf().curHealth, 2) << "bitten on entry";
    EXPECT_TRUE(tornado.hurtPlayer);
    // Read after the player's entry step, so that the losses below count ticks alone.
    const int before = w.health();
    // Two ticks of 0.2 s with a little to spare: the player loses 2, and the wolf goes from 2 to 0
    // and dies.
    w.Seconds(0.41f);
    EXPECT_EQ(w.health(), before - 2);
    EXPECT_TRUE(w.wolf().dead) << w.wolf().curHealth;
    // The dead wolf leaves the list on the next tick; the player goes on being hurt.
    w.Seconds(0.2f);
    EXPECT_TRUE(tornado.enemyContents.empty());
    EXPECT_EQ(w.health(), before - 3);
    w.PlayerAway();
    EXPECT_FALSE(tornado.hurtPlayer);
    // With the 0.61 s above and three single steps this comes just short of fifty seconds; the
    // half second after it crosses the limit. The tornado is looked up by name because its
    // reference must not be used once the object is destroyed.
    w.Seconds(49);
    ASSERT_TRUE(w.world.Find("Tornado"));
    w.Seconds(0.5f);
    EXPECT_EQ(w.world.Find("Tornado"), nullptr);
}

TEST(HazardAreasTest, TheTentacleLashesAtANearPlayerEveryThreeSecondsAndFiveBitesKillIt) {
    HazardWorld w;
    auto& tentacle = w.Make<TentacleMonsterController, pl::CapsuleCollider>("Tentacle");
    tentacle.myCollider = tentacle.GetComponent<pl::CapsuleCollider>();
    // Switched off first, so that finding it on below proves StartFighting did it.
    tentacle.myCollider->SetEnabled(false);
    tentacle.myAudio = &tentacle.gameObject().AddComponent<pl::AudioSource>();
    tentacle.sfx_Attack = "lash";
    tentacle.sfx_Death = "die";
    // Counts by clip name, so that other sounds, such as the death sound, don't pass for a lash.
    auto lashes = [&] {
        const auto& shots = tentacle.myAudio->oneShots();
        return std::count_if(shots.begin(), shots.end(), [](const auto& s) { return s.clip == "lash"; });
    };
    w.player().transform().SetPosition(HazardWorld::kSpot + pl::Vector3{0, 0, 9.9f});
    tentacle.StartFighting();
    EXPECT_TRUE(tentacle.myCollider->enabled());
    // The first lash comes a full interval after the fight starts, not at once: none at 2.9 s, one
    // at 3.1 s.
    w.Seconds(2.9f);
    EXPECT_EQ(lashes(), 0);
    w.Seconds(0.2f);
    EXPECT_EQ(lashes(), 1);
    w.player().transform().SetPosition(HazardWorld::kSpot + pl::Vector3{0, 0, 10.5f});
    // Runs to 6.1 s, past the second lash due at 6 s. At 10.5 m it is left out, while 9.9 m was
    // near enough.
    w.Seconds(3);
    EXPECT_EQ(lashes(), 1) << "out of reach";
    for (int bite = 0; bite < 4; ++bite) tentacle.GetHit();
    EXPECT_FALSE(tentacle.isDead);
    tentacle.GetHit();
    EXPECT_TRUE(tentacle.isDead);
    EXPECT_FALSE(tentacle.myCollider->enabled());
    // Death also cancels the repeating attack; otherwise a dead tentacle would go on lashing.
    EXPECT_FALSE(tentacle.IsInvoking("Attack"));
}

TEST(HazardAreasTest, ABurstingSlimeTakesThirtyPercentFromAPlayerWithinFiveMetres) {
    for (const float d : {4.9f, 5.1f}) {
        SCOPED_TRACE(d);
        HazardWorld w;
        auto& slime = w.Make<SlimeController>("Slime");
        pl::GameObject& body = w.world.CreateObject("Body", &slime.gameObject());
        slime.myAnimator = &body.AddComponent<pl::Animator>();
        // Called before the player is placed: the outcome still depends on d, so the distance is
        // measured at the burst and not at this call.
        slime.Explode();
        w.player().transform().SetPosition(HazardWorld::kSpot + pl::Vector3{d, 0, 0});
        w.Seconds(3.05f);
        EXPECT_FALSE(body.activeSelf());
        // Thirty percent of 1000 is 300. Health is full here, so the test doesn't tell a share of
        // the maximum from a share of what is left.
        EXPECT_EQ(w.health(), d < 5 ? 700 : 1000);
    }
}

TEST(HazardAreasTest, LavaFlowersOpenFiveSecondsInOnlyToALavaWalker) {
    for (const int power : {0, 1}) {
        SCOPED_TRACE(power);
        HazardWorld w;
        // Stored before the flower is made, so the value is there whenever the flower reads it.
        w.store().SetInt(w.sim().SlotKey(stems::kBossPowers, 1), power);
        auto& flower = w.Make<LavaFlower, pl::BoxCollider>("Flower");
        flower.myCollider = flower.GetComponent<pl::BoxCollider>();
        w.Seconds(4.9f);
        EXPECT_TRUE(flower.myCollider->enabled());
        w.Seconds(0.2f);
        // Open means the collider is off; without the power it stays on and goes on blocking.
        EXPECT_EQ(flower.myCollider->enabled(), power == 0);
    }
}

TEST(HazardAreasTest, EachSpinOfARockWallOpensOneNewGapPerArmAndAnArmWithoutRocksNone) {
    HazardWorld w;
    auto& wall = w.Make<RockWallTwister>("Wall");
    // Only the left list gets rocks, which leaves the empty arm of the test's name to the same
    // StartSpinning calls.
    for (int i = 0; i < 4; ++i)
        wall.leftRocks.emplace_back(&w.world.CreateObject("Rock", &wall.gameObject()));
    auto gaps = [&] {
        return std::count_if(wall.leftRocks.begin(), wall.leftRocks.end(),
                             [](const pl::Ref<pl::GameObject>& r) { return !r->activeSelf(); });
    };
    // One draw for each spin: of four rocks, 0.1 gives 0.4 and so index 0, and 0.9 gives 3.6 and
    // so index 3.
    w.world.random().Script({0.1f, 0.9f});
    wall.StartSpinning();
    EXPECT_EQ(gaps(), 1);
    EXPECT_FALSE(wall.leftRocks[0]->activeSelf());
    wall.StartSpinning();
    // Still one, because the second spin puts rock 0 back before or after it takes out rock 3;
    // gaps don't add up from spin to spin.
    EXPECT_EQ(gaps(), 1);
    EXPECT_FALSE(wall.leftRocks[3]->activeSelf());
    EXPECT_TRUE(wall.leftRocks[0]->activeSelf());
    // The wall turns 2 degrees a frame about its vertical.
    const float yaw = wall.transform().eulerAngles().y;
    w.Steps(5);
    EXPECT_NEAR(wall.transform().eulerAngles().y - yaw, 10, 1e-3f);
}

}  // namespace
