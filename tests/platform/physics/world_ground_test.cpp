// The default world's ground: the terrain, lake and cliffs of assets/scenes/world/ground.json,
// loaded on their own (the rest of the world needs the game's types) with the world's layer names,
// and the spawn point and dens that stand on them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/physics/water_volume.h"
#include "platform/scene/scene_loader.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

using pl::Vector3;

struct WorldGroundTest : physics_test::PhysicsScene {
    pl::Json file, groundFile;
    pl::Terrain* terrain = nullptr;

    // Where the file puts an object (a child of World, or one level further down), as a world position.
    std::vector<std::pair<std::string, Vector3>> spots;

    void SetUp() override {
        const std::string scenes = std::string(PACKLIFE_ASSETS_DIR) + "/scenes/";
        file = pl::SceneLoader::ReadFile(scenes + "world.json");
        groundFile = pl::SceneLoader::ReadFile(scenes + "world/ground.json");
        const pl::Json* worldRoot = nullptr;
        for (const auto& o : groundFile["objects"])
            if (o["name"] == "World") worldRoot = &o;
        ASSERT_NE(worldRoot, nullptr);
        auto at = [](const pl::Json& o) {
            const pl::Json p = o.value("position", pl::Json::array({0, 0, 0}));
            return Vector3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        };
        pl::Json ground = pl::Json::array();
        for (const auto& child : (*worldRoot)["children"]) {
            if (!child.contains("name")) continue;  // an include (the boss arenas) brings no ground
            const std::string name = child["name"];
            if (name == "Terrain" || name == "Lake" || name == "Highlands") ground.push_back(child);
            if (name == "SpawnPoint") spots.emplace_back(name, at(child));
            if (name == "Dens")
                for (const auto& den : child["children"])
                    spots.emplace_back(den["name"], at(child) + at(den));
        }
        pl::Json scene = {{"layers", file["layers"]},
                          {"objects", {{{"name", "World"}, {"children", ground}}}}};
        pl::SceneLoader::Load(world, scene, "world.json");
        terrain = world.Find("World/Terrain")->GetComponent<pl::Terrain>();
    }
    std::uint32_t GroundMask() { return world.layers().GetMask({"Ground"}); }
    // The height of whatever solid ground lies under (x, z).
    float GroundUnder(float x, float z, pl::RaycastHit* out = nullptr) {
        pl::RaycastHit hit;
        EXPECT_TRUE(physics.Raycast({x, 200, z}, Vector3::down(), hit, 400, GroundMask(),
                                    pl::QueryTriggerInteraction::Ignore));
        if (out) *out = hit;
        return hit.point.y;
    }
};

TEST_F(WorldGroundTest, TheSpawnPointAndTheDensStandOnTheGround) {
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->gameObject().tag(), "Ground");
    EXPECT_EQ(terrain->gameObject().layer(), world.layers().NameToLayer("Ground"));
    ASSERT_GE(spots.size(), 3u) << "the spawn point and the dens";
    for (const auto& [name, p] : spots) {
        SCOPED_TRACE(name);
        pl::RaycastHit hit;
        EXPECT_NEAR(GroundUnder(p.x, p.z, &hit), p.y, 0.3f);
        EXPECT_EQ(hit.tag(), "Ground");
        EXPECT_LT(terrain->GetSteepness(p), 10.0f) << "flat enough to stand and build on";
    }
    // An animal dropped at the spawn point settles on the meadow.
    auto& animal = Ball("Animal", {0, 3, 0}, 0.5f);
    animal.GetComponent<pl::Rigidbody>()->constraints = pl::RigidbodyConstraints::FreezeRotation;
    Steps(150);
    EXPECT_NEAR(animal.transform().position().y, 0.5f, 0.15f);
}

TEST_F(WorldGroundTest, TheLakeIsWaterOverALowBed) {
    pl::GameObject* lake = world.Find("World/Lake");
    ASSERT_NE(lake, nullptr);
    EXPECT_EQ(lake->tag(), "Water");
    auto* water = lake->GetComponent<pl::WaterVolume>();
    ASSERT_NE(water, nullptr);
    const Vector3 c = lake->transform().position();
    EXPECT_LT(GroundUnder(c.x, c.z), water->surfaceHeight() - 3) << "deep enough to swim in the middle";
    EXPECT_TRUE(water->Contains({c.x, water->surfaceHeight() - 1, c.z}));
    // A ray that sees triggers meets the surface first.
    pl::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({c.x, 50, c.z}, Vector3::down(), hit, 100));
    EXPECT_EQ(hit.tag(), "Water");
    EXPECT_NEAR(hit.point.y, water->surfaceHeight(), 1e-3f);
    // The shore beyond it is dry land.
    EXPECT_GT(GroundUnder(c.x + 90, c.z), water->surfaceHeight());
}

TEST_F(WorldGroundTest, TheHighlandsRiseBehindClimbableCliffs) {
    const Vector3 centre{220, 0, 240};
    const float top = GroundUnder(centre.x, centre.z);
    const float below = GroundUnder(centre.x - 120, centre.z);
    EXPECT_GT(top - below, 20.0f);
    // Walking at the cliff from outside, a short ray meets a wall on the ground layer.
    for (int side = 0; side < 8; ++side) {
        SCOPED_TRACE(side);
        const float a = static_cast<float>(side) * 45.0f * pl::Mathf::Deg2Rad;
        const Vector3 out{centre.x + 100 * std::sin(a), 0, centre.z + 100 * std::cos(a)};
        const float y = GroundUnder(out.x, out.z) + 1;
        pl::RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({out.x, y, out.z}, Vector3(centre.x - out.x, 0, centre.z - out.z), hit,
                                    30, GroundMask()));
        EXPECT_EQ(hit.tag(), "Wall");
    }
}

TEST_F(WorldGroundTest, EachZoneHasItsOwnGround) {
    auto layerAt = [&](float x, float z) {
        const int i = terrain->GetDominantLayer({x, 0, z});
        return i < 0 ? std::string() : terrain->layers[static_cast<size_t>(i)].name;
    };
    EXPECT_EQ(layerAt(0, 0), "Grass");                                                 // the meadows
    EXPECT_EQ(layerAt(140, -90), "Snow");                                              // the snow zone
    EXPECT_EQ(layerAt(-230, -200), "Sand");                                            // the dunes
    EXPECT_EQ(layerAt(-180, 200), "Dirt");                                             // the lake bed
    EXPECT_EQ(layerAt(220 + 87 * std::sin(0.3f), 240 + 87 * std::cos(0.3f)), "Rock");  // a cliff face
}

}  // namespace
