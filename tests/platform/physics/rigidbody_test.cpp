// Bodies: falling, resting on the terrain, force modes, constraints, sleeping and the fixed step.
#include <gtest/gtest.h>

#include "tests/platform/physics/physics_fixture.h"

namespace {

using physics_test::PhysicsScene;
using pl::Vector3;

// Sets up a few bodies, advances the world by a counted number of fixed steps and compares
// velocity and position with values worked out by hand. Single-scene tests use the world inherited
// from the fixture and move it on with Steps. Tests that compare several runs build a fresh
// TestWorld per run, so no clock or motion leaks from one to the next. Forces and setting changes
// made between steps show up in the motion once a step has run, which is why the checks come after
// stepping.
struct RigidbodyTest : PhysicsScene {};

TEST_F(RigidbodyTest, ABodyDroppedOnTheTerrainComesToRestOnItsSurface) {
    auto& ground = world.CreateObject("Terrain");
    ground.SetTag("Ground");
    pl::Terrain& terrain = MakeTerrain(ground);
    const Vector3 spot{37, 0, 61};
    const float surface = terrain.SampleWorldHeight(spot);
    // The centre starts 5 m up and the radius is 0.5, so the ball falls 4.5 m in about 0.96 s,
    // some 48 steps of 0.02. The 200 steps below leave about 3 s for settling.
    auto& ball = Ball("Ball", {spot.x, surface + 5, spot.z}, 0.5f);
    auto& rb = *ball.GetComponent<pl::Rigidbody>();
    rb.constraints = pl::RigidbodyConstraints::FreezeRotation;  // no rolling away down the slope

    Steps(200);

    // The height is sampled again at p, since the ball may have moved up to 0.3 m sideways. On a
    // plane tilted by s the centre is radius / cos(s) above the point below it: 0.5 becomes 0.577
    // at 30 degrees, still inside the 0.12 tolerance.
    const Vector3 p = ball.transform().position();
    EXPECT_NEAR(p.x, spot.x, 0.3f);
    EXPECT_NEAR(p.z, spot.z, 0.3f);
    // The centre sits one radius above the surface (the slope under it lifts it a little).
    EXPECT_NEAR(p.y - terrain.SampleWorldHeight(p), 0.5f, 0.12f);
    EXPECT_LT(rb.velocity().magnitude(), 0.05f);
}

TEST_F(RigidbodyTest, AFallCoversTheSameDistancePerScaledSecondAtEveryStepAndTimeScale) {
    struct Case {
        float step, timeScale;
    };
    // Normal play, the pounce's slow motion and the charge's.
    const Case cases[] = {{0.02f, 1.0f}, {0.0004f, 0.02f}, {0.0002f, 0.01f}};
    std::vector<float> fallen;
    // In the three cases step / timeScale is 0.02, so a real second holds 50 steps whatever the
    // slow motion.
    for (const Case& c : cases) {
        pltest::TestWorld w;
        w.world.time().fixedDeltaTime = c.step;
        w.world.time().timeScale = c.timeScale;
        auto& go = w.world.CreateObject("Stone");
        go.transform().SetPosition({0, 100, 0});
        go.AddComponent<pl::SphereCollider>();
        auto& rb = go.AddComponent<pl::Rigidbody>();
        // One scaled second in real frames of 1/60 s.
        const int frames = static_cast<int>(std::lround(60.0f / c.timeScale));
        // That makes 60, 3000 and 6000 frames, or about 50, 2500 and 5000 steps.
        for (int i = 0; i < frames; ++i) w.world.Frame(1.0f / 60.0f);
        SCOPED_TRACE(c.step);
        EXPECT_NEAR(w.world.time().fixedStepCount() * c.step, 1.0f, 2 * c.step);
        // One step of 0.02 s adds 0.196 m/s, so in the first case a single step too many or too
        // few breaks the 0.05 tolerance.
        EXPECT_NEAR(rb.velocity().y, -9.81f, 0.05f);
        fallen.push_back(100 - go.transform().position().y);
    }
    // 1/2 g t^2 = 4.905 m; the step's own error is at most g * step / 2 per second.
    for (float d : fallen) EXPECT_NEAR(d, 4.905f, 0.1f);
    // The two slow cases have step errors of about 2 mm and 1 mm, so they must agree far more
    // closely than either does with the coarse one.
    EXPECT_NEAR(fallen[1], fallen[2], 0.01f);
}

TEST_F(RigidbodyTest, ChangingTheStepMidFallKeepsTheMotionGoing) {
    auto& go = world.CreateObject("Stone");
    go.transform().SetPosition({0, 100, 0});
    go.AddComponent<pl::SphereCollider>();
    auto& rb = go.AddComponent<pl::Rigidbody>();
    Steps(25);  // half a second at 0.02
    // Scale and step change together: 1250 steps of 0.0004 s are again 0.5 scaled seconds. If the
    // change dropped the 4.9 m/s gained so far, the final speed would be half of what is expected.
    world.time().timeScale = 0.02f;
    world.time().fixedDeltaTime = 0.0004f;
    Steps(1250);  // another half second, slowed
    world.time().timeScale = 1;
    world.time().fixedDeltaTime = 0.02f;
    EXPECT_NEAR(rb.velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(100 - go.transform().position().y, 4.905f, 0.1f);
}

TEST_F(RigidbodyTest, ForceModesScaleByStepAndMassAsTheirNamesSay) {
    struct Case {
        pl::ForceMode mode;
        float expected;  // velocity after one step of 0.02 s, mass 2, push 10
    };
    // In order the expected speeds are 0.1, 0.2, 5 and 10 m/s: Force uses step and mass,
    // Acceleration the step alone, Impulse the mass alone, VelocityChange neither.
    const Case cases[] = {{pl::ForceMode::Force, 10 * 0.02f / 2},
                          {pl::ForceMode::Acceleration, 10 * 0.02f},
                          {pl::ForceMode::Impulse, 10.0f / 2},
                          {pl::ForceMode::VelocityChange, 10}};
    for (const Case& c : cases) {
        pltest::TestWorld w;
        auto& go = w.world.CreateObject("Crate");
        go.AddComponent<pl::BoxCollider>();
        auto& rb = go.AddComponent<pl::Rigidbody>();
        rb.mass = 2;
        rb.useGravity = false;
        // One step passes before the push. With gravity off the speed is still zero, so whatever
        // the next step adds comes from AddForce.
        w.world.Frame(0.02f);
        rb.AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb.velocity().x, 0.0f) << "forces apply at the step, not at once";
        w.world.Frame(0.02f);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(RigidbodyTest, RelativeForceAndTorqueFollowTheBodysOwnAxes) {
    auto& go = world.CreateObject("Crate");
    go.transform().SetEulerAngles({0, 90, 0});  // forward is world +x
    go.AddComponent<pl::BoxCollider>();
    auto& rb = go.AddComponent<pl::Rigidbody>();
    rb.useGravity = false;
    // Any angular drag would take a share of the 1 rad/s within the same step, and the check below
    // allows just 1e-3.
    rb.angularDrag = 0;
    rb.AddRelativeForce({0, 0, 3}, pl::ForceMode::VelocityChange);
    rb.AddRelativeTorque({1, 0, 0}, pl::ForceMode::VelocityChange);  // about its own right = world -z
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, 3, 1e-4f);
    EXPECT_NEAR(rb.velocity().z, 0, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity().z, -1, 1e-3f);
}

TEST_F(RigidbodyTest, DragAndUseGravityAndConstraintsAreReadEachStep) {
    auto& go = world.CreateObject("Swimmer");
    go.AddComponent<pl::CapsuleCollider>();
    auto& rb = go.AddComponent<pl::Rigidbody>();
    Steps(10);
    // Ten steps of gravity give about -1.96 m/s, which proves the body was falling before the
    // settings change.
    EXPECT_LT(rb.velocity().y, -1.5f);

    rb.useGravity = false;
    rb.SetVelocity({0, 0, 4});
    rb.drag = 5;
    // Decay at rate 5 for one second leaves 4 * e^-5, about 0.027 m/s: below the upper limit, yet
    // not stopped dead.
    Steps(50);
    EXPECT_NEAR(rb.velocity().y, 0, 1e-5f);
    EXPECT_LT(rb.velocity().z, 0.1f);  // a second of drag 5 leaves under 1 %
    EXPECT_GT(rb.velocity().z, 0.0f);

    rb.drag = 0;
    rb.constraints = pl::RigidbodyConstraints::FreezeRotationX | pl::RigidbodyConstraints::FreezeRotationZ;
    rb.AddTorque({5, 5, 5}, pl::ForceMode::VelocityChange);
    // Taken before the steps so the turn can be measured. At over 1 rad/s, five steps turn the
    // body by more than 5 degrees, well clear of the 1 degree asked for.
    const pl::Quaternion before = go.transform().rotation();
    Steps(5);
    const Vector3 w = rb.angularVelocity();
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.z, 0.0f);
    EXPECT_GT(w.y, 1.0f);
    const Vector3 up = go.transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "turning only about y keeps the body upright";
    EXPECT_GT(pl::Quaternion::Angle(before, go.transform().rotation()), 1.0f);
}

TEST_F(RigidbodyTest, ASleepingBodyWakesForAVelocityTheGameSets) {
    Floor();
    auto& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    auto& rb = crate.AddComponent<pl::Rigidbody>();
    Steps(200);  // at rest long enough to fall asleep
    ASSERT_TRUE(rb.IsSleeping());
    rb.SetVelocity({3, 0, 0});
    Steps(1);
    EXPECT_FALSE(rb.IsSleeping());
    // 3 m/s over one step is 0.06 m; the lower limit leaves room for friction with the floor.
    EXPECT_GT(crate.transform().position().x, 0.04f);

    rb.SetVelocity({});
    Steps(200);
    ASSERT_TRUE(rb.IsSleeping());
    rb.AddForce({0, 5, 0}, pl::ForceMode::VelocityChange);
    // Two steps are needed: at nearly 5 m/s the centre rises from 0.5 to about 0.69, while after
    // one it would be just short of 0.6.
    Steps(2);
    EXPECT_GT(crate.transform().position().y, 0.6f) << "a push wakes it too";
}

TEST_F(RigidbodyTest, ABodyRestingOnSomethingThatGoesAwayFalls) {
    auto& shelf = Box("Shelf", {0, 1, 0}, {2, 0.2f, 2});
    auto& crate = Box("Crate", {0, 1.6f, 0}, {1, 1, 1});
    auto& rb = crate.AddComponent<pl::Rigidbody>();
    Steps(200);
    // The crate must really be asleep here, or the test would not show that losing its support
    // wakes it.
    ASSERT_TRUE(rb.IsSleeping());
    shelf.SetActive(false);
    // 20 steps are 0.4 s, a fall of about 0.8 m from 1.6, so a crate that woke late would still be
    // above 1.0.
    Steps(20);
    EXPECT_LT(crate.transform().position().y, 1.0f);
}

TEST_F(RigidbodyTest, TheGameMovingATransformTeleportsTheBody) {
    Floor();
    auto& ball = Ball("Ball", {0, 0.5f, 0});
    Steps(100);
    ball.transform().SetPosition({10, 3, -4});
    Steps(1);
    const Vector3 p = ball.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-3f);
    EXPECT_NEAR(p.z, -4, 1e-3f);
    // A drop of about 4 mm is expected: below 3 shows gravity acting at the new place, above 2.9
    // that the jump itself gave the body no downward speed.
    EXPECT_LT(p.y, 3.0f);
    EXPECT_GT(p.y, 2.9f);
}

TEST_F(RigidbodyTest, AKinematicBodyHoldsStillAndMovePositionSweepsItAcrossTheFloor) {
    Floor();
    auto& pusher = Box("Pusher", {0, 0.5f, 0}, {1, 1, 1});
    auto& rb = pusher.AddComponent<pl::Rigidbody>();
    rb.isKinematic = true;
    auto& ball = Ball("Ball", {1.2f, 0.5f, 0});
    Steps(50);
    EXPECT_EQ(pusher.transform().position(), Vector3(0, 0.5f, 0)) << "gravity leaves a kinematic body alone";
    for (int i = 0; i < 50; ++i) {
        // The target is built on the position the last step reached, so 50 moves of 0.04 m add up
        // to the 2.0 m checked below.
        rb.MovePosition(rb.position() + Vector3(0.04f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-4f);
    EXPECT_GT(ball.transform().position().x, 2.4f) << "the ball was pushed ahead";
}

TEST_F(RigidbodyTest, ConstantForceLiftsItsBody) {
    auto& go = world.CreateObject("Balloon");
    go.AddComponent<pl::SphereCollider>();
    auto& rb = go.AddComponent<pl::Rigidbody>();
    rb.mass = 2;
    go.AddComponent<pl::ConstantForce>().force = {0, 2 * 9.81f + 2 * 1.0f, 0};  // 1 m/s^2 up
    Steps(50);
    // The net force of 2 N on 2 kg adds 0.02 m/s per step. The tolerance is half of that, so the
    // force has to act on every one of the 50 steps.
    EXPECT_NEAR(rb.velocity().y, 1.0f, 0.01f);
}

TEST_F(RigidbodyTest, SameInputsGiveTheSameRun) {
    auto run = [] {
        pltest::TestWorld w;
        auto& floor = w.world.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<pl::BoxCollider>().size = {40, 1, 40};
        std::vector<pl::GameObject*> stones;
        for (int i = 0; i < 12; ++i) {
            auto& s = w.world.CreateObject("Stone");
            // The stones are staggered in three columns and two rows at rising heights; stone 7
            // starts at (0.3, 8.7, 0.2).
            s.transform().SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                                       0.2f * static_cast<float>(i % 2)});
            s.AddComponent<pl::SphereCollider>();
            s.AddComponent<pl::Rigidbody>();
            stones.push_back(&s);
        }
        w.Frames(180);
        // Positions are copied out as plain floats because the stones belong to w, which ends with
        // the lambda.
        std::vector<float> out;
        for (auto* s : stones) {
            const Vector3 p = s->transform().position();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    // Compared without a tolerance: a difference in the last bit of one coordinate fails.
    EXPECT_EQ(run(), run());
}

}  // namespace
