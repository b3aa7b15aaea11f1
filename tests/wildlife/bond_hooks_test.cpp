// A neutral animal's part in the bond missions (the roll, the race, the treat, the cleaning) and
// being carried off as prey.
#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "tests/wildlife/pools_test_world.h"
#include "wildlife/enemy_bond_script.h"
#include "wildlife/enemy_race_script.h"

namespace {

using pooltest::Group;
using pooltest::PoolWorld;

// Puts one pooled spider at a known spot and drives its controller through the calls the bond
// missions make. Each test builds its own world, calls those methods directly, lets time run where
// the effect needs it, then reads the behaviours, the look target and the animator's flags.
// Because the animator is switched off, a trigger that has been set is not used up by a
// transition, so tests can check it later or must reset it before counting again. The accessors
// fetch the controller, race script and animator from the same spider on each call.
class SpiderWorld : public PoolWorld {
public:
    // One spider out of its pool at the origin, facing the track (waypoints 10, 20 and 30 m north);
    // its animator is held so that the triggers it is given stay readable.
    SpiderWorld() {
        spider = sim().GetDinosaurs({0}, false, true)[0];
        spider->transform().SetPositionAndRotation({0, 0.05f, 0}, pl::Quaternion::identity());
        animator().SetEnabled(false);
        Steps(1);
    }
    EnemyBehaviorController& c() { return Controller(spider); }
    EnemyRaceScript& race() { return *spider->GetComponent<EnemyRaceScript>(); }
    pl::Animator& animator() { return *c().myAnimator; }
    // The names W0, W1 and so on are looked up and used at once, so n may not exceed the waypoints
    // in the scene. Zero gives an empty track, which the race test uses on purpose.
    std::vector<pl::Ref<pl::Transform>> Track(int n) {
        std::vector<pl::Ref<pl::Transform>> track;
        for (int i = 0; i < n; ++i)
            track.emplace_back(&world.Find("Track/W" + std::to_string(i))->transform());
        return track;
    }
    pl::Ref<pl::GameObject> spider;
};

TEST(BondHooksTest, TheMissionRollPicksOneOfFiveAndItsWords) {
    SpiderWorld w;
    EnemyBondScript& bond = *w.spider->GetComponent<EnemyBondScript>();
    const char* words[] = {"fight me", "race me", "roar for me", "feed me", "clean me"};
    for (int k = 0; k < 5; ++k) {
        // The scripted draw makes the next roll from 0 to 4 come out as k. The description has to
        // be asked for first, since that call makes the roll whose result the index then reports.
        w.world.random().Script({pooltest::DrawFor(k, 0, 5)});
        EXPECT_EQ(bond.GetBondDescription(), words[k]);
        EXPECT_EQ(bond.GetBondTypeIndex(), k);
    }
    // Words missing for the roll: no words, the mission stands.
    bond.bondTypeDescriptions.resize(2);
    // Roll 3 lies past the two descriptions left, so the text comes back empty while the index
    // still says 3.
    w.world.random().Script({pooltest::DrawFor(3, 0, 5)});
    EXPECT_EQ(bond.GetBondDescription(), "");
    EXPECT_EQ(bond.GetBondTypeIndex(), 3);
}

TEST(BondHooksTest, AnAlarmedAnimalLooksAtThePlayerButAFishDoesNot) {
    SpiderWorld w;
    // The look is switched off first, so finding it enabled afterwards can only come from the
    // alarm.
    w.c().myLookIK->SetEnabled(false);
    w.c().SetAnimalAlarmed(true);
    EXPECT_TRUE(w.c().myLookIK->enabled());
    EXPECT_EQ(w.c().myLookIK->target.get(), &w.player().transform());
    EXPECT_TRUE(w.animator().IsTriggerSet("alert"));

    const Group fish = w.sim().GetHumanEnemy({0}, 1);
    EnemyBehaviorController& trout = PoolWorld::Controller(fish[0]);
    // LookAtPlayer is called directly here, so the fish is refused by that method itself and not
    // by the alarm around it.
    trout.myLookIK->SetEnabled(false);
    trout.LookAtPlayer();
    EXPECT_FALSE(trout.myLookIK->enabled());
}

TEST(BondHooksTest, TheFightChallengeHuntsThePlayerThenSitsAndRoars) {
    SpiderWorld w;
    EnemyBehaviorController& c = w.c();
    c.BeginChallenge();
    EXPECT_TRUE(c.isChallenging);
    EXPECT_TRUE(c.myAgressiveBehavior->enabled());
    EXPECT_FALSE(c.myIdleBehavior->enabled());
    EXPECT_EQ(c.myAgressiveBehavior->targetTransform.get(), &w.player().transform());
    c.EndChallenge();
    EXPECT_FALSE(c.isChallenging);
    EXPECT_FALSE(c.myAgressiveBehavior->enabled());
    // Idle stays off after the challenge as well: the animal is now sitting, and both behaviours
    // are expected to be disabled.
    EXPECT_FALSE(c.myIdleBehavior->enabled());
    EXPECT_TRUE(w.animator().GetBool("isSitting"));
    EXPECT_TRUE(w.animator().IsTriggerSet("sit"));
    EXPECT_TRUE(w.animator().IsTriggerSet("roar"));
    EXPECT_TRUE(c.myLookIK->enabled());
    EXPECT_EQ(c.myLookIK->target.get(), &w.player().transform());
    c.EndSitting();
    EXPECT_FALSE(w.animator().GetBool("isSitting"));
    c.PrepareRoarChallenge();
    // The animator is slowed to a twentieth of its speed while the roar is prepared, and must be
    // back at 1 once the challenge is finished.
    EXPECT_FLOAT_EQ(w.animator().speed, 0.05f);
    c.RoarChallengeFinished();
    EXPECT_FLOAT_EQ(w.animator().speed, 1);
}

TEST(BondHooksTest, ARaceBarksAtEachCheckpointAndSitsAtTheEnd) {
    for (int waypoints : {3, 1, 0}) {
        SpiderWorld w;
        EnemyBehaviorController& c = w.c();
        c.SetupRace(w.Track(waypoints));
        EXPECT_TRUE(c.isRacing);
        EXPECT_EQ(w.race().totalRaceWaypoints, waypoints);
        c.BeginRace();
        EXPECT_TRUE(w.race().enabled());
        EXPECT_FALSE(c.myIdleBehavior->enabled());
        int barks = 0;
        // The cap of 1000 steps lets a race that never ends fail the check below instead of
        // hanging the test.
        for (int step = 0; step < 1000 && c.isRacing; ++step) {
            w.Steps(1);
            if (w.animator().IsTriggerSet("bark")) {
                ++barks;
                // The held animator never clears the trigger, so without this reset one bark would
                // be counted again on every later step.
                w.animator().ResetTrigger("bark");
            }
        }
        EXPECT_FALSE(c.isRacing) << waypoints;
        // The last waypoint ends the race without a bark: three waypoints give 2 barks, one gives
        // 0, and the max keeps an empty track at 0 instead of -1.
        EXPECT_EQ(barks, std::max(0, waypoints - 1)) << waypoints;
        EXPECT_TRUE(c.GetFinishStatus());
        EXPECT_FALSE(w.race().enabled());
        EXPECT_TRUE(w.animator().GetBool("isSitting"));
        // It finished within 2 m of the last waypoint (or where it stood, for no track).
        const float endZ = waypoints ? 10.0f * float(waypoints) - 2 : 0;
        // Three waypoints end near 30 - 2 = 28 m and one near 8 m. With no track the spider must
        // not have moved, hence the tighter tolerance.
        EXPECT_NEAR(w.spider->transform().position().z, endZ, waypoints ? 0.2f : 0.01f) << waypoints;
    }
}

TEST(BondHooksTest, ATreatIsReachedInTimeByItsDistance) {
    struct Case {
        float distance, seconds;
    };
    // The times fit distance / 5 held between 0.5 and 2 s: 8 m takes 1.6 s, 20 m is cut from 4 to
    // 2 s, and 1 m is raised from 0.2 to 0.5 s.
    for (const Case& k : {Case{20, 2}, Case{1, 0.5f}, Case{8, 1.6f}}) {
        SpiderWorld w;
        EnemyBehaviorController& c = w.c();
        pl::GameObject& treat = w.world.CreateObject("Treat");
        // The reference turns false once the object is destroyed, so the treat's end can be tested
        // without touching the dead object.
        const pl::Ref<pl::GameObject> treatRef(&treat);
        treat.transform().SetPosition({0, 0.3f, k.distance});
        c.StartFeeding();
        EXPECT_TRUE(c.isFeeding);
        EXPECT_TRUE(w.animator().GetBool("isFeeding"));
        c.EatTreat(&treat, false);
        EXPECT_FALSE(c.isFeeding);
        EXPECT_TRUE(w.spider->GetComponent<pl::Rigidbody>()->isKinematic);
        // The two waits bracket the arrival, from 0.04 s before it to 0.02 s after.
        w.Seconds(k.seconds - 0.04f);
        EXPECT_FALSE(w.animator().IsTriggerSet("eat")) << k.distance;
        w.Seconds(0.06f);
        EXPECT_TRUE(w.animator().IsTriggerSet("eat")) << k.distance;
        // The animal stops 1 m short of the treat, so for the treat at 1 m it ends where it began.
        EXPECT_NEAR(w.spider->transform().position().z, k.distance - 1, 0.01f);
        EXPECT_NEAR(w.spider->transform().position().y, 0.05f, 0.01f);  // at its own height
        w.Seconds(3.1f);
        EXPECT_FALSE(treatRef) << k.distance;  // eaten up 3 s after it was reached
    }
    // Racing: the treat is ignored.
    SpiderWorld w;
    pl::GameObject& treat = w.world.CreateObject("Treat");
    treat.transform().SetPosition({0, 0.3f, 5});
    // SetupRace alone already marks the animal as racing, so the treat is refused before BeginRace
    // is called.
    w.c().SetupRace(w.Track(3));
    w.c().EatTreat(&treat, true);
    w.Seconds(1);
    EXPECT_FALSE(w.animator().IsTriggerSet("eat"));
    EXPECT_NEAR(w.spider->transform().position().z, 0, 0.01f);
}

TEST(BondHooksTest, CleaningShowsLessDirtAsItGoes) {
    SpiderWorld w;
    EnemyBehaviorController& c = w.c();
    c.StartCleaning();
    ASSERT_EQ(c.myRenderer->materialCount(), 2);
    EXPECT_EQ(c.myRenderer->materials[1].get(), c.dirtyMaterial.get());
    EXPECT_FLOAT_EQ(c.dirtyMaterial->GetFloat("_Cutoff"), 0.4f);
    EXPECT_TRUE(w.animator().GetBool("isSitting"));
    // The cutoff rises by 0.2 per level from 0.4, so level 1.5 gives 0.4 + 0.3 = 0.7 and level 3
    // gives 1.
    for (auto [level, cutoff] : {std::pair{0.0f, 0.4f}, std::pair{1.5f, 0.7f}, std::pair{3.0f, 1.0f}}) {
        c.SetNewCleanLevel(level);
        EXPECT_NEAR(c.dirtyMaterial->GetFloat("_Cutoff"), cutoff, 1e-6f) << level;
    }
    c.CleaningEnded();
    // Ending the cleaning takes away the added second material and leaves the animal's own in the
    // first slot.
    EXPECT_EQ(c.myRenderer->materialCount(), 1);
    EXPECT_NE(c.myRenderer->materials[0].get(), c.dirtyMaterial.get());
}

TEST(BondHooksTest, PreyLeftInADenStaysAndElsewhereGoesOnceThePlayerIsAway) {
    for (bool inDen : {false, true}) {
        SpiderWorld w;
        SimManager& s = w.sim();
        EnemyBehaviorController& c = w.c();
        ASSERT_TRUE(c.myAgressiveBehavior->Bitten(1000, false, false, false, false, false, false, false,
                                                  false, false, nullptr));
        pl::GameObject& carrier = w.player().gameObject();
        EXPECT_EQ(c.Grabbed(&carrier), c.animationBody.get());
        EXPECT_TRUE(c.isGrabbed);
        EXPECT_EQ(c.myCarrier.get(), &carrier);
        EXPECT_FALSE(w.spider->GetComponent<pl::Collider>()->enabled());
        EXPECT_FALSE(w.spider->GetComponent<pl::Rigidbody>()->useGravity);

        // The den flag has to be set before the release, because Released copies it to the animal.
        s.isInDen = inDen;
        w.player().transform().SetPosition({0, 0, -30});
        c.Released();
        EXPECT_FALSE(c.isGrabbed);
        EXPECT_EQ(c.isInDen, inDen);
        EXPECT_TRUE(w.spider->GetComponent<pl::Collider>()->enabled());
        EXPECT_TRUE(w.spider->GetComponent<pl::Rigidbody>()->useGravity);
        w.Seconds(29.9f);
        EXPECT_TRUE(w.spider->activeSelf());
        w.Seconds(2.5f);  // sunk for 2 s and parked 0.1 s later
        EXPECT_EQ(w.spider->activeSelf(), inDen) << inDen;
        // A further minute shows that prey in the den stays for good and is not merely removed
        // later.
        w.Seconds(60);
        EXPECT_EQ(w.spider->activeSelf(), inDen) << inDen;
    }
}

}  // namespace
