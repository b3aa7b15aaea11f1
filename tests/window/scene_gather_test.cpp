// What the window would draw of the fixture scene, worked out without a display: the view agrees
// with the camera's own conversions, shapes come in their colours and places, triggers and bodies
// under a drawn animal are left out, and the sky, fog and culling follow the scene.
#include "platform/window/scene_gather.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/camera.h"
#include "platform/media/media_world.h"
#include "tests/window/window_test_world.h"

namespace {

using pl::ShapeDraw;
using pl::ShapeKind;
using windowtest::WindowWorld;

pl::Vector3 Translation(const pl::Mat4& m) {
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

const ShapeDraw* ShapeAt(const std::vector<ShapeDraw>& list, ShapeKind kind, pl::Vector3 at,
                         float tol = 1e-3f) {
    for (const ShapeDraw& s : list)
        if (s.shape == kind && pl::Vector3::Distance(Translation(s.model), at) < tol) return &s;
    return nullptr;
}

void ExpectColor(const pl::Color& c, const pl::Color& want) {
    EXPECT_NEAR(c.r, want.r, 1e-3f);
    EXPECT_NEAR(c.g, want.g, 1e-3f);
    EXPECT_NEAR(c.b, want.b, 1e-3f);
    EXPECT_NEAR(c.a, want.a, 1e-3f);
}

struct SceneGatherTest : ::testing::Test {
    WindowWorld w;
    pl::SceneFrame Gather() { return pl::SceneGather::Gather(w.world, w.layout, 640.0f / 360.0f); }
    pl::Vector3 Position(const std::string& path) { return w.Object(path).transform().position(); }
};

TEST_F(SceneGatherTest, TheViewLandsPointsWhereTheCameraSaysTheyAre) {
    const pl::SceneFrame f = Gather();
    const pl::Camera& cam = w.Get<pl::Camera>("MainCamera");
    const pl::Mat4 vp = f.view.viewProjection();
    for (const pl::Vector3& p : {Position("World/Beacon"), pl::Vector3{-6, 0.5f, 4}, pl::Vector3{8, 0.2f, 10},
                                 pl::Vector3{3, -1, 20}}) {
        const pl::Vector3 ndc = vp.TransformPoint(p);
        const pl::Vector3 want = cam.WorldToScreenPoint(p);
        EXPECT_NEAR((ndc.x + 1) * 0.5f * 640, want.x, 0.01f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * 360, want.y, 0.01f);
        EXPECT_GT(ndc.z, -1);
        EXPECT_LT(ndc.z, 1);
        const pl::Vector3 pixel = f.view.WorldToPixel(p, 640, 360);
        EXPECT_NEAR(pixel.x, want.x, 0.01f);
        EXPECT_NEAR(pixel.y, want.y, 0.01f);
    }
    // The beacon sits where the camera looks.
    const pl::Vector3 beacon = f.view.WorldToPixel(Position("World/Beacon"), 640, 360);
    EXPECT_NEAR(beacon.x, 320, 1);
    EXPECT_NEAR(beacon.y, 180, 1);
}

TEST_F(SceneGatherTest, ShapesComeInTheirColoursAndPlaces) {
    const pl::SceneFrame f = Gather();
    ASSERT_EQ(f.terrains.size(), 1u);

    const ShapeDraw* beacon = ShapeAt(f.opaque, ShapeKind::Box, Position("World/Beacon"));
    ASSERT_NE(beacon, nullptr);
    ExpectColor(beacon->color, {1, 32.0f / 255, 32.0f / 255, 1});
    EXPECT_NEAR(beacon->model.at(0, 0), 1.5f, 1e-4f);  // its collider's size

    const ShapeDraw* rock = ShapeAt(f.opaque, ShapeKind::Box, Position("World/Rock"));
    ASSERT_NE(rock, nullptr);
    ExpectColor(rock->color, w.layout.Swatch("Wall"));  // by its tag

    const ShapeDraw* pond = ShapeAt(f.transparent, ShapeKind::Quad, {8, 0.2f, 10}, 0.01f);
    ASSERT_NE(pond, nullptr);
    ExpectColor(pond->color, w.layout.Swatch("Water"));
    EXPECT_NEAR(pond->model.at(0, 0), 6, 1e-3f);
    EXPECT_NEAR(pond->model.at(2, 2), 4, 1e-3f);

    // The trigger is invisible; the critter is its body and bones, not its capsule.
    EXPECT_EQ(ShapeAt(f.opaque, ShapeKind::Sphere, Position("World/Trigger"), 0.5f), nullptr);
    EXPECT_EQ(ShapeAt(f.opaque, ShapeKind::Cylinder, Position("World/Critter"), 0.3f), nullptr);
    const pl::Color coat = w.layout.Swatch("critter_coat");
    const pl::Vector3 headAt = Position("World/Critter/Model/Head"),
                      tailAt = Position("World/Critter/Model/Tail");
    const ShapeDraw* head = ShapeAt(f.opaque, ShapeKind::Sphere, headAt);
    ASSERT_NE(head, nullptr);
    ExpectColor(head->color, coat);
    const ShapeDraw* body = ShapeAt(f.opaque, ShapeKind::Sphere, (headAt + tailAt) * 0.5f);
    ASSERT_NE(body, nullptr);
    ExpectColor(body->color, coat);
    EXPECT_GT(body->model.at(2, 2), body->model.at(0, 0));  // long along its head-to-tail line
    // In the model's scale (2): the body is longer than the head is wide, the head wider than an eye.
    EXPECT_GT(body->model.at(2, 2), 2 * head->model.at(0, 0));
    // The eyes: a light pair on the front of the head, one each side, so the facing shows.
    int eyes = 0;
    for (const ShapeDraw& s : f.opaque) {
        const pl::Vector3 at = Translation(s.model);
        if (s.color.r > 0.9f && s.color.g > 0.8f && pl::Vector3::Distance(at, headAt) < 0.5f) {
            ++eyes;
            EXPECT_GT(at.z, headAt.z);  // the critter faces +z
            EXPECT_LT(s.model.at(0, 0), head->model.at(0, 0));
        }
    }
    EXPECT_EQ(eyes, 2);
    // The tail reaches back from where it joins.
    bool tail = false;
    for (const ShapeDraw& s : f.opaque)
        tail = tail || (s.shape == ShapeKind::Cylinder && Translation(s.model).z < tailAt.z - 0.1f);
    EXPECT_TRUE(tail);

    ASSERT_FALSE(f.points.empty());
    for (const pl::PointDraw& p : f.points) {
        EXPECT_EQ(p.color.r, 1);
        EXPECT_EQ(p.color.b, 0);
        EXPECT_LT(pl::Vector3::Distance(p.position, Position("World/Sparks")), 1 + 5 * 0.2f + 1e-3f);
    }
    EXPECT_NEAR(pl::Vector3::Dot(f.sunDirection, w.Object("Sun").transform().forward()), 1, 1e-4f);
}

TEST_F(SceneGatherTest, SkyFogCullingAndTheDefaultView) {
    pl::Camera& cam = w.Get<pl::Camera>("MainCamera");
    pl::SceneFrame f = Gather();
    ExpectColor(f.sky.top, cam.backgroundColor);
    EXPECT_GT(f.sky.horizon.r, f.sky.top.r);  // paler at the horizon

    auto& render = w.world.Service<pl::MediaWorld>().render;
    render.fog = true;
    render.fogColor = {1, 0, 0, 1};
    f = Gather();
    EXPECT_GT(f.sky.horizon.r, 0.6f);

    // A camera that does not see the default layer leaves the beacon out but keeps the ground.
    cam.cullingMask = 1 << 8;
    f = Gather();
    EXPECT_EQ(ShapeAt(f.opaque, ShapeKind::Box, Position("World/Beacon")), nullptr);
    EXPECT_EQ(f.terrains.size(), 1u);

    // Without a main camera the view looks at the focus from behind and above.
    cam.SetEnabled(false);
    f = Gather();
    EXPECT_EQ(f.view.position, (pl::Vector3{0, 3, -7}));
    const pl::Vector3 focus = f.view.WorldToPixel(Position("World/SpawnPoint"), 640, 360);
    EXPECT_NEAR(focus.x, 320, 0.5f);
    EXPECT_NEAR(focus.y, 180, 0.5f);
}

}  // namespace

namespace {

const ShapeDraw* ShadowUnder(const pl::SceneFrame& f, pl::Vector3 at) {
    for (const ShapeDraw& s : f.transparent)
        if (s.shape == ShapeKind::Shadow && std::fabs(Translation(s.model).x - at.x) < 0.01f &&
            std::fabs(Translation(s.model).z - at.z) < 0.01f)
            return &s;
    return nullptr;
}

TEST_F(SceneGatherTest, AnAnimalCastsASoftShadowThatFadesWithHeight) {
    pl::GameObject& critter = w.Object("World/Critter");
    const pl::Vector3 at = Position("World/Critter/Model");
    const pl::SceneFrame grounded = Gather();
    const ShapeDraw* low = ShadowUnder(grounded, at);
    ASSERT_NE(low, nullptr);
    // On the ground under it (the fixture's grass is flat at 0), just above it, dark and see-through.
    const float ground = Translation(low->model).y;
    EXPECT_GT(ground, 0);
    EXPECT_LT(ground, 0.1f);
    EXPECT_GT(low->color.a, 0.3f);
    EXPECT_LT(low->color.r + low->color.g + low->color.b, 0.1f);
    const float lowAlpha = low->color.a, lowSide = low->model.at(0, 0);

    // Lifted 3 m: the same place on the ground, fainter and wider.
    critter.transform().SetPosition(critter.transform().position() + pl::Vector3{0, 3, 0});
    const pl::SceneFrame lifted = Gather();
    const ShapeDraw* high = ShadowUnder(lifted, Position("World/Critter/Model"));
    ASSERT_NE(high, nullptr);
    EXPECT_NEAR(Translation(high->model).y, ground, 0.01f);
    EXPECT_LT(high->color.a, lowAlpha);
    EXPECT_GT(high->model.at(0, 0), lowSide);

    // Far above, none.
    critter.transform().SetPosition(critter.transform().position() + pl::Vector3{0, 40, 0});
    EXPECT_EQ(ShadowUnder(Gather(), Position("World/Critter/Model")), nullptr);
}

}  // namespace
