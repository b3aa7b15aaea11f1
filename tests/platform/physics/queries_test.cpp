// Queries: rays, lines, swept spheres and overlaps against the terrain, boxes and triggers, with
// layer masks and the trigger setting.
#include <gtest/gtest.h>

#include "tests/platform/physics/physics_fixture.h"

namespace {

using physics_test::PhysicsScene;
using pl::QueryTriggerInteraction;
using pl::Vector3;

// The scene the queries run against: rock and lake both span y = 19 to 21 above the terrain, the
// rock from x = -1 to 1 and the lake from x = 8 to 12. The distances in the tests follow from
// these faces, so moving either box changes their expected values.
struct QueryTest : PhysicsScene {
    pl::Terrain* terrain = nullptr;
    pl::GameObject* rock = nullptr;   // solid box on layer "Prop"
    pl::GameObject* water = nullptr;  // trigger box tagged "Water" on layer "Water"
    static constexpr int kGround = 8, kProp = 12;

    void SetUp() override {
        world.layers().SetName(kGround, "Ground");
        world.layers().SetName(kProp, "Prop");
        auto& ground = world.CreateObject("Terrain");
        ground.SetTag("Ground");
        ground.SetLayer(kGround);
        // Centres the 100 m square terrain on the origin and lowers it by its base height of 10,
        // which leaves the boxes well clear above the ground.
        ground.transform().SetPosition({-50, -10, -50});
        terrain = &MakeTerrain(ground);
        rock = &Box("Rock", {0, 20, 0}, {2, 2, 2});
        rock->SetLayer(kProp);
        water = &Box("Lake", {10, 20, 0}, {4, 2, 4}, true);
        water->SetTag("Water");
        water->SetLayer(4);
    }
    // Looks layers up by name, so it relies on SetUp having named them: "Ground" gives the bit 1
    // << 8.
    std::uint32_t Mask(std::initializer_list<std::string_view> names) {
        return world.layers().GetMask(names);
    }
};

TEST_F(QueryTest, ARayDownFindsTheTerrainWithItsObjectTagAndSurface) {
    for (const Vector3 at : {Vector3(-20, 0, 13), Vector3(31.5f, 0, -7.25f), Vector3(3.3f, 0, 44)}) {
        pl::RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(at + Vector3(0, 50, 0), Vector3::down(), hit, 300, Mask({"Ground"})));
        EXPECT_EQ(hit.gameObject()->name(), "Terrain");
        EXPECT_EQ(hit.tag(), "Ground");
        EXPECT_EQ(hit.transform(), &terrain->transform());
        // The terrain object has no body, so a hit on it reports none.
        EXPECT_EQ(hit.rigidbody(), nullptr);
        // The ray meets the same surface the terrain reports.
        EXPECT_NEAR(hit.point.y, terrain->SampleWorldHeight(at), 1e-3f);
        EXPECT_NEAR(hit.distance, at.y + 50 - hit.point.y, 1e-3f);
        // A unit normal with y above 0.5 leans less than 60 degrees from straight up, which shows
        // it points out of the ground.
        EXPECT_GT(hit.normal.y, 0.5f);
        EXPECT_NEAR(hit.normal.magnitude(), 1, 1e-4f);
    }
}

TEST_F(QueryTest, MasksAndTheTriggerSettingChooseWhatARayHits) {
    // One ray straight down per row. UseGlobal defers to `globalHitsTriggers`, while Ignore and
    // Collide override it for that one call.
    struct Case {
        const char* what;
        Vector3 from;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* expected;  // name of the object hit, "" for none
    };
    const std::uint32_t all = pl::kDefaultRaycastLayers;
    const std::uint32_t groundOnly = 1u << kGround;
    const std::uint32_t waterAndGround = (1u << kGround) | (1u << 4);
    // Rays at x = 0 pass through the rock and those at x = 10 through the lake. At 100 m long they
    // reach the terrain below when the box is skipped, so "Terrain" means the box was passed over.
    const Case cases[] = {
        {"rock first", {0, 40, 0}, all, QueryTriggerInteraction::UseGlobal, true, "Rock"},
        {"rock masked out", {0, 40, 0}, groundOnly, QueryTriggerInteraction::UseGlobal, true, "Terrain"},
        {"trigger by default", {10, 40, 0}, all, QueryTriggerInteraction::UseGlobal, true, "Lake"},
        {"trigger ignored", {10, 40, 0}, all, QueryTriggerInteraction::Ignore, true, "Terrain"},
        {"global off", {10, 40, 0}, all, QueryTriggerInteraction::UseGlobal, false, "Terrain"},
        {"global off, asked", {10, 40, 0}, all, QueryTriggerInteraction::Collide, false, "Lake"},
        {"trigger's layer", {10, 40, 0}, waterAndGround, QueryTriggerInteraction::UseGlobal, true, "Lake"},
        {"nothing in the mask", {10, 40, 0}, 1u << 20, QueryTriggerInteraction::Collide, true, ""},
        // A ray that starts inside a collider does not see it.
        {"from inside the lake", {10, 20, 0}, all, QueryTriggerInteraction::Collide, true, "Terrain"},
        {"from inside the rock", {0, 20, 0}, all, QueryTriggerInteraction::Collide, true, "Terrain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each row, so the rows do not depend on their order.
        physics.queriesHitTriggers = c.globalHitsTriggers;
        pl::RaycastHit hit;
        const bool any = physics.Raycast(c.from, Vector3::down(), hit, 100, c.mask, c.triggers);
        EXPECT_EQ(any, std::string(c.expected) != "");
        // The hit is read only after a successful cast, as the row expecting nothing has no object
        // to name.
        if (any) {
            EXPECT_EQ(hit.gameObject()->name(), c.expected);
        }
        // The overload without a hit result must give the same answer for the same filters.
        EXPECT_EQ(physics.Raycast(c.from, Vector3::down(), 100, c.mask, c.triggers), any);
    }
}

TEST_F(QueryTest, RaysStopAtTheirLengthAndLinesBetweenTheirEnds) {
    pl::RaycastHit hit;
    // The rock's top is at y = 21.
    EXPECT_FALSE(physics.Raycast({0, 25, 0}, Vector3::down(), hit, 3.9f));
    // The length is in metres along the ray, whatever the direction's magnitude: from y = 25 to
    // the top at 21 is 4, not 4 / 7. The 3.9 m ray above stops just short.
    ASSERT_TRUE(physics.Raycast({0, 25, 0}, Vector3::down() * 7, hit, 4.1f)) << "direction need not be unit";
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // A zero direction or a zero length finds nothing.
    EXPECT_FALSE(physics.Raycast({0, 25, 0}, Vector3::zero(), hit, 10));
    EXPECT_FALSE(physics.Raycast({0, 25, 0}, Vector3::down(), hit, 0));

    // The line enters through the rock's side at x = -1, and the normal faces back towards its
    // start. The line further down ends at x = -1.5, half a metre before that face.
    EXPECT_TRUE(physics.Linecast({-5, 20, 0}, {5, 20, 0}, hit));
    EXPECT_EQ(hit.gameObject(), rock);
    EXPECT_NEAR(hit.point.x, -1, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_FALSE(physics.Linecast({-5, 20, 0}, {-1.5f, 20, 0}, hit));
    // Camera line cast from the player to the camera through the lake, ignoring triggers.
    EXPECT_FALSE(physics.Linecast({10, 20, -8}, {10, 20, 8}, hit, pl::kDefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
    // The same line under the default trigger setting does stop at the lake, so only the Ignore
    // argument let the one above through.
    EXPECT_TRUE(physics.Linecast({10, 20, -8}, {10, 20, 8}, hit));
    EXPECT_EQ(hit.tag(), "Water");
}

TEST_F(QueryTest, RaycastAllReportsEachColliderOnceNearestFirst) {
    // Its top at y = 15.25 lies between the rock's top at 21 and the terrain, so the ray meets all
    // three at clearly different distances. It is created last yet expected second, which shows
    // that the order comes from distance.
    Box("Ledge", {0, 15, 0}, {3, 0.5f, 3});
    const auto hits = physics.RaycastAll({0, 40, 0}, Vector3::down(), 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "Rock");
    EXPECT_EQ(hits[1].gameObject()->name(), "Ledge");
    EXPECT_EQ(hits[2].gameObject()->name(), "Terrain");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    // The mask filters the whole list: rock and ledge are on other layers and drop out.
    EXPECT_EQ(physics.RaycastAll({0, 40, 0}, Vector3::down(), 100, 1u << kGround).size(), 1u);
}

TEST_F(QueryTest, SphereCastTouchesWhatARayWouldMissAndSkipsWhatItStartsIn) {
    pl::RaycastHit hit;
    // A ray 1.3 off the rock's side misses; a sphere of radius 0.5 grazes its edge.
    EXPECT_FALSE(physics.Raycast({1.3f, 30, 0}, Vector3::down(), hit, 10));
    // The sphere's centre passes 0.3 from the rock's edge, less than its radius of 0.5.
    ASSERT_TRUE(physics.SphereCast({1.3f, 30, 0}, 0.5f, Vector3::down(), hit, 10));
    EXPECT_EQ(hit.gameObject(), rock);
    EXPECT_NEAR(hit.point.y, 21, 0.05f);
    // Distance is how far the centre travels, not how far away the touched point is. At contact
    // the centre is sqrt(0.25 - 0.09) = 0.4 above the edge, so it has moved 9 - 0.4 = 8.6.
    EXPECT_NEAR(hit.distance, 30 - 21 - std::sqrt(0.25f - 0.09f), 0.05f);
    // Starting inside the rock: only the terrain below is hit.
    ASSERT_TRUE(physics.SphereCast({0, 20, 0}, 0.5f, Vector3::down(), hit, 100, pl::kDefaultRaycastLayers,
                                   QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name(), "Terrain");
}

TEST_F(QueryTest, OverlapsFindCollidersInsideOrTouchingTheVolume) {
    // Keeps the order of the results, and the comparisons below are order-sensitive: Rock is
    // expected before Lake.
    auto names = [](const std::vector<pl::Collider*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->gameObject().name());
        return n;
    };
    using V = std::vector<std::string>;
    // The sphere reaches from x = 0.5 to 9.5, past the rock's face at 1 and the lake's at 8. With
    // radius 2.5 it spans 2.5 to 7.5 and fits in the gap.
    EXPECT_EQ(names(physics.OverlapSphere({5, 20, 0}, 4.5f)), (V{"Rock", "Lake"}));
    EXPECT_EQ(names(physics.OverlapSphere({5, 20, 0}, 4.5f, pl::PhysicsWorld::kAllLayersMask,
                                          QueryTriggerInteraction::Ignore)),
              (V{"Rock"}));
    EXPECT_EQ(names(physics.OverlapSphere({5, 20, 0}, 2.5f)), (V{}));
    // The second argument holds half extents: 5 ± 4.1 covers x = 0.9 to 9.1 and just reaches both
    // boxes. As full lengths it would touch neither.
    EXPECT_EQ(names(physics.OverlapBox({5, 20, 0}, {4.1f, 0.5f, 0.5f})), (V{"Rock", "Lake"}));
    // Turned by 90 degrees the long box reaches neither.
    EXPECT_EQ(names(physics.OverlapBox({5, 20, 0}, {4.1f, 0.5f, 0.5f}, pl::Quaternion::Euler(0, 90, 0))),
              (V{}));
    // The terrain under a sphere that dips into the ground.
    const Vector3 at{-12, 0, 8};
    const float y = terrain->SampleWorldHeight(at);
    // With its centre 0.4 above the surface, a sphere of radius 0.5 dips 0.1 into the ground. At
    // 1.5 above, it hangs clear.
    EXPECT_EQ(names(physics.OverlapSphere({at.x, y + 0.4f, at.z}, 0.5f, Mask({"Ground"}))), (V{"Terrain"}));
    EXPECT_EQ(names(physics.OverlapSphere({at.x, y + 1.5f, at.z}, 0.5f, Mask({"Ground"}))), (V{}));
}

TEST_F(QueryTest, QueriesSeeBodiesAndWhatTheGameMovedThisFrame) {
    auto& animal = world.CreateObject("Animal");
    animal.transform().SetPosition({-20, 30, -20});
    auto& capsule = animal.AddComponent<pl::CapsuleCollider>();
    capsule.height = 2;
    capsule.radius = 0.5f;
    auto& rb = animal.AddComponent<pl::Rigidbody>();
    // Keeps the animal at the height the test gives it through the step below. A fall would spoil
    // heights checked to within 1e-3.
    rb.useGravity = false;
    pl::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({-20, 40, -20}, Vector3::down(), hit, 20))
        << "new colliders are seen at once";
    EXPECT_EQ(hit.rigidbody(), &rb);
    // The capsule is 2 high and centred at y = 30, so its top is at 31.
    EXPECT_NEAR(hit.point.y, 31, 1e-3f);
    EXPECT_EQ(physics.OverlapSphere({-20, 29.2f, -20}, 0.5f).size(), 1u) << "the compound child maps back";
    // Moved by the game, then a sync, and the ray sees the new place in the same frame.
    animal.transform().SetPosition({-20, 25, -20});
    // Carries the new transform into the physics side without running a step. The top is then at
    // 25 + 1 = 26.
    physics.SyncTransforms();
    ASSERT_TRUE(physics.Raycast({-20, 40, -20}, Vector3::down(), hit, 20));
    EXPECT_NEAR(hit.point.y, 26, 1e-3f);
    // Scale is picked up: twice the size, twice the reach.
    animal.transform().SetLocalScale({2, 2, 2});
    Steps(1);
    ASSERT_TRUE(physics.Raycast({-20, 40, -20}, Vector3::down(), hit, 20));
    // Doubled, the capsule is 4 high, so its top is 2 above the centre at 25.
    EXPECT_NEAR(hit.point.y, 27, 1e-3f);
    EXPECT_NEAR(capsule.bounds().extents.y, 2, 1e-4f);
    // A disabled collider is not there.
    capsule.SetEnabled(false);
    // The ray ends at y = 20, above the terrain, so a miss means that the capsule itself is gone.
    // No step or sync is needed after disabling it.
    EXPECT_FALSE(physics.Raycast({-20, 40, -20}, Vector3::down(), hit, 20));
}

}  // namespace
