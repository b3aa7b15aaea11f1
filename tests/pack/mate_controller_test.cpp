// A family member's controller in the default world: its looks and growth stage, the commands with
// their guards and delayed calls, the treat walk and the wrestle point, and the game manager's calls
// into it (death, revival, follow slots, the body swap).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "pack/race_script.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "tests/pack/pack_member_world.h"

namespace {

using packtest::PackLoadWorld;

// Gives orders to a grown member in spot 0 and a pup in spot 1, and reads back which of their
// behaviours run. A member's state is spread over the enabled flags of its idle, follow, fight and
// race components, its rigid body, its animator and flags such as canAct. A command switches
// several of these together and often queues a delayed call that switches them back. The tests
// therefore check right after a command and again on both sides of the delay. Several cancel the
// calls queued at start-up first, so that these cannot change the state under test.
class MemberWorld : public packtest::MateAndPupWorld {
public:
    void Seconds(float s) { Advance(s); }
};

// The tests read a running idle behaviour as the sign that a member is back from a sit, a fight or
// a race.
bool IdleOn(MateBehaviorController& m) {
    return m.myIdleBehavior->enabled();
}

TEST(MateLooksTest, GrowthStageFollowsLevelAgeAndGender) {
    // The last two rows go outside the ranges. Age 9 comes back as 2 and gender 7 as 1, while -1
    // becomes 0 for both. Level 200 gives the same 1.4 as level 71, and the lowest int gives the 1
    // of level 1, so the level has to be limited before anything is subtracted from it.
    struct Case {
        int level, age, gender;
        float scale, capsule, swimY;
        const char* tag;
        float model;
        int wantAge, wantGender;
    };
    // Spider age levels: male 1, 0.75, 0.5 and female 1.1, 0.8, 0.55.
    const Case cases[] = {{1, 0, 0, 1, 0.5f, 0, "Mate", 1, 0, 0},
                          {36, 1, 1, 1.2f, 0.25f, -0.12f, "Mate", 0.8f, 1, 1},
                          {71, 2, 0, 1.4f, 0.5f / 3, -0.24f, "Puppy", 0.5f, 2, 0},
                          {200, 9, 7, 1.4f, 0.5f / 3, -0.24f, "Puppy", 0.55f, 2, 1},
                          {std::numeric_limits<int>::min(), -1, -1, 1, 0.5f, 0, "Mate", 1, 0, 0}};
    MemberWorld w;
    MateBehaviorController& m = w.mate();
    for (const Case& c : cases) {
        // The same member is dressed again for each row, so a call must replace all that the
        // earlier stage left. The second row goes up to scale 1.2 and tag Mate, the third to 1.4
        // and Puppy, and the last has to come back to 1 and Mate.
        m.SetMateDetails(1, "spider_coat1", m.myMat.get(), 0, "spider_mane0", nullptr, c.age, c.gender,
                         c.level);
        EXPECT_NEAR(m.transform().localScale().x, c.scale, 1e-5f) << c.level;
        EXPECT_NEAR(m.myCapsule->height, c.capsule, 1e-5f) << c.level;
        EXPECT_NEAR(m.swimCollider->center.y, c.swimY, 1e-6f) << c.level;
        EXPECT_EQ(m.gameObject().tag(), c.tag) << c.level;
        EXPECT_NEAR(m.myModel->localScale().x, c.model, 1e-6f) << c.level;
        EXPECT_EQ(m.curAgeIndex, c.wantAge);
        EXPECT_EQ(m.genderIndex, c.wantGender);
        // The age looked up here is the limited one, so age 9 runs at the speed of age 2.
        EXPECT_FLOAT_EQ(m.myIdleBehavior->speedCoefficient, m.myAgeLevels[size_t(c.wantAge)].runSpeed);
    }
    EXPECT_EQ(m.myCameraLooker->target.get(), &w.playerTransform());
}

TEST(MateLooksTest, VoiceTintAndBodyParts) {
    MemberWorld w;
    MateBehaviorController& pup = w.pup();
    ASSERT_EQ(pup.curAgeIndex, 2);
    // The voice's distance from 1 is added to the base: 1.3 + (1.05 - 1) = 1.35. Multiplying would
    // give 1.365, which the tolerance rejects.
    pup.SetPitch(1.05f);  // the spider pup's base pitch is 1.3
    EXPECT_NEAR(pup.myAnimator->GetComponent<pl::AudioSource>()->pitch(), 1.35f, 1e-5f);

    MateBehaviorController& m = w.mate();
    m.SetMateDetails(0, "spider_coat0", m.myMat.get(), 0, "spider_mane0", nullptr, 0, 1, 10);
    // The tint comes with alpha 0.2, but the coat has to stay opaque, so only the three colour
    // channels may follow it.
    m.SetTinting({0.9f, 0.8f, 0.7f, 0.2f});
    const pl::Color c = m.myRenderer->material()->color();
    EXPECT_NEAR(c.r, 0.84f, 1e-6f);
    EXPECT_NEAR(c.g, 0.78f, 1e-6f);
    EXPECT_NEAR(c.b, 0.7f, 1e-6f);
    EXPECT_FLOAT_EQ(c.a, 1);

    auto& bones = m.animalsSizeBones;
    // The head is narrowed first because scaling sets just its height and depth. The 0.7 in x must
    // survive while y becomes 1.05 and z 0.95. Tail, ears and legs take one value on all three
    // axes.
    bones.headTransform->SetLocalScale({0.7f, 1, 1});
    const pl::Vector3 snout = bones.snoutTransforms[0]->localScale();
    m.HandleScaling(1.1f, 0.9f, 1.05f, 3.0f, 0.95f, 1.2f);
    EXPECT_EQ(bones.headTransform->localScale(), (pl::Vector3{0.7f, 1.05f, 0.95f}));
    EXPECT_EQ(bones.tailTransform->localScale(), (pl::Vector3{0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(bones.earTransforms[1]->localScale(), (pl::Vector3{1.1f, 1.1f, 1.1f}));
    EXPECT_EQ(bones.legTransforms[0]->localScale(), (pl::Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(bones.snoutTransforms[0]->localScale(), snout) << "the snout keeps its size";
}

// What a command can change; a command whose guard fails leaves all of it as it was.
struct MemberState {
    bool idle, follow, fight, race, look, kinematic, canAct, following, sitting;
    // Catches a refused command that changes nothing now but still queues a delayed call.
    bool pending;
    // The defaulted comparison covers each field, so one added later is compared without further
    // work here.
    bool operator==(const MemberState&) const = default;
};
MemberState StateOf(MateBehaviorController& m) {
    // The values are matched to the fields by position alone. They are all bools, so two in the
    // wrong order would still compile; keep this list in the order of the struct.
    return {m.myIdleBehavior->enabled(),
            m.myFollowBehavior->enabled(),
            m.myAggressiveBehavior->enabled(),
            m.myRaceScript->enabled(),
            m.myLookAt->enabled(),
            m.myRigidbody->isKinematic,
            m.canAct,
            m.isFollowing,
            m.myAnimator->GetBool("isSitting"),
            m.IsInvoking()};
}

TEST(MateCommandsTest, AGuardedCommandIsIgnored) {
    using M = MateBehaviorController;
    // A row sets one blocking flag and gives one command. Each guard is tried on its own, so a row
    // that fails names the guard that is missing.
    struct Case {
        const char* what;
        std::function<void(M&)> block;
        std::function<void(M&, MemberWorld&)> command;
    };
    // These set the flags directly instead of reaching them through play, so nothing but the flag
    // differs from a member at rest.
    auto noAct = [](M& m) { m.canAct = false; };
    auto grabbed = [](M& m) { m.isGrabbed = true; };
    auto racing = [](M& m) { m.isRacing = true; };
    auto challenging = [](M& m) { m.isChalleging = true; };
    auto unhatched = [](M& m) { m.isHatched = false; };
    auto follow = [](M& m, MemberWorld&) { m.FollowPlayer(); };
    auto home = [](M& m, MemberWorld&) { m.ReturnHome(); };
    auto idle = [](M& m, MemberWorld&) { m.Idle(); };
    auto sit = [](M& m, MemberWorld&) { m.Sit(); };
    auto fight = [](M& m, MemberWorld& w) { m.StartFighting(&w.playerTransform(), true); };
    const Case cases[] = {
        {"FollowPlayer, cannot act", noAct, follow},
        {"FollowPlayer, carried", grabbed, follow},
        {"FollowPlayer, racing", racing, follow},
        {"ReturnHome, cannot act", noAct, home},
        {"ReturnHome, carried", grabbed, home},
        {"ReturnHome, racing", racing, home},
        {"Idle, racing", racing, idle},
        {"Idle, cannot act", noAct, idle},
        {"Idle, challenging", challenging, idle},
        {"Sit, cannot act", noAct, sit},
        {"Sit, racing", racing, sit},
        {"Sit, challenging", challenging, sit},
        {"PauseIdle, racing", racing, [](M& m, MemberWorld&) { m.PauseIdle(3); }},
        {"StartFighting, racing", racing, fight},
        {"StartFighting, not hatched", unhatched, fight},
        {"StopFighting, not hatched", unhatched, [](M& m, MemberWorld&) { m.StopFighting(); }},
        {"SurroundAnimal, racing", racing,
         [](M& m, MemberWorld& w) { m.SurroundAnimal({}, &w.playerTransform()); }},
        {"SetDenMode, racing", racing, [](M& m, MemberWorld&) { m.SetDenMode(true); }},
        {"SetDenMode, challenging", challenging, [](M& m, MemberWorld&) { m.SetDenMode(true); }},
        {"EatTreat, racing", racing,
         [](M& m, MemberWorld& w) { m.EatTreat(w.world.Find("World/SpawnPoint"), true); }},
        {"EatTreat, cannot act", noAct,
         [](M& m, MemberWorld& w) { m.EatTreat(w.world.Find("World/SpawnPoint"), true); }},
        {"Play, cannot act", noAct, [](M& m, MemberWorld&) { m.Play(); }},
        {"Snuggle, cannot act", noAct, [](M& m, MemberWorld& w) { m.Snuggle(&w.playerTransform()); }},
        {"Wrestle, cannot act", noAct, [](M& m, MemberWorld& w) { m.Wrestle(&w.playerTransform()); }},
        {"Howl, cannot act", noAct, [](M& m, MemberWorld&) { m.Howl(); }},
        {"Bark, cannot act", noAct, [](M& m, MemberWorld&) { m.Bark(); }},
        {"GetCleaned, cannot act", noAct, [](M& m, MemberWorld&) { m.GetCleaned(); }},
    };
    for (const Case& c : cases) {
        MemberWorld w;
        M& m = w.mate();
        // A call left over from start-up would make the pending flag true beforehand and could
        // hide one queued by the command. It could also move the member during the two frames
        // below.
        m.CancelInvoke();
        c.block(m);
        const MemberState before = StateOf(m);
        // Place and facing are kept apart from MemberState because they are compared differently:
        // the facing exactly and at once, the place with some leeway after two frames.
        const pl::Vector3 at = m.transform().position();
        const pl::Quaternion facing = m.transform().rotation();
        c.command(m, w);
        EXPECT_TRUE(StateOf(m) == before) << c.what;
        EXPECT_EQ(m.transform().rotation(), facing) << c.what;
        // A behaviour or walk wrongly started would move the body only once frames run, so the
        // place is checked after them. The 0.05 leaves room for the body to settle.
        w.Frames(2);
        EXPECT_NEAR(pl::Vector3::Distance(m.transform().position(), at), 0, 0.05f) << c.what;
    }
}

TEST(MateCommandsTest, SittingGetsUpTenSecondsLaterUnlessFeeding) {
    // Every command here ends in the same sitting state, and idleAt10 says whether the delayed
    // rise is allowed to bring the member out of it.
    struct Case {
        const char* what;
        std::function<void(MateBehaviorController&)> start;
        bool idleAt10;
    };
    const Case cases[] = {
        {"Sit", [](MateBehaviorController& m) { m.Sit(); }, true},
        {"StartFeeding", [](MateBehaviorController& m) { m.StartFeeding(); }, true},
        {"StartCleaning", [](MateBehaviorController& m) { m.StartCleaning(); }, true},
        {"PauseFollowing", [](MateBehaviorController& m) { m.PauseFollowing(); }, true},
        {"Sit while feeding",
         [](MateBehaviorController& m) {
             // Set before Sit, so the rise is still queued but must leave the member sitting while
             // it feeds.
             m.isFeeding = true;
             m.Sit();
         },
         false},
    };
    for (const Case& c : cases) {
        MemberWorld w;
        MateBehaviorController& m = w.mate();
        m.CancelInvoke();
        c.start(m);
        EXPECT_FALSE(IdleOn(m)) << c.what;
        EXPECT_TRUE(m.myRigidbody->isKinematic) << c.what;
        EXPECT_TRUE(m.myAnimator->GetBool("isSitting")) << c.what;
        EXPECT_FALSE(m.myGrounder->enabled()) << c.what;
        // Together with the next wait this brackets the ten seconds: sitting at 9.9 s, up at 10.1
        // s.
        w.Seconds(9.9f);
        EXPECT_FALSE(IdleOn(m)) << c.what;
        w.Seconds(0.2f);
        EXPECT_EQ(IdleOn(m), c.idleAt10) << c.what;
        // Rising has to undo each part of the sit. A body left kinematic or a grounder left off
        // would not show in the idle flag alone.
        if (c.idleAt10) {
            EXPECT_FALSE(m.myAnimator->GetBool("isSitting")) << c.what;
            EXPECT_FALSE(m.myRigidbody->isKinematic) << c.what;
            EXPECT_TRUE(m.myGrounder->enabled()) << c.what;
        }
    }
}

TEST(MateCommandsTest, CleaningShowsDirtUntilItEnds) {
    MemberWorld w;
    MateBehaviorController& m = w.mate();
    // Kept from before the cleaning, to show that the end brings back the very same material and
    // not a copy.
    pl::Material* coat = m.myRenderer->material();
    m.StartCleaning();
    ASSERT_EQ(m.myRenderer->materialCount(), 2);
    // Dirt is a second material laid over the coat in slot 1, so the coat in slot 0 is never
    // replaced. Its cutoff goes from 0.4 at the start to 1 at clean level 3.
    EXPECT_EQ(m.myRenderer->materials[1].get(), m.dirtyMaterial.get());
    EXPECT_FLOAT_EQ(m.dirtyMaterial->GetFloat("_Cutoff"), 0.4f);
    m.SetNewCleanLevel(3);
    EXPECT_FLOAT_EQ(m.dirtyMaterial->GetFloat("_Cutoff"), 1.0f);
    m.CleaningEnded();
    ASSERT_EQ(m.myRenderer->materialCount(), 1);
    EXPECT_EQ(m.myRenderer->material(), coat);
}

TEST(MateCommandsTest, RacesEndInIdleOrASit) {
    for (bool fromPlayer : {true, false}) {
        MemberWorld w;
        MateBehaviorController& m = w.mate();
        m.CancelInvoke();
        // One waypoint is enough to make a race unfinished, and SetupRace marks the member as
        // racing before BeginRace sets it running.
        std::vector<pl::Ref<pl::Transform>> track{&w.world.Find("World/SpawnPoint")->transform()};
        m.SetupRace(track);
        EXPECT_TRUE(m.isRacing);
        EXPECT_FALSE(m.GetFinishStatus()) << "a waypoint is left to run to";
        m.BeginRace();
        EXPECT_TRUE(m.myRaceScript->enabled());
        EXPECT_FALSE(IdleOn(m));
        m.FollowPlayer();  // ignored while racing
        EXPECT_FALSE(IdleOn(m));
        // The argument picks the ending. With true the member idles at once; with false it sits
        // first and takes the usual ten seconds to get up, hence the wait of 10.1 s below.
        m.FinishedRacing(fromPlayer);
        EXPECT_FALSE(m.isRacing);
        EXPECT_FALSE(m.myRaceScript->enabled());
        EXPECT_EQ(IdleOn(m), fromPlayer);
        EXPECT_EQ(m.myAnimator->GetBool("isSitting"), !fromPlayer);
        w.Seconds(10.1f);
        EXPECT_TRUE(IdleOn(m)) << "the finisher gets up after its sit";
    }
}

TEST(MateCommandsTest, FightingNeedsAHatchedMemberAndKeepsItsTargetUnlessForced) {
    MemberWorld w;
    MateBehaviorController& pup = w.pup();
    pup.StartFighting(&w.playerTransform(), true);
    EXPECT_FALSE(pup.myAggressiveBehavior->enabled()) << "a pup does not fight";

    MateBehaviorController& m = w.mate();
    m.StartFighting(&w.playerTransform(), false);
    EXPECT_TRUE(m.myAggressiveBehavior->enabled());
    EXPECT_FALSE(IdleOn(m));
    // Turned on by hand as a marker. A StartFighting that takes effect turns idle off, so if it
    // stays on the call was ignored; the forced call after it does turn it off.
    m.myIdleBehavior->SetEnabled(true);
    m.StartFighting(&w.playerTransform(), false);
    EXPECT_TRUE(IdleOn(m)) << "already fighting: the call changes nothing";
    m.StartFighting(&w.playerTransform(), true);
    EXPECT_FALSE(IdleOn(m));
    m.StopFighting();
    EXPECT_FALSE(m.myAggressiveBehavior->enabled());
    EXPECT_TRUE(IdleOn(m));

    // A challenge uses the same fighting behaviour but adds isChalleging, which makes Idle do
    // nothing. EndChallenge is therefore the way out, and it queues a howl as well.
    m.BeginChallenge();
    EXPECT_TRUE(m.isChalleging);
    EXPECT_TRUE(m.myAggressiveBehavior->enabled());
    m.Idle();
    EXPECT_TRUE(m.myAggressiveBehavior->enabled()) << "a challenge is not left by Idle";
    m.EndChallenge();
    EXPECT_FALSE(m.isChalleging);
    EXPECT_TRUE(IdleOn(m));
    EXPECT_TRUE(m.IsInvoking("PlayHowl"));
}

TEST(MateCommandsTest, AKilledMemberGoesAndComesBackAFollowerAtRest) {
    MemberWorld w;
    SimManager& s = w.sim();
    MateBehaviorController& m = w.mate();
    m.StartFighting(&w.playerTransform(), true);
    // The low alpha stands for a body that has faded. Revival must bring alpha back to 1 and keep
    // the red, green and blue as they were.
    m.myRenderer->material()->SetColor({0.5f, 0.6f, 0.7f, 0.25f});
    // The damage is far more than a member can take, so a single hit kills it.
    s.MateHit(nullptr, 100000, 0);
    EXPECT_FALSE(s.mateAliveStatus[0]);
    EXPECT_FALSE(m.canAct);
    // Death ends the fight and falls back to idle, which stays on until the body is put away. Idle
    // being off further down belongs to that later step.
    EXPECT_TRUE(IdleOn(m));
    EXPECT_FALSE(m.myAggressiveBehavior->enabled());
    // The body is still there at 7.9 s and gone at 8.1 s, so the removal comes about eight seconds
    // after the death.
    w.Seconds(7.9f);
    EXPECT_TRUE(m.gameObject().activeSelf());
    w.Seconds(0.2f);
    EXPECT_FALSE(m.gameObject().activeSelf());
    EXPECT_FALSE(IdleOn(m));

    // ReactivateMate has to undo both the death and the later removal: the object is active again,
    // canAct is back, and the member follows whatever it did before.
    s.ReactivateMate(0);
    EXPECT_TRUE(m.gameObject().activeSelf());
    EXPECT_TRUE(m.canAct);
    EXPECT_TRUE(m.isFollowing);
    EXPECT_TRUE(IdleOn(m));
    EXPECT_TRUE(m.myIdleBehavior->following);
    EXPECT_FALSE(m.myFollowBehavior->enabled());
    const pl::Color c = m.myRenderer->material()->color();
    EXPECT_EQ(c, (pl::Color{0.5f, 0.6f, 0.7f, 1}));
}

TEST(MateCommandsTest, FollowSlotsSendMembersHomeAndBack) {
    MemberWorld w;
    SimManager& s = w.sim();
    MateBehaviorController& m = w.mate();
    // Emptying follow slot 0 clears isFollowing but turns myFollowBehavior on, since that
    // component also does the walk home. A follower at rest is the reverse, with idle on and that
    // component off, so the two must not be taken for the same thing.
    s.HunterRemoved(0);
    EXPECT_FALSE(m.isFollowing);
    EXPECT_TRUE(m.myFollowBehavior->enabled()) << "walking home";
    EXPECT_FALSE(IdleOn(m));
    s.UpdateFollowingIndex(0, 1);
    EXPECT_TRUE(m.isFollowing);
    EXPECT_TRUE(IdleOn(m));
    EXPECT_FALSE(m.myFollowBehavior->enabled());
}

TEST(MateCommandsTest, ATreatIsWalkedToAndEaten) {
    // The expected stop lies on the straight line ahead: 20 - 1 = 19 units for the grown member,
    // 20 - 0.5 = 19.5 for the pup and 2 - 1 = 1 for the near treat.
    struct Case {
        int spot;
        float distance, height, seconds, stop;
    };
    // 20 m takes 2 s (the most), 2 m half a second (the least); a pup stops half as far; a treat up
    // a slope is met at the member's own height.
    const Case cases[] = {{0, 20, 3, 2, 1}, {1, 20, 3, 2, 0.5f}, {0, 2, 0, 0.5f, 1}};
    for (const Case& c : cases) {
        MemberWorld w;
        MateBehaviorController& m = *w.Member(c.spot);
        m.CancelInvoke();
        // With no rotation the member faces along z, the axis on which the treat is placed.
        m.transform().SetRotation(pl::Quaternion::identity());
        const pl::Vector3 from = m.transform().position();
        pl::GameObject& treat = w.world.CreateObject("Treat");
        treat.transform().SetPosition(from + pl::Vector3{0, c.height, c.distance});
        m.FollowTreat(&treat);
        m.EatTreat(&treat, true);
        EXPECT_FALSE(m.canAct);
        EXPECT_FALSE(m.isFollowing);
        EXPECT_TRUE(m.myRigidbody->isKinematic);
        EXPECT_TRUE(m.myLookAt->enabled());
        EXPECT_EQ(m.myLookAt->target.get(), &treat.transform());
        // The height is left out on purpose: the treat may lie 3 units up, but the walk ends level
        // with where it began.
        const pl::Vector3 stop = from + pl::Vector3{0, 0, c.distance - c.stop};
        // Not there 0.1 s before the expected time and there 0.05 s after it, so a walk that is
        // too quick fails as surely as one that is too slow.
        w.Seconds(c.seconds - 0.1f);
        EXPECT_GT(pl::Vector3::Distance(m.transform().position(), stop), 0.05f) << c.distance;
        w.Seconds(0.15f);
        EXPECT_NEAR(pl::Vector3::Distance(m.transform().position(), stop), 0, 1e-3f) << c.distance;
        EXPECT_FALSE(m.myLookAt->enabled()) << "eating";
        // Three more seconds cover the eating, after which the treat is gone and canAct is back.
        // The member idles but does not follow, because EatTreat cleared isFollowing and nothing
        // sets it again.
        w.Seconds(3);
        EXPECT_FALSE(w.world.Find("Treat")) << "eaten";
        EXPECT_TRUE(m.canAct);
        EXPECT_TRUE(IdleOn(m));
        EXPECT_FALSE(m.isFollowing) << "until it is told to follow again";
    }
}

TEST(MateCommandsTest, WrestlingMeetsThePlayerAtTheWrestlePoint) {
    MemberWorld w;
    MateBehaviorController& m = w.mate();
    const pl::Vector3 player = w.playerTransform().position();
    // Ten units along x puts the member well beyond the wrestle point, so it has to come closer,
    // and only x should differ from the player's place at the end.
    m.transform().SetPosition(player + pl::Vector3{10, 0, 0});
    // The spider's panel anchor is 1 m up: 1 x 1 + 1 = 2 m from the player.
    m.Wrestle(&w.playerTransform());
    EXPECT_FALSE(m.canAct);
    EXPECT_TRUE(m.myRigidbody->isKinematic);
    w.Seconds(0.6f);
    EXPECT_NEAR(m.transform().position().x, player.x + 2, 1e-3f);
    EXPECT_NEAR(m.transform().position().z, player.z, 1e-3f);
    EXPECT_NEAR(m.transform().forward().x, -1, 1e-4f) << "it faces the player";
    // Unlimited, the distance would be 1 x 20 + 1 = 21, so the limit of 8 decides.
    m.interactDistanceMultiplier = 20;
    EXPECT_NEAR(pl::Vector3::Distance(m.WrestlePoint(player), player), 8, 1e-4f) << "8 m at most";
    // At 0.6 + 2.5 = 3.1 s the bout is over and the body is handed back to physics. Left
    // kinematic, it would no longer answer to gravity.
    w.Seconds(2.5f);
    EXPECT_TRUE(m.canAct);
    EXPECT_FALSE(m.myRigidbody->isKinematic);
}

TEST(MateCommandsTest, ABarkInADenSits) {
    for (bool inDen : {false, true}) {
        MemberWorld w;
        MateBehaviorController& m = w.mate();
        // Only the flag is set and no den is entered, so the sit depends on isInDen alone and not
        // on where the member stands.
        w.sim().isInDen = inDen;
        m.Bark();
        EXPECT_TRUE(m.myAnimator->IsTriggerSet("bark"));
        EXPECT_EQ(m.myAnimator->GetBool("isSitting"), inDen);
        EXPECT_EQ(IdleOn(m), !inDen);
    }
}

TEST(MateCommandsTest, SleepAndWake) {
    MemberWorld w;
    MateBehaviorController& m = w.mate();
    m.GoToSleep();
    EXPECT_FALSE(m.canAct);
    EXPECT_FALSE(IdleOn(m));
    // Lying down takes time: not yet asleep at 0.7 s, asleep at 1.3 s. Both canAct and idle go off
    // at once, so no other command can cut in before then.
    w.Seconds(0.7f);
    EXPECT_FALSE(m.myAnimator->GetBool("isSleeping"));
    w.Seconds(0.6f);
    EXPECT_TRUE(m.myAnimator->GetBool("isSleeping"));
    EXPECT_TRUE(m.myAnimator->GetBool("isLying"));
    m.WakeUp();
    EXPECT_TRUE(m.canAct);
    EXPECT_FALSE(m.myAnimator->GetBool("isSleeping"));
    // Waking works in two steps. The sleep flag clears and canAct returns at once, but the member
    // still lies until idle takes over, within 2.1 s.
    w.Seconds(2.1f);
    EXPECT_TRUE(IdleOn(m));
    EXPECT_FALSE(m.myAnimator->GetBool("isLying"));
}

TEST(MateCommandsTest, AHatchedEggFollowsWithItsModelShown) {
    MemberWorld w;
    MateBehaviorController& pup = w.pup();
    // Hidden by hand to look like an egg, so the hatching has to show the model again.
    pup.myModel->gameObject().SetActive(false);
    pup.HatchEgg(true);
    EXPECT_TRUE(pup.isHatched);
    EXPECT_TRUE(pup.myModel->gameObject().activeSelf());
    EXPECT_TRUE(pup.isFollowing);
    EXPECT_TRUE(IdleOn(pup));
    // Hatch sits the pup down although HatchEgg has just set it idling, and the usual ten seconds
    // pass before it gets up.
    pup.Hatch();
    EXPECT_TRUE(pup.myAnimator->GetBool("isSitting"));
    w.Seconds(10.1f);
    EXPECT_TRUE(IdleOn(pup));
}

TEST(MateCommandsTest, TheBodySwapDressesTheSpotAsTheBodyLeftBehind) {
    MemberWorld w;
    SimManager& s = w.sim();
    PlayerController& player = *s.curPlayer;
    // Read before the swap, since afterwards the player wears the member's colour and the old one
    // is found only on the spot.
    const int oldColor = player.curColorIndex;
    // Set before the swap as well, because the body left behind is sized by the level the player
    // had: level 71 gives the full 1.4.
    s.curLevel = 71;
    // The member is two years old and grown: the body it lends the player is grown too, whatever its
    // saved age key says.
    w.store().SetInt(PackLoadWorld::MemberKey(1, "WolfAge"), 2);
    s.SetDog(0, 0);
    EXPECT_EQ(player.curAgeIndex, 0);
    MateBehaviorController& m = *s.SpotMember(0);
    // Spot 0 is entry 1 of this table, and the value 0 is the founder's pack index.
    EXPECT_EQ(s.packIndexOrganization[1], 0) << "the founder now stands in spot 0";
    EXPECT_EQ(m.curAgeIndex, 0);
    EXPECT_EQ(m.mateColorIndex, oldColor);
    EXPECT_NEAR(m.transform().localScale().x, 1.4f, 1e-5f) << "the founder's level 71";
    EXPECT_EQ(m.myRenderer->material(), w.world.Find("PackCoats/spider_mate0")->GetComponent<pl::Material>());
}

}  // namespace
