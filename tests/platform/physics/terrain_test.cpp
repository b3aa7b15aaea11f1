// Terrain: heights from the seed and shapes or from a 16-bit image, layer weights per point, water.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/physics/water_volume.h"
#include "platform/scene/scene_loader.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

using physics_test::PhysicsScene;
using pl::Vector3;

// Checks how terrain settings become a grid of heights, and what sampling, layer queries, rays and
// triggers then report. Tests write the public fields and call Rebuild, which turns seed, shapes
// or a heightmap into heights; until then the old grid stays in use. Layers and paints differ: a
// query sees their new values without a rebuild. The fixture owns one terrain without a collider,
// which the tests that need one add. The last two tests load a scene from JSON text instead, to
// send extreme values through the loader.
struct TerrainTest : PhysicsScene {
    // Order matters: the base class builds world first, then ground is created in it, then terrain
    // is added to ground.
    pl::GameObject& ground = world.CreateObject("Terrain");
    pl::Terrain& terrain = ground.AddComponent<pl::Terrain>();
    // Gives level ground at the given height as long as no shapes are set. 33 samples over 100 m
    // make 32 cells of 3.125 m, the spacing behind several of the points chosen in the tests.
    void Flat(float height) {
        terrain.size = {100, 50, 100};
        terrain.resolution = 33;
        terrain.baseHeight = height;
        terrain.noiseAmplitude = 0;
        terrain.Rebuild();
    }
};

TEST_F(TerrainTest, TheSameSeedGivesTheSameGroundAndAnotherSeedOther) {
    terrain.seed = 5;
    terrain.Rebuild();
    const float a = terrain.SampleHeight({31, 0, 47});
    const std::uint64_t v = terrain.version();
    terrain.Rebuild();
    EXPECT_EQ(terrain.SampleHeight({31, 0, 47}), a);
    // The version goes up by one per Rebuild, even when the heights come out the same.
    EXPECT_EQ(terrain.version(), v + 1);
    terrain.seed = 6;
    terrain.Rebuild();
    EXPECT_NE(terrain.SampleHeight({31, 0, 47}), a);
    // Heights stay inside the terrain's height range however loud the noise.
    terrain.noiseAmplitude = 500;
    terrain.Rebuild();
    // Walks a slanted line through the grid, every seventh column with half that number as the
    // row, instead of visiting each sample.
    for (int i = 0; i < terrain.sampleCount(); i += 7) {
        EXPECT_GE(terrain.HeightAt(i, i / 2), 0.0f);
        EXPECT_LE(terrain.HeightAt(i, i / 2), terrain.size.y);
    }
}

TEST_F(TerrainTest, ShapesMakeHillsPlateausBasinsAndMeadows) {
    Flat(10);
    // The number after the radius is the height, the last one the width of the edge. A hill adds
    // its height to the ground (10 + 8 = 18), while plateau, basin and flatten pull the ground to
    // theirs (30, 2 and 14).
    terrain.shapes = {{"hill", {18.75f, 18.75f}, 10, 8, 0},
                      {"plateau", {70, 20}, 15, 30, 1},
                      {"basin", {20, 70}, 12, 2, 4},
                      {"flatten", {70, 70}, 10, 14, 5},
                      {"volcano", {50, 50}, 10, 40, 1}};  // unknown kinds are skipped with a warning
    terrain.Rebuild();
    // 18.75 is 6 * 3.125, so the peak falls exactly on a sample. Between samples, interpolation
    // would cut it off and the 1e-3 tolerance would fail.
    EXPECT_NEAR(terrain.SampleHeight({18.75f, 0, 18.75f}), 18, 1e-3f);
    EXPECT_NEAR(terrain.SampleHeight({18.75f, 0, 35}), 10, 1e-3f);
    EXPECT_NEAR(terrain.SampleHeight({70, 0, 20}), 30, 1e-3f);
    // The samples at z = 3.125 and 6.25 are 16.9 m and 13.8 m from the centre, one outside the
    // plateau and one on top. The ground climbs 20 m within that cell, about 81 degrees.
    EXPECT_GT(terrain.GetSteepness({70, 0, 5.5f}), 60.0f) << "a plateau with a short edge is a cliff";
    EXPECT_NEAR(terrain.SampleHeight({20, 0, 70}), 2, 1e-3f);
    EXPECT_NEAR(terrain.SampleHeight({70, 0, 70}), 14, 1e-3f);
    EXPECT_NEAR(terrain.SampleHeight({50, 0, 50}), 10, 1e-3f);
    EXPECT_TRUE(world.log().Contains("terrain Terrain: unknown terrain shape kind 'volcano' is ignored"));
}

TEST_F(TerrainTest, HeightsAreReportedAboveTheTerrainsOwnCornerAndClampedAtItsEdge) {
    Flat(7);
    // Moving the object needs no Rebuild, as the grid is kept relative to its corner. The world
    // origin is now the terrain's local (50, 50), and the world height is 3 + 7 = 10.
    ground.transform().SetPosition({-50, 3, -50});
    EXPECT_NEAR(terrain.SampleHeight({0, 100, 0}), 7, 1e-4f);
    EXPECT_NEAR(terrain.SampleWorldHeight({0, 100, 0}), 10, 1e-4f);
    EXPECT_TRUE(terrain.ContainsXZ({49, 0, -49}));
    EXPECT_FALSE(terrain.ContainsXZ({51, 0, 0}));
    // A point far outside reads the nearest edge instead of failing; callers who need to know ask
    // ContainsXZ.
    EXPECT_NEAR(terrain.SampleHeight({500, 0, 500}), 7, 1e-4f);
    EXPECT_NEAR(terrain.SampleNormal({0, 0, 0}).y, 1, 1e-5f);
}

TEST_F(TerrainTest, ASixteenBitImageGivesTheHeights) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "packlife_terrain_test";
    std::filesystem::create_directories(dir / "terrain");
    {
        // 3 x 3 samples, rows along z: a ridge along x = the middle column at full height.
        std::ofstream out(dir / "terrain" / "ridge.r16", std::ios::binary);
        for (int z = 0; z < 3; ++z)
            for (int x = 0; x < 3; ++x) {
                // Row z = 0 holds 0, 65535, 0 and the other two 32768, 65535, 32768. The uneven
                // first row makes swapped x and z show up.
                const unsigned v = x == 1 ? 65535u : (z == 0 ? 0u : 32768u);
                // Low byte first, then high: the heightmap is read as little-endian whatever
                // machine runs the test.
                out.put(static_cast<char>(v & 0xFF));
                out.put(static_cast<char>(v >> 8));
            }
    }
    // The stream went out of scope above, so its 18 bytes are written before Rebuild opens the
    // file.
    physics.assetRoot = dir.string();
    terrain.size = {20, 10, 20};
    terrain.resolution = 3;
    terrain.heightmapPath = "terrain/ridge.r16";
    terrain.Rebuild();
    EXPECT_NEAR(terrain.HeightAt(1, 0), 10, 1e-4f);
    EXPECT_NEAR(terrain.HeightAt(0, 0), 0, 1e-4f);
    // The full 16-bit range maps onto size.y, so 32768 gives just over 5 m.
    EXPECT_NEAR(terrain.HeightAt(2, 2), 10 * 32768.0f / 65535.0f, 1e-4f);
    EXPECT_NEAR(terrain.SampleHeight({10, 0, 3}), 10, 1e-4f);

    // A file of the wrong size, a path out of the assets folder and a missing file: generated ground
    // and a warning, never a crash.
    struct Case {
        const char* path;
        int resolution;
        const char* warning;
    };
    // Resolution 4 needs 4 * 4 * 2 = 32 bytes. The second path leads back to the good file at its
    // right resolution, so it is refused for leaving the folder and not for its content.
    const Case cases[] = {
        {"terrain/ridge.r16", 4, "has 18 bytes, expected 32"},
        {"../packlife_terrain_test/terrain/ridge.r16", 3, "must stay inside the assets folder"},
        {"/etc/passwd", 3, "must stay inside the assets folder"},
        {"terrain/none.r16", 3, "cannot open heightmap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Without this, a warning from an earlier case could satisfy a later one.
        world.log().Clear();
        terrain.heightmapPath = c.path;
        terrain.resolution = c.resolution;
        terrain.baseHeight = 4;
        terrain.noiseAmplitude = 0;
        terrain.Rebuild();
        // The ridge image would give 6.25 at this point, so 4 proves the ground was generated from
        // baseHeight.
        EXPECT_NEAR(terrain.SampleHeight({5, 0, 5}), 4, 1e-4f);
        bool warned = false;
        for (const auto& e : world.log().entries()) warned |= e.text.find(c.warning) != std::string::npos;
        EXPECT_TRUE(warned);
    }
    // The checks above are EXPECTs, which carry on after a failure, so the folder is removed then
    // too.
    std::filesystem::remove_all(dir);
}

TEST_F(TerrainTest, LayerWeightsFollowHeightSteepnessAndPaints) {
    Flat(10);
    terrain.shapes = {{"plateau", {75, 50}, 20, 40, 2}};
    // After the name come the height range, the steepness range and the two blend widths; 1e9
    // leaves a side open. Sand's ranges match none of this ground, so it can appear through paint
    // alone.
    terrain.layers = {{"Grass", -1e9f, 20, 0, 30, 2, 5},
                      {"Rock", -1e9f, 1e9f, 35, 90, 2, 5},
                      {"Snow", 30, 1e9f, 0, 30, 2, 5},
                      {"Sand", -1, -1, 0, 0, 0, 0}};
    // Layer 3 is Sand. The paint is solid up to 5 m from its centre and fades out over the
    // remaining 5 m of its radius.
    terrain.paints = {{3, {20, 20}, 10, 5, 1}};
    terrain.Rebuild();
    EXPECT_EQ(terrain.GetDominantLayer({50, 0, 80}), 0);     // the low meadow
    EXPECT_EQ(terrain.GetDominantLayer({75, 0, 50}), 2);     // the plateau top
    EXPECT_EQ(terrain.GetDominantLayer({55.5f, 0, 50}), 1);  // its cliff
    EXPECT_EQ(terrain.GetDominantLayer({20, 0, 20}), 3);     // painted
    // 3 m from the centre, inside the solid part, so the paint replaces the other layers and the
    // sum stays 1.
    const auto w = terrain.GetLayerWeights({17, 0, 20});
    ASSERT_EQ(w.size(), 4u);
    EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1, 1e-5f);
    EXPECT_NEAR(w[3], 1, 1e-5f);
    // 7.5 m from the centre is midway between 5 and 10: Sand gets one half and Grass keeps the
    // other.
    const auto edge = terrain.GetLayerWeights({20, 0, 12.5f});  // half way through the paint's fade
    EXPECT_NEAR(edge[3], 0.5f, 1e-3f);
    EXPECT_NEAR(edge[0], 0.5f, 1e-3f);
    // Bad paint layers are ignored; no layers at all reads as none.
    terrain.paints = {{7, {20, 20}, 10, 5, 1}, {-1, {20, 20}, 10, 5, 1}};
    // Four layers make 0 to 3 the valid indices, so 7 and -1 have no effect and the point falls
    // back to Grass.
    EXPECT_EQ(terrain.GetDominantLayer({20, 0, 20}), 0);
    terrain.layers.clear();
    EXPECT_EQ(terrain.GetDominantLayer({20, 0, 20}), -1);
    EXPECT_TRUE(terrain.GetLayerWeights({20, 0, 20}).empty());
}

TEST_F(TerrainTest, TheColliderFollowsARebuild) {
    Flat(5);
    ground.AddComponent<pl::TerrainCollider>();
    pl::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({50, 100, 50}, Vector3::down(), hit, 200));
    EXPECT_NEAR(hit.point.y, 5, 1e-3f);
    terrain.baseHeight = 12;
    terrain.Rebuild();
    // The new heights must have reached the collider after one step; the test promises nothing for
    // a ray cast between Rebuild and that step.
    Steps(1);
    ASSERT_TRUE(physics.Raycast({50, 100, 50}, Vector3::down(), hit, 200));
    EXPECT_NEAR(hit.point.y, 12, 1e-3f);
}

TEST_F(TerrainTest, WaterIsATaggedTriggerWhoseObjectHeightIsTheSurface) {
    Flat(2);
    ground.AddComponent<pl::TerrainCollider>();
    auto& lake = Box("Lake", {50, 6, 50}, {20, 4, 20}, true);
    // With a height of 4 and its centre 2 below the object, the box spans y = 2 to 6, so its top
    // lies at the object's own height.
    lake.GetComponent<pl::BoxCollider>()->center = {0, -2, 0};  // the box hangs below the surface
    lake.SetTag("Water");
    lake.SetLayer(4);
    auto& water = lake.AddComponent<pl::WaterVolume>();
    EXPECT_EQ(water.surfaceHeight(), 6);
    EXPECT_TRUE(water.Contains({55, 4, 50}));
    EXPECT_FALSE(water.Contains({55, 6.5f, 50}));
    EXPECT_NEAR(water.DepthAt({55, 4, 50}), 2, 1e-5f);
    // A swimmer dropped in: its body and its swim sphere (a trigger on a child, as the swim relays
    // are) both report the water, and the sphere's report reaches the body's object too.
    auto& swimmer = Ball("Swimmer", {50, 10, 50}, 0.3f);
    auto& relay = world.CreateObject("SwimSphere", &swimmer);
    relay.transform().SetLocalPosition({0, 0.2f, 0});
    auto& sphere = relay.AddComponent<pl::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 0.2f;
    Journal(swimmer);
    Journal(relay);
    // 1.2 s of free fall is about 7 m: from 10 the swimmer passes the surface at 6 and is still
    // above the bed at 2, so it enters once and does not leave.
    Steps(60);
    EXPECT_EQ(physics_test::Count(log, "SwimSphere:TriggerEnter:Lake"), 1);
    EXPECT_EQ(physics_test::Count(log, "Swimmer:TriggerEnter:Lake"), 2) << "its own sphere and the relay's";
    // The jump takes both colliders out of the water at once; the exit is reported by the next
    // step.
    swimmer.transform().SetPosition({50, 30, 50});
    Steps(1);
    EXPECT_EQ(physics_test::Count(log, "SwimSphere:TriggerExit:Lake"), 1);
}

}  // namespace

namespace {

TEST(TerrainSceneTest, OutOfRangeDesignerValuesGiveSafeGround) {
    pltest::TestWorld tw;
    pl::SceneLoader::LoadText(tw.world, R"({"objects": [{"name": "Terrain", "components": [
        {"type": "Terrain", "fields": {"size": [-40, -5, 0], "resolution": -3, "noiseOctaves": 1000,
          "noiseScale": 0, "noisePersistence": 9,
          "shapes": [{"kind": "hill", "radius": 0}, {"kind": "plateau", "radius": -10, "falloff": 50},
                     {"kind": "basin", "center": [1e9, -1e9], "radius": 1e9, "height": -40}],
          "layers": [{"name": "A", "blend": -1, "steepnessBlend": 0}],
          "paints": [{"layer": 5}, {"layer": 0, "radius": 0, "falloff": 0, "strength": 40}]}},
        {"type": "TerrainCollider"},
        {"type": "CapsuleCollider", "fields": {"radius": -1, "height": -4, "direction": 9}}]}]})",
                              "bad.json");
    auto* terrain = tw.world.Find("Terrain")->GetComponent<pl::Terrain>();
    // A resolution of -3 is raised to 2, the fewest samples that still form a cell.
    EXPECT_EQ(terrain->sampleCount(), 2);
    const float h = terrain->SampleHeight({0.5f, 0, 0.5f});
    EXPECT_TRUE(std::isfinite(h));
    EXPECT_GE(h, 0.0f);
    // Layer A is the sole layer, so the paint for layer 5 is ignored and index 0 is the one
    // possible answer.
    EXPECT_EQ(terrain->GetDominantLayer({0, 0, 0}), 0);
    auto& physics = tw.world.Service<pl::PhysicsWorld>();
    pl::RaycastHit hit;
    // Whether the ray hits is left open; its distance has to be finite either way. The frames that
    // follow run the simulation with the malformed capsule and terrain in it.
    physics.Raycast({0.2f, 50, 0.2f}, Vector3::down(), hit, 100);
    tw.Frames(5);
    EXPECT_TRUE(std::isfinite(hit.distance));
}

TEST(TerrainSceneTest, ShapesThatAddUpToInfinityStillGiveGroundWithinItsHeight) {
    pltest::TestWorld tw;
    // Two hills of 3e38 overflow the float; the flatten after them would pull inf - inf.
    pl::SceneLoader::LoadText(tw.world, R"({"objects": [{"name": "Terrain", "components": [
        {"type": "Terrain", "fields": {"size": [10, 20, 10], "resolution": 3, "noiseAmplitude": 0,
          "shapes": [{"kind": "hill", "center": [5, 5], "radius": 100, "height": 3e38},
                     {"kind": "hill", "center": [5, 5], "radius": 100, "height": 3e38},
                     {"kind": "flatten", "center": [5, 5], "radius": 100, "falloff": 50, "height": 5}]}}]}]})",
                              "tall.json");
    auto* terrain = tw.world.Find("Terrain")->GetComponent<pl::Terrain>();
    // The nine samples lie at most 7.1 m from the shapes' shared centre, deep inside the radius of
    // 100, so the whole grid goes through the overflow and not just its middle.
    for (int iz = 0; iz < terrain->sampleCount(); ++iz)
        for (int ix = 0; ix < terrain->sampleCount(); ++ix) {
            const float h = terrain->HeightAt(ix, iz);
            // Both comparisons are false for NaN, so this one check catches NaN as well as
            // infinity.
            EXPECT_TRUE(h >= 0 && h <= 20) << ix << ", " << iz << ": " << h;
        }
}

}  // namespace
