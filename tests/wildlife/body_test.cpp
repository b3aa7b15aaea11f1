// The body in the world on the wild-animal fixture's flat "Ground": a fish's held height, a fall
// back to the ground (never for a flyer), the turn away from a "Wall", and the spine that bends
// into a turn.
#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/ui/tween_system.h"
#include "tests/wildlife/wildlife_test_world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BodyTest : public ::testing::Test {
protected:
    wildtest::WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    EnemyIdleBehavior& idle = *wolf.myIdleBehavior;

    void SetUp() override {
        idle.SetEnabled(false);  // standing, so only the placement moves it
        wolf.CancelInvoke("HandleConstantPositioning");
        wolf.transform().SetRotation(pl::Quaternion::identity());
    }
    float Yaw() const { return pl::Mathf::DeltaAngle(0, wolf.transform().eulerAngles().y); }
    void Wall(const pl::Vector3& at) {
        pl::GameObject& wall = w.world.CreateObject("Wall");
        wall.SetTag("Wall");
        wall.SetLayer(8);  // the ground layer of the animals' ray mask
        wall.transform().SetPosition(at);
        wall.AddComponent<pl::BoxCollider>().size = {4, 3, 0.5f};
        w.Steps(1);
    }
};

TEST_F(BodyTest, AFishKeepsItsSpawnHeightAndAFallingAnimalIsPutBackOnTheGround) {
    struct Case {
        const char* what;
        bool fish, flyer;
        float y;
    };
    const Case cases[] = {
        {"a fish", true, false, 2},
        {"a walker 3 m up", false, false, 0},
        {"a flyer 3 m up", false, true, 3},
    };
    for (const Case& c : cases) {
        wolf.myEnemyType = c.fish ? EnemyBehaviorController::EnemyType::fish
                                  : EnemyBehaviorController::EnemyType::forestAnimal;
        idle.canFly = c.flyer;
        wolf.initSpawnPos = {0, 2, 0};
        wolf.isGrounded = true;
        wolf.rayLength = 1;  // a fish's obstacle check lengthens it
        wolf.myRigidbody->useGravity = false;
        wolf.myRigidbody->SetVelocity(pl::Vector3::zero());
        wolf.transform().SetPosition({5, 3, 5});
        wolf.HandleConstantPositioning();
        EXPECT_NEAR(wolf.transform().position().y, c.y, 1e-3f) << c.what;
        EXPECT_EQ(wolf.transform().position().x, 5) << c.what;
        w.Steps(1);
        EXPECT_EQ(wolf.myRigidbody->velocity().y < 0, !c.fish && !c.flyer) << c.what << ": pushed down";
    }
}

TEST_F(BodyTest, AnObstacleAheadTurnsTheAnimal100DegreesASecondForASecond) {
    wolf.transform().SetPosition({0, 0, 0});
    Wall({0, 1, 1.5f});
    wolf.HandleConstantPositioning();
    ASSERT_TRUE(wolf.isAvoidingObstacle);
    EXPECT_EQ(std::abs(wolf.avoidanceRotateSpeed), 4);
    w.Advance(0.5f, kFrame);
    EXPECT_NEAR(std::abs(Yaw()), 50, 1);
    w.Advance(0.55f, kFrame);
    EXPECT_FALSE(wolf.isAvoidingObstacle);

    struct Case {
        pl::Vector3 hit;
        float way;
    };
    wolf.transform().SetPosition({10, 0, 0});
    for (const Case& c : {Case{{10, 0, 1}, 1}, Case{{10, 0, -1}, -1}})
        EXPECT_EQ(wolf.DecidedAvoidanceDirection(c.hit), c.way) << c.hit.z;
}

TEST_F(BodyTest, TheSpineBendsIntoTheTurnBoneByBone) {
    pl::Transform& bone = *wolf.animalsBendableBones.at(0).boneTransform;
    const pl::Quaternion rest = bone.localRotation();
    wolf.animalsBendableBones[0].boneBendAmount = {1, 0.5f, 0};
    idle.SetEnabled(true);
    idle.CancelInvoke();
    w.world.Service<pl::TweenSystem>().Cancel(idle);  // the gait it drew
    idle.swimSpeed = EnemyIdleBehavior::Speed::normal;
    idle.moveSpeed = 0.6f;
    idle.speedCoefficient = 0;  // turning on the spot
    w.Frames(1, kFrame);        // the heading history starts from here
    ASSERT_FLOAT_EQ(wolf.perBoneChange[0], 0);

    idle.tweenRotation = true;
    idle.newYRotation = 4;  // 1.3333 degrees a frame
    w.Frames(1, kFrame);
    EXPECT_NEAR(wolf.perBoneChange[0], -0.33333f, 1e-4f);
    const pl::Quaternion bent = rest * pl::Quaternion::Euler({-0.16667f, -0.05f, 0});
    EXPECT_LT(pl::Quaternion::Angle(bone.localRotation(), bent), 1e-3f);
    const float first = wolf.perBoneChange[0];
    w.Frames(1, kFrame);
    EXPECT_FLOAT_EQ(wolf.perBoneChange[1], first) << "the next bone follows a frame later";
}

}  // namespace
