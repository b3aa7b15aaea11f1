// Ball-and-socket joints: the pinned points stay together while the bodies move, a kinematic pair
// is left alone, and a switched-off joint lets go.
#include "platform/physics/joint.h"

#include "tests/platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using JointTest = PhysicsScene;

pl::Vector3 WorldAnchor(const pl::GameObject& go, const pl::Vector3& local) {
    return go.transform().TransformPoint(local);
}

// A kinematic hook at (0, 5, 0) and a weight pinned to it from 1 m to its side.
pl::Joint& Pendulum(PhysicsScene& s) {
    pl::GameObject& hook = s.Ball("Hook", {0, 5, 0}, 0.1f);
    hook.GetComponent<pl::Rigidbody>()->isKinematic = true;
    pl::GameObject& weight = s.Ball("Weight", {1, 5, 0}, 0.2f);
    auto& joint = weight.AddComponent<pl::Joint>();
    joint.connectedBody = hook.GetComponent<pl::Rigidbody>();
    joint.anchor = {-1, 0, 0};
    return joint;
}

TEST_F(JointTest, AHangingBodySwingsOnItsPin) {
    // Let go level with the hook, the weight falls on a circle round it.
    pl::GameObject& weight = Pendulum(*this).gameObject();
    float lowest = 5;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        const pl::Vector3 p = weight.transform().position();
        EXPECT_NEAR(pl::Vector3::Distance(p, {0, 5, 0}), 1, 0.05f) << "step " << i;
        lowest = std::min(lowest, p.y);
    }
    EXPECT_LT(lowest, 4.2f);  // it swung down, not just hung still
    EXPECT_EQ(physics.jointCount(), 1);
}

TEST_F(JointTest, TwoFallingBodiesStayJoined) {
    Floor();
    pl::GameObject& a = Ball("A", {0, 3, 0}, 0.3f);
    pl::GameObject& b = Ball("B", {0.6f, 3.5f, 0}, 0.3f);
    auto& joint = b.AddComponent<pl::Joint>();
    joint.connectedBody = a.GetComponent<pl::Rigidbody>();
    joint.anchor = {-0.3f, -0.25f, 0};
    joint.connectedAnchor = {0.3f, 0.25f, 0};
    Steps(150);
    EXPECT_NEAR(pl::Vector3::Distance(WorldAnchor(a, joint.connectedAnchor), WorldAnchor(b, joint.anchor)), 0,
                0.05f);
    EXPECT_LT(a.transform().position().y, 0.5f);  // both came down to the floor
}

TEST_F(JointTest, KinematicPairsAndDisabledJointsHoldNothing) {
    pl::Joint& joint = Pendulum(*this);
    pl::GameObject& weight = joint.gameObject();

    // Both kinematic: each stays where the game puts it.
    weight.GetComponent<pl::Rigidbody>()->isKinematic = true;
    weight.transform().SetPosition({3, 5, 0});
    Steps(5);
    EXPECT_EQ(weight.transform().position(), pl::Vector3(3, 5, 0));

    // Switched off, the dynamic weight falls freely.
    weight.transform().SetPosition({1, 5, 0});
    weight.GetComponent<pl::Rigidbody>()->isKinematic = false;
    joint.SetEnabled(false);
    EXPECT_EQ(physics.jointCount(), 0);
    Steps(50);
    EXPECT_LT(weight.transform().position().y, 1);
    EXPECT_NEAR(weight.transform().position().x, 1, 1e-3f);
}

}  // namespace
}  // namespace physics_test
