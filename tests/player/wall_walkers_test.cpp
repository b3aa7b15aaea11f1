// The two wall-walking controllers on a floor with a wall ahead: the climber moves onto the wall
// its forward ray meets, and the keyboard walker leaps onto it with Jump and then stands on it.
#include <gtest/gtest.h>

#include "core/game_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "player/spider_movement.h"
#include "player/walk_on_walls.h"
#include "tests/support/test_world.h"

namespace {

constexpr int kGround = 8;

class WallWorld : public pltest::TestWorld {
public:
    WallWorld() {
        RegisterGameTypes(world.types());
        Block("Floor", {0, -0.5f, 0}, {40, 1, 40});
        Block("Wall", {0, 5, 6}, {40, 10, 1});  // its face toward the walker at z 5.5
    }
    template <class Walker>
    Walker& Body() {
        pl::GameObject& go = world.CreateObject("Walker");
        go.transform().SetPosition({0, 0.5f, 0});
        go.AddComponent<pl::BoxCollider>().size = {0.5f, 1, 0.5f};  // 0.5 from centre to sole
        go.AddComponent<pl::Rigidbody>().useGravity = false;
        Walker& w = go.AddComponent<Walker>();
        w.groundLayer = kGround;
        return w;
    }

private:
    void Block(const char* name, pl::Vector3 at, pl::Vector3 size) {
        pl::GameObject& go = world.CreateObject(name);
        go.SetLayer(kGround);
        go.transform().SetPosition(at);
        go.AddComponent<pl::BoxCollider>().size = size;
    }
};

TEST(WallWalkersTest, TheClimberStandsOnTheFloorAndEachFrameMovesAPartOfTheWayOntoAWallAhead) {
    {
        WallWorld w;
        WalkOnWalls& walker = w.Body<WalkOnWalls>();  // its ray reaches 2: the wall is out of reach
        w.Advance(0.5f);
        EXPECT_FLOAT_EQ(walker.distGround, 0.5f);
        EXPECT_TRUE(walker.isGrounded);
        EXPECT_NEAR(walker.transform().position().z, 0, 1e-4f);
        EXPECT_NEAR(pl::Vector3::Dot(walker.myNormal, pl::Vector3::up()), 1, 1e-4f);
    }
    WallWorld w;
    WalkOnWalls& walker = w.Body<WalkOnWalls>();
    walker.jumpRange = 8;
    w.Frames(2);  // the first starts it
    // A twentieth of the way to its place on the wall (the face at 5.5, less its ground distance).
    EXPECT_NEAR(walker.transform().position().z, 0.05f * 5.0f, 1e-3f);
    EXPECT_LT(pl::Vector3::Dot(walker.transform().up(), pl::Vector3::up()), 1 - 1e-4f)
        << "tilting toward the wall";
}

TEST(WallWalkersTest, TheKeyboardWalkerLeapsOntoTheWallAndStandsThere) {
    WallWorld w;
    SpiderMovement& spider = w.Body<SpiderMovement>();
    w.Advance(0.5f);
    EXPECT_TRUE(spider.isGrounded);
    auto& input = w.world.Service<pl::Input>();
    input.ButtonDown("Jump");
    w.Frames(1);
    input.ButtonUp("Jump");
    EXPECT_TRUE(spider.jumping);
    w.Advance(1.1f);
    EXPECT_FALSE(spider.jumping);
    EXPECT_NEAR(spider.transform().position().z, 5.5f - 1, 0.05f)
        << "its ground distance and half a unit off";
    EXPECT_NEAR(pl::Vector3::Dot(spider.transform().up(), {0, 0, -1}), 1, 0.01f);
    // Its own pull keeps it on the wall: a second later it stands on the face, grounded.
    w.Advance(1);
    EXPECT_NEAR(spider.transform().position().z, 5.0f, 0.1f);
    EXPECT_TRUE(spider.isGrounded);
}

}  // namespace
