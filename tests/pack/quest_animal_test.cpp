// The golden beetle of a Catch quest in the default world: it wakes, flees from the player's touch,
// keeps its heading and turns from walls, rests once far away, is caught by a bite and is taken by a
// delivery zone.
#include "pack/quest_animal.h"

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/physics/box_collider.h"
#include "player/player_attack_detect_script.h"
#include "player/player_controller.h"
#include "tests/pack/quest_world.h"

namespace {

using packtest::QuestWorld;
using Type = QuestWorld::Type;
using Status = QuestWorld::Status;

// Puts beetles into the quest world straight from the scene's template, at a chosen distance from
// the player, so that movement can be tested without accepting a quest. Such a copy has no giver,
// which the bite test relies on for its stray.
class BeetleWorld : public QuestWorld {
public:
    pl::Transform& player() { return sim().curPlayer->transform(); }
    // A beetle `away` m east of the player (high above everything with `aloft`).
    QuestAnimal& Beetle(float away, bool aloft = false) {
        // The offset runs along world x whatever way the player faces, so the starting distance on
        // the level is exactly `away`.
        const pl::Vector3 at = player().position() + pl::Vector3{away, aloft ? 60.0f : 0.0f, 0};
        pl::GameObject& go =
            world.Instantiate(*world.Find("Templates/Quests/GoldenBeetle"), at, pl::Quaternion::identity());
        return *go.GetComponent<QuestAnimal>();
    }
    static float Yaw(const QuestAnimal& a) { return a.transform().eulerAngles().y; }
};

TEST(QuestAnimalTest, WakesStandingAndRestsOnlyOnceFarFromThePlayer) {
    BeetleWorld w;
    // The two distances lie on either side of the 30 m limit.
    for (float away : {31.0f, 29.0f}) {
        SCOPED_TRACE(away);
        QuestAnimal& a = w.Beetle(away);
        EXPECT_EQ(a.myAnimator->GetFloat("moveSpeed"), 2);
        EXPECT_GE(a.moveMultiplier, 1);
        EXPECT_LE(a.moveMultiplier, 1.3f);
        EXPECT_FALSE(a.isRunning);
        EXPECT_EQ(a.playerTransform.get(), &w.player());
        a.isRunning = true;
        a.moveSpeed = 0;  // stays where it was put
        // By 15.05 s the far beetle has come to rest and has no ReturnToIdle pending. The near one
        // still runs and has the call pending, so it will be asked again.
        w.Advance(15.05f);
        const bool far = away > 30;
        EXPECT_EQ(a.myAnimator->GetFloat("moveSpeed"), far ? 0.0f : 2.0f);
        EXPECT_EQ(a.isRunning, !far);
        EXPECT_EQ(a.IsInvoking("ReturnToIdle"), !far);
        w.world.Destroy(a.gameObject());
        // The frame lets the destruction take effect before the next beetle is made.
        w.Frames(1);
    }
}

TEST(QuestAnimalTest, ThePlayersTouchSendsItOffNearThePlayersHeading) {
    BeetleWorld w;
    QuestAnimal& a = w.Beetle(0.3f);
    w.Advance(0.2f);
    ASSERT_TRUE(a.isRunning);
    // DeltaAngle takes the short way round, so a player yaw of 350 and a heading of 5 count as 15
    // degrees apart, not 345.
    EXPECT_LE(std::abs(pl::Mathf::DeltaAngle(a.playerTransform->eulerAngles().y, a.targetRotation)), 20.0f);
    EXPECT_EQ(a.myAnimator->GetFloat("moveSpeed"), 2);
    const pl::Vector3 from = a.transform().position();
    w.Advance(1);
    // The slowest beetle covers 5 m in a second. The bound of 3 leaves room for turning, as the
    // distance is measured in a straight line.
    EXPECT_GT(pl::Vector3::Distance(from, a.transform().position()), 3.0f);  // 5 x 1..1.3 m/s
}

TEST(QuestAnimalTest, TurnsTowardItsHeadingByAFifthOfTheGapPerSecond) {
    BeetleWorld w;
    QuestAnimal& a = w.Beetle(5, true);
    a.transform().SetEulerAngles({0, 350, 0});
    a.targetRotation = 10;
    a.isRunning = true;
    w.world.Frame(0.02f);
    // From 350 to 10 the short way is +20 degrees. A fifth of that is 4 degrees per second, and
    // 0.02 s of it is 0.08. Turning the long way would give a negative angle.
    EXPECT_NEAR(pl::Mathf::DeltaAngle(350, BeetleWorld::Yaw(a)), 0.08f, 1e-3f);
}

TEST(QuestAnimalTest, AWallAheadTurnsItAtAHundredDegreesASecondForASecond) {
    BeetleWorld w;
    QuestAnimal& a = w.Beetle(5, true);
    const pl::Vector3 at = a.transform().position();
    pl::GameObject& wall = w.world.CreateObject("TestWall");
    wall.SetTag("Wall");
    wall.SetLayer(8);
    // The beetle was made with identity rotation and faces +z, so the wall stands 1.2 m ahead of
    // it, with its near face at 1.1 m.
    wall.transform().SetPosition(at + pl::Vector3{0, 0.5f, 1.2f});
    wall.AddComponent<pl::BoxCollider>().size = {4, 2, 0.2f};
    w.Frames(2);  // the wall joins the physics world
    a.targetRotation = 0;
    a.isRunning = true;
    // Without speed the beetle neither reaches the wall nor leaves it behind, so only the turn is
    // measured.
    a.moveSpeed = 0;
    w.world.Frame(0.02f);
    ASSERT_TRUE(a.isAvoidingObstacle);
    EXPECT_EQ(std::abs(a.avoidanceRotateSpeed), 4);
    // 100 degrees per second for 0.02 s is 2 degrees. Either side is accepted, hence the absolute
    // values.
    EXPECT_NEAR(std::abs(pl::Mathf::DeltaAngle(0, BeetleWorld::Yaw(a))), 2.0f, 0.05f);
    // With the wall gone the turn stops 1 s after the last hit.
    w.world.Destroy(wall);
    // The checks at 0.95 s and 1.05 s enclose the one second that avoidance outlasts the last hit.
    w.Advance(0.95f);
    EXPECT_TRUE(a.isAvoidingObstacle);
    w.Advance(0.1f);
    EXPECT_FALSE(a.isAvoidingObstacle);
}

TEST(QuestAnimalTest, AvoidsTowardTheSideAwayFromTheHit) {
    BeetleWorld w;
    QuestAnimal& a = w.Beetle(5, true);
    a.transform().SetPosition({10, 0, 0});
    pl::RaycastHit hit;
    hit.point = {10, 0, 1};
    // The two hit points differ only in which side of the beetle they lie on along z, and the
    // direction changes sign with it.
    EXPECT_EQ(a.DecidedAvoidanceDirection(hit), 1.0f);
    hit.point = {10, 0, -1};
    EXPECT_EQ(a.DecidedAvoidanceDirection(hit), -1.0f);
}

TEST(QuestAnimalTest, ABiteCatchesItForItsGiversCatchQuest) {
    BeetleWorld w;
    QuestGiver& g = w.SetUp(Type::Catch);
    // The tap makes Ash the member whose quest AcceptQuest starts, so it has to come first.
    w.TapAsh();
    w.sim().AcceptQuest();
    auto beetles = w.world.FindObjectsOfType<QuestAnimal>();
    ASSERT_EQ(beetles.size(), 1u);
    QuestAnimal& a = *beetles[0];
    EXPECT_EQ(a.originQuestGiver.get(), &g);
    EXPECT_TRUE(g.myQuestIcons[0]->gameObject().activeSelf());
    // The place is copied now because the bite destroys the beetle, and the effect is expected to
    // play where it was.
    const pl::Vector3 at = a.transform().position();
    pl::GameObject& catchTrigger = a.transform().Find("CatchTrigger")->gameObject();
    ASSERT_TRUE(catchTrigger.CompareTag("QuestCatchItem"));

    // A beetle of no giver's (a stray copy) is left alone.
    QuestAnimal& stray = w.Beetle(40, true);
    PlayerAttackDetectScript* bite = nullptr;
    for (auto* d : w.world.FindObjectsOfType<PlayerAttackDetectScript>())
        if (d->CompareTag("BiteDetector")) bite = d;
    ASSERT_TRUE(bite);
    // The detector's callback is called directly, with the stray first. The effect's position and
    // the beetle left at the end show which of the two was caught.
    bite->OnTriggerEnter(*stray.transform().Find("CatchTrigger")->gameObject().GetComponent<pl::Collider>());
    bite->OnTriggerEnter(*catchTrigger.GetComponent<pl::Collider>());
    EXPECT_EQ(g.myQuestStatus, Status::completed);
    EXPECT_EQ(w.Key("QuestStatus"), 2);
    EXPECT_TRUE(w.sim().questCaughtEffect->isPlaying());
    EXPECT_EQ(w.sim().questCaughtEffect->transform().position(), at);
    w.Frames(1);
    EXPECT_EQ(w.world.FindObjectsOfType<QuestAnimal>().size(), 1u) << "only the stray is left";
}

TEST(QuestAnimalTest, ADeliveryZoneTakesAQuestAnimal) {
    BeetleWorld w;
    QuestAnimal& a = w.Beetle(40, true);
    // The Ref becomes false once its object is destroyed, whereas the plain reference `a` must not
    // be used after that.
    pl::Ref<pl::GameObject> beetle = &a.gameObject();
    a.transform().SetPosition(w.world.Find("Quests/DeliveryZones/Meadow")->transform().position());
    // The beetle was moved by hand, so the physics world needs a few steps to notice the overlap
    // with the zone.
    w.Advance(0.2f);
    EXPECT_FALSE(beetle);
}

}  // namespace
