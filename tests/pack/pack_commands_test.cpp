// The player's orders to the pack in the default world: the hover panel on a tapped member, the
// touch actions on a tapped animal, the surround ring, formations and the revival countdown.
#include <gtest/gtest.h>

#include <cmath>

#include "core/sim_manager.h"
#include "pack/mate_death_timer.h"
#include "pack/mate_follow_behavior.h"
#include "platform/core/world.h"
#include "tests/pack/pack_member_world.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {

using packtest::FollowerWorld;

bool Open(SimManager& s) {
    return s.HoverPanelOpen();
}

// Runs the same steps for a grown member and a pup in one world. The second round depends on the
// first having closed its panel, because a tap is ignored while a panel is open.
TEST(HoverActionsTest, ATappedMemberShowsItsActionsForTenSeconds) {
    FollowerWorld w(2, 6);
    SimManager& s = w.sim();
    MateBehaviorController& pup = w.mate(1);
    // Turns member 1 into a pup, which the tag check below confirms, so that the two cases differ
    // in which action set is shown.
    pup.SetMateDetails(0, "spider_coat0", pup.myMat.get(), 0, "spider_mane0", nullptr, 2, 0, 6);
    ASSERT_EQ(pup.gameObject().tag(), "Puppy");
    struct Case {
        int spot;
        bool grown;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        MateBehaviorController& m = w.mate(c.spot);
        s.ShowTouchActions(&m.transform());
        w.Advance(0.5f);
        EXPECT_TRUE(Open(s)) << c.spot;
        EXPECT_EQ(s.touchTarget.get(), &m.transform());
        EXPECT_EQ(s.mateTouchIndex, c.spot);
        EXPECT_EQ(s.curQuestGiver.get(), &m.gameObject());
        EXPECT_EQ(s.mateHoverScript->target.get(), m.panelFollowTarget.get());
        EXPECT_EQ(s.hover_GrownActions->activeSelf(), c.grown);
        EXPECT_EQ(s.hover_BabyActions->activeSelf(), !c.grown);
        EXPECT_TRUE(m.myAnimator->GetBool("isSitting")) << "the member sits for it";
        // While open, another tap opens nothing.
        s.ShowTouchActions(&w.mate(1 - c.spot).transform());
        // The second tap went to the other member (1 - 0 = 1, 1 - 1 = 0), so an unchanged index
        // proves it was ignored.
        EXPECT_EQ(s.mateTouchIndex, c.spot);
        // Brings the time since the tap to 0.5 + 9.3 = 9.8 s, just inside the limit; the next half
        // second takes it to 10.3 s, past it.
        w.Advance(9.3f);
        EXPECT_TRUE(Open(s));
        w.Advance(0.5f);
        EXPECT_FALSE(Open(s)) << "closed after 10 s";
    }
}

TEST(HoverActionsTest, NothingOpensDuringOtherInteractions) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*set)(SimManager&);
    };
    const Case cases[] = {
        {"locked on", [](SimManager& s) { s.curPlayer->lockedOnEnemy = true; }},
        {"HUD hidden", [](SimManager& s) { s.allGUIObjects->SetActive(false); }},
        {"pounce", [](SimManager& s) { s.pouncePanel->SetActive(true); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so a state set by one case cannot be what blocks the panel
        // in the next.
        FollowerWorld w;
        SimManager& s = w.sim();
        c.set(s);
        s.ShowTouchActions(&w.mate().transform());
        w.Advance(0.5f);
        EXPECT_FALSE(Open(s)) << c.what;
    }
    FollowerWorld w;
    w.sim().ShowTouchActions(&w.world.Find("UI")->transform());  // an untagged object
    w.sim().ShowTouchActions(nullptr);
    // The same half second in which the panel opens elsewhere, so a wrongly accepted tap would
    // show here.
    w.Advance(0.5f);
    EXPECT_FALSE(Open(w.sim()));
}

TEST(HoverActionsTest, CarryingNeedsAGrownFollower) {
    FollowerWorld w(1, 4);
    SimManager& s = w.sim();
    s.ShowTouchActions(&w.mate().transform());
    w.Advance(0.5f);
    ASSERT_TRUE(Open(s));
    // The only follower is at level 4, still a pup's level, so the order finds nobody to carry and
    // only announces that.
    s.HaveMateHold();
    EXPECT_EQ(s.announcementLabel->text, "No mates available!");
    w.Advance(0.5f);
    EXPECT_FALSE(Open(s)) << "the action closes the panel";
    // An action taken while the panel is still growing closes it too.
    s.ShowTouchActions(&w.mate().transform());
    // Two frames are far short of the half second the other waits give, so the order arrives while
    // the panel is still opening.
    w.Frames(2);
    s.HaveMateHold();
    w.Advance(0.5f);
    EXPECT_FALSE(Open(s)) << "the action closes the panel";
}

TEST(TouchActionsTest, ATappedAnimalOffersThePacksOrders) {
    FollowerWorld w(2, 6);
    SimManager& s = w.sim();
    EnemyAggressiveScript& wolf = w.Get<EnemyAggressiveScript>("GreyWolf0");
    s.ShowTouchActions(&wolf.transform());
    ASSERT_TRUE(s.touchActionsPanel->gameObject().activeSelf());
    EXPECT_EQ(s.touchActionsPanel->target.get(), &wolf.transform());
    w.Play("press UI/PackCommands/TouchActions/Attack\nframes 1\n");
    EXPECT_FALSE(s.touchActionsPanel->gameObject().activeSelf());
    EXPECT_FALSE(s.touchTarget);
    // The order has already cleared touchTarget, so the wolf must have been handed to each
    // member's own target before that.
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(w.mate(k).myAggressiveBehavior->targetTransform.get(), &wolf.transform());
    // A dead animal offers nothing.
    wolf.Bitten(1000, false, false, false, false, false, false, false, false, false, nullptr);
    s.ShowTouchActions(&wolf.transform());
    EXPECT_FALSE(s.touchActionsPanel->gameObject().activeSelf());
}

// Spots lie 15 units from the centre and 360 / n degrees apart. One or three members start at 180
// degrees, two at 90, so a pair stands to either side.
TEST(SurroundTest, RingSpotsStandRoundTheTargetAsThePlayerSeesIt) {
    struct Case {
        int n;
        std::vector<pl::Vector3> spots;
    };
    const pl::Vector3 c{10, 0, 20};
    // Angles are measured from +z towards +x, hence sine for x and cosine for z. For example, 300
    // degrees gives about (-2.99, 0, 27.5).
    const auto at = [&](float deg) {
        const float a = deg * pl::Mathf::Deg2Rad;
        return pl::Vector3{10 + 15 * std::sin(a), 0, 20 + 15 * std::cos(a)};
    };
    const Case cases[] = {
        {1, {{10, 0, 5}}}, {2, {{25, 0, 20}, {-5, 0, 20}}}, {3, {at(180), at(300), at(60)}}};
    for (const Case& k : cases)
        for (int i = 0; i < k.n; ++i) {
            const pl::Vector3 got = SimManager::RingSpot(c, i, k.n, 0);
            EXPECT_NEAR(got.x, k.spots[size_t(i)].x, 1e-3f) << k.n << " " << i;
            EXPECT_NEAR(got.z, k.spots[size_t(i)].z, 1e-3f) << k.n << " " << i;
        }
}

TEST(SurroundTest, GrownFollowersWalkTheRingToTheirSpots) {
    FollowerWorld w(4, 6);
    SimManager& s = w.sim();
    // Four members follow, but with this one left out the ring is divided by three, which is why
    // RingSpot is asked for n = 3 below.
    s.mateCurrentLevel[3] = 4;  // a pup's level: left out of the ring
    // The ring is turned to the player's view, so a heading of zero matches the 0 passed to
    // RingSpot.
    w.playerTransform().SetEulerAngles({0, 0, 0});
    EnemyAggressiveScript& wolf = w.Get<EnemyAggressiveScript>("GreyWolf0");
    wolf.CancelInvoke();
    pl::Transform& target = wolf.transform();
    s.touchTarget = &target;
    s.SurroundTouchTarget();
    ASSERT_TRUE(s.surroundHolder->activeSelf());
    const pl::Vector3 center = target.position();
    for (int i = 0; i < 3; ++i) {
        MateFollowBehavior& f = *w.mate(i).myFollowBehavior;
        EXPECT_TRUE(f.enabled()) << i;
        EXPECT_TRUE(f.isSurrounding) << i;
        // The points are a path round the ring ending at the member's own spot: member 2 gets
        // three points and finishes at waypoint index 2.
        EXPECT_EQ(f.allSurroundPoints.size(), size_t(i + 1)) << "member i walks spots 0..i";
        const pl::Vector3 spot = s.surroundSpotTransforms[size_t(i)]->position();
        const pl::Vector3 want = SimManager::RingSpot(center, i, 3, 0);
        EXPECT_NEAR(spot.x, want.x, 1e-3f);
        EXPECT_NEAR(spot.z, want.z, 1e-3f);
    }
    EXPECT_FALSE(w.mate(3).myFollowBehavior->isSurrounding);
    // Over empty space a spot takes the target's own height.
    const pl::Vector3 high = center + pl::Vector3{0, 1000, 0};
    target.SetPosition(high);
    // The target is set again before each order, so the result does not depend on what the
    // previous order left there.
    s.touchTarget = &target;
    s.SurroundTouchTarget();
    EXPECT_NEAR(s.surroundSpotTransforms[0]->position().y, high.y, 1e-3f);
    // Back at the old height, a new order brings the spots down again before the members are given
    // time to walk to them.
    target.SetPosition(center);
    s.touchTarget = &target;
    s.SurroundTouchTarget();
    // The wolf stands still while the ring forms: the holder would carry the spots after it.
    for (pl::Component* c : wolf.gameObject().GetComponents<pl::Component>()) c->SetEnabled(false);
    w.Advance(12);
    for (int i = 0; i < 3; ++i) {
        MateFollowBehavior& f = *w.mate(i).myFollowBehavior;
        const pl::Vector3 spot = s.surroundSpotTransforms[size_t(i)]->position();
        const pl::Vector3 at = w.mate(i).transform().position();
        // Only the ground distance counts. Neighbouring spots are about 26 units apart, so a
        // tolerance of 2.5 cannot accept a member at the wrong one.
        EXPECT_LT(std::hypot(at.x - spot.x, at.z - spot.z), 2.5f) << i;
        EXPECT_EQ(f.curWaypointIndex, i);
        EXPECT_EQ(f.mateMovementState, MateFollowBehavior::Directions::still);
        EXPECT_EQ(w.mate(i).myLookAt->target.get(), &target) << "it faces the target";
    }
    // The ring's holder keeps over the target as it moves, at its own height.
    const float holderHeight = s.surroundHolder->transform().position().y;
    // Moves the target on all three axes, so the checks can tell that x and z are followed while
    // the rise of 3 is not.
    target.SetPosition(target.position() + pl::Vector3{6, 3, -2});
    w.Frames(1);
    const pl::Vector3 holder = s.surroundHolder->transform().position();
    EXPECT_NEAR(holder.x, target.position().x, 1e-3f);
    EXPECT_NEAR(holder.z, target.position().z, 1e-3f);
    EXPECT_NEAR(holder.y, holderHeight, 1e-3f);
}

TEST(FormationsTest, AFormationGivesFollowersTheirPointsAndIsSaved) {
    FollowerWorld w(3, 6);
    SimManager& s = w.sim();
    w.Play("press UI/PackCommands/Formations/Ring\nframes 1\n");
    EXPECT_EQ(w.store().GetInt("FormationIndex", -1), 2);
    for (int k = 0; k < 3; ++k) {
        MateFollowBehavior& f = *w.mate(k).myFollowBehavior;
        EXPECT_EQ(f.followPointTransform.get(), s.flightFormations[2].formationPoints[size_t(k)].get()) << k;
        EXPECT_TRUE(f.enabled());
    }
    // An index outside the formations is refused without touching the saved choice, which stays at
    // 2.
    for (int bad : {-1, 4, 1000}) {
        s.ActivateFormation(bad);
        EXPECT_EQ(w.store().GetInt("FormationIndex", -1), 2) << bad;
    }
    s.NoFormation();
    // Without a formation the members follow the player's own transform instead of a point.
    EXPECT_EQ(w.mate(0).myFollowBehavior->followPointTransform.get(), &w.playerTransform());
}

TEST(FormationsTest, TheSavedFormationIsTakenUpAtTheNextStart) {
    struct Case {
        int saved, used;
    };
    // A used value of -1 means that no formation is taken up, as expected for the saved indexes 9
    // and -3.
    for (const Case c : {Case{1, 1}, Case{9, -1}, Case{-3, -1}}) {
        packtest::PackLoadWorld w;
        w.SaveRoster();
        w.SaveMember(0, 6);
        w.store().SetInt("000WolfFollowIndex", 1);
        w.store().SetInt("FormationIndex", c.saved);
        // Everything above has to be in the store before the start, which is when the saved
        // formation is read.
        w.StartAndSettle();
        w.Advance(0.3f);
        const pl::Transform* point = w.Member(0)->myFollowBehavior->followPointTransform.get();
        if (c.used >= 0)
            EXPECT_EQ(point, w.sim().flightFormations[size_t(c.used)].formationPoints[0].get()) << c.saved;
        else
            EXPECT_TRUE(!point || point->gameObject().name() != "Point0") << c.saved;
    }
}

TEST(RevivalTest, ADeadMemberComesBackAfterThirtySeconds) {
    FollowerWorld w(1, 6);
    SimManager& s = w.sim();
    s.MateHit(nullptr, 100000, 0);
    ASSERT_FALSE(s.mateAliveStatus[0]);
    MateDeathTimer& timer = *s.mateDeathTimers[0]->GetComponent<MateDeathTimer>();
    EXPECT_EQ(timer.timerLabel->text, "0:30");
    w.Frames(1);
    // The label drops fractions, so a single frame, leaving about 29.98 s, already shows 29.
    EXPECT_EQ(timer.timerLabel->text, "0:29");
    // Takes off the frame already played, so exactly 15 of the 30 seconds have passed.
    w.Advance(15 - 1 / 60.0f);
    EXPECT_NEAR(timer.timerSprite->fillAmount, 0.5f, 0.01f);
    EXPECT_NEAR(timer.timerHand->localEulerAngles().z, 180, 2) << "half a turn back";
    w.Advance(14.9f);
    EXPECT_FALSE(s.mateAliveStatus[0]);
    // Passes the end of the countdown: 29.9 s had gone by before this step, 30.1 s after it.
    w.Advance(0.2f);
    EXPECT_TRUE(s.mateAliveStatus[0]);
    EXPECT_FALSE(s.mateDeathTimers[0]->activeSelf());
    // The time is back at its full length, ready for another death.
    EXPECT_FLOAT_EQ(timer.timeLeft, 30);
    EXPECT_TRUE(w.mate().gameObject().activeSelf());
    EXPECT_TRUE(w.mate().isFollowing);
}

TEST(RevivalTest, ACountdownOfNoLengthRevivesAtTheNextFrame) {
    FollowerWorld w(1, 6);
    SimManager& s = w.sim();
    MateDeathTimer& timer = *s.mateDeathTimers[0]->GetComponent<MateDeathTimer>();
    // Set before the hit that starts the countdown. With no length, a share of the time left would
    // be 0 / 0, so the fill is checked to be a plain 0 below.
    timer.startTime = 0;
    s.MateHit(nullptr, 100000, 0);
    EXPECT_FALSE(s.mateAliveStatus[0]);
    w.Frames(1);
    EXPECT_TRUE(s.mateAliveStatus[0]);
    EXPECT_FLOAT_EQ(timer.timerSprite->fillAmount, 0);
    // Time below zero is shown as zero; 75.5 s becomes one minute and 15 s, the half second
    // dropped.
    EXPECT_EQ(MateDeathTimer::Clock(-4), "0:00");
    EXPECT_EQ(MateDeathTimer::Clock(75.5f), "1:15");
}

}  // namespace
