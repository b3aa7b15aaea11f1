// Swimming and diving as the swim spheres report them, the web zip and the flight buttons, in the
// default world (the Wolf Spider swims at the surface; a test may change what its species can do).
#include <gtest/gtest.h>

#include <string>

#include "platform/media/line_renderer.h"
#include "platform/physics/box_collider.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "tests/core/sim_test_world.h"

namespace {

// Puts the player into water, onto the web and into flight by calling its controller directly,
// without moving it into the lake or pressing the HUD's buttons. The water tests then read the
// body's physics and the buttons that swimming hides. The web tests need their order kept: the
// wall goes up first, since that runs a frame, then the camera is turned and the ground tag
// written, and FireWeb follows with no frame in between that could change either. Species
// abilities are changed on the running player, so a case can differ from the Wolf Spider.
class WaterWorld : public simtest::SimWorld {
public:
    WaterWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") { StartAndSettle(); }
    PlayerController& player() { return *sim().curPlayer; }
    // A missing button counts as hidden.
    bool DrinkShown() { return sim().drinkButton && sim().drinkButton->activeSelf(); }
    // A wall on the web's layer `distance` north of the web's origin, when distance > 0.
    void WallAhead(float distance) {
        PlayerController& p = player();
        if (distance > 0) {
            pl::GameObject& wall = world.CreateObject("TestWall");
            wall.SetLayer(8);
            // The box is 1 thick and placed by its centre, so half a unit is added to bring its
            // near face to the distance asked for: for 40 the centre is at 40.5 and the face at
            // 40.
            wall.transform().SetPosition(p.climbRayPosition->position() + pl::Vector3{0, 0, distance + 0.5f});
            wall.AddComponent<pl::BoxCollider>().size = {20, 20, 1};
            Frames(1);
        }
    }
    // The camera looks level and north, as after the player has dragged it so.
    void LookNorth() { player().myCamController->transform().SetRotation(pl::Quaternion::identity()); }
};

TEST(WaterTest, SwimmingTakesTheWeightOffAndHidesRunJumpAndDrinkAndLeavingGivesThemBack) {
    WaterWorld w;
    PlayerController& p = w.player();
    // Three different speeds show that entering the water stops only the vertical one: (3, -2, 1)
    // becomes (3, 0, 1).
    p.myRigidbody->SetVelocity({3, -2, 1});
    p.EnterWater();
    EXPECT_TRUE(p.isSwimming);
    EXPECT_FALSE(p.isGrounded);
    EXPECT_FALSE(p.myRigidbody->useGravity);
    EXPECT_FALSE(p.extraGravityForce->enabled());
    const pl::Vector3 v = p.myRigidbody->velocity();
    EXPECT_FLOAT_EQ(v.x, 3);
    EXPECT_FLOAT_EQ(v.y, 0);
    EXPECT_FLOAT_EQ(v.z, 1);
    EXPECT_FALSE(p.jumpButton->activeSelf());
    EXPECT_FALSE(p.isRunButtonShown);
    EXPECT_FALSE(w.DrinkShown());
    EXPECT_TRUE(p.wakeParticles->activeSelf());
    // A second entry that took effect would set this sinking speed back to 0.
    p.myRigidbody->SetVelocity({0, -1, 0});
    p.EnterWater();  // already swimming: nothing again
    EXPECT_FLOAT_EQ(p.myRigidbody->velocity().y, -1);

    // Swimming has ended but the animal still stands in water, which is why Drink comes back.
    p.isInWater = true;  // still wading as it climbs out
    p.LeaveWater();
    EXPECT_FALSE(p.isSwimming);
    EXPECT_TRUE(p.myRigidbody->useGravity);
    // The extra pull returns only for a species that is kept grounded, so it is compared with that
    // setting and not with true.
    EXPECT_EQ(p.extraGravityForce->enabled(), p.animal.keepGrounded);
    EXPECT_TRUE(p.jumpButton->activeSelf());
    EXPECT_TRUE(w.DrinkShown());
    EXPECT_FALSE(p.wakeParticles->activeSelf());
}

TEST(WaterTest, ANonSwimmerOnlyWadesAndAnUnderwaterSwimmerKeepsJumpHiddenAndDivesFastWhileRunning) {
    WaterWorld w;
    PlayerController& p = w.player();
    p.animal.canSwim = false;
    p.EnterWater();
    EXPECT_FALSE(p.isSwimming);
    EXPECT_TRUE(p.myRigidbody->useGravity);

    p.animal.canSwim = p.animal.canSwimUnderwater = true;
    p.EnterWater();
    ASSERT_TRUE(p.isSwimming);
    // Running is set before the dive because the drag expected below is that of a running diver.
    p.isRunning = true;
    p.Submerged(true);
    EXPECT_TRUE(p.isSubmergedInWater);
    EXPECT_FLOAT_EQ(p.myRigidbody->drag, 5);
    p.Submerged(false);
    EXPECT_FALSE(p.isSubmergedInWater);
    p.LeaveWater();
    EXPECT_FALSE(p.isSwimming);
    EXPECT_TRUE(p.myRigidbody->useGravity);
    // A surface swimmer gets Jump back on leaving the water; a species that swims underwater does
    // not.
    EXPECT_FALSE(p.jumpButton->activeSelf());
}

TEST(WebTest, TooCloseTooFarOrOffTheGroundNoZipAndAFortyUnitZipLastsFiveSeconds) {
    struct Refusal {
        const char* why;
        float wall;  // <= 0: no wall
        const char* groundTag;
    };
    // The ice case has the same wall at 40 as the zip that succeeds below, so the ground tag alone
    // refuses it.
    const Refusal refusals[] = {
        {"two units", 1.6f, "Ground"}, {"nothing within 80", 0, "Ground"}, {"on ice", 40, "Ice"}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.why);
        WaterWorld w;
        PlayerController& p = w.player();
        w.WallAhead(r.wall);
        w.LookNorth();
        p.curGroundTag = r.groundTag;
        p.FireWeb();
        EXPECT_TRUE(p.canAct);
        EXPECT_EQ(w.world.Find("WebLine(Clone)"), nullptr);
    }

    WaterWorld w;
    PlayerController& p = w.player();
    w.WallAhead(40);
    w.LookNorth();
    p.curGroundTag = "Ground";
    // Kept from before the shot, because the line's first point must be where the animal stood
    // when it fired.
    const pl::Vector3 start = p.transform().position();
    p.FireWeb();
    EXPECT_FALSE(p.canAct);
    EXPECT_FALSE(p.canMove);
    pl::GameObject* line = w.world.Find("WebLine(Clone)");
    ASSERT_NE(line, nullptr);
    const auto& points = line->GetComponent<pl::LineRenderer>()->positions;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(pl::Vector3::Distance(points[0], start), 0, 1e-4f);
    // Measured between the line's own ends, since the zip's time depends on this length and it may
    // differ a little from the 40 asked for.
    const float distance = pl::Vector3::Distance(points[0], points[1]);
    EXPECT_NEAR(distance, 40, 0.5f);
    // The zip covers 8 units a second, so 40 units take 5 s: the player is still held at 4.9 s and
    // free at 5.1 s.
    w.Advance(distance / 8 - 0.1f);
    EXPECT_FALSE(p.canAct);
    w.Advance(0.2f);
    EXPECT_TRUE(p.canAct && p.canMove);
    EXPECT_LT(pl::Vector3::Distance(p.transform().position(), points[1]), 0.5f);
}

TEST(FlightButtonsTest, OneDirectionClearsTheOtherAndHidingTheLandButtonClearsEatingOnlyWithoutFood) {
    WaterWorld w;
    PlayerController& p = w.player();
    p.StartFlyUp();
    // Called while the climb is still on, with no stop in between, so the descent itself has to
    // clear it.
    p.StartFlyDown();
    EXPECT_TRUE(p.isFlyingDown);
    EXPECT_FALSE(p.isFlyingUp);
    p.StopFlyDown();
    EXPECT_FALSE(p.isFlyingDown);

    // Shown by hand, because ShowGroundButton does nothing for an animal that cannot fly.
    p.landButton->SetActive(true);
    p.isEating = true;
    p.curObjectToEat = &w.world.CreateObject("Berry");
    p.HideGroundButton();
    EXPECT_FALSE(p.landButton->activeSelf());
    EXPECT_TRUE(p.isEating);  // food on offer stays
    p.landButton->SetActive(true);
    // With the food gone, the same call now clears isEating as well as hiding the button.
    p.curObjectToEat = nullptr;
    p.HideGroundButton();
    EXPECT_FALSE(p.isEating);
    p.ShowGroundButton();  // the Wolf Spider cannot fly
    EXPECT_FALSE(p.landButton->activeSelf());
}

}  // namespace
