// The scene effects: water, textures, particles and sounds that designers put on objects, each
// driven by its own fields, and the loading screen.
#include <gtest/gtest.h>

#include "core/game_types.h"
#include "platform/media/material.h"
#include "platform/media/particle_system.h"
#include "platform/media/renderer.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_catalog.h"
#include "platform/ui/panel.h"
#include "tests/support/test_world.h"
#include "world/asynch_load_level_handler.h"
#include "world/effects/camera_water_distortion.h"
#include "world/effects/fake_waves.h"
#include "world/effects/particle_disable_when_not_playing.h"
#include "world/effects/particle_emit_by_speed.h"
#include "world/effects/randomize_weather_effects.h"
#include "world/effects/self_destruct.h"
#include "world/effects/texture_animator_custom.h"

namespace {

// Each test gets its own fixture and so its own world, which keeps objects and scripted draws from
// leaking between tests. The game types are registered before a test body adds its first
// component. References from Object belong to the world and last no longer than the object does.
class SceneEffectsTest : public ::testing::Test {
protected:
    pltest::TestWorld tw;
    void SetUp() override { RegisterGameTypes(tw.world.types()); }
    pl::GameObject& Object(const char* name) { return tw.world.CreateObject(name); }
};

TEST_F(SceneEffectsTest, TheLakesReflectionFadesWithThePlayersHeightWhileReflectionsAreOn) {
    pl::GameObject& lake = Object("Lake");
    auto& water = lake.AddComponent<pl::Material>();
    auto& waves = lake.AddComponent<FakeWaves>();
    pl::Transform& player = Object("Player").transform();
    waves.waterMaterial = &water;
    waves.playerTransform = &player;
    // Differs from the 0.45 that the fade gives at low heights, so a write made while reflections
    // are off would show. The foam is written in the same frame, which proves that the component
    // did run.
    water.SetFloat("_ReflectionIntensity", 0.2f);  // as the settings left it
    tw.Frames(1);
    EXPECT_FLOAT_EQ(water.GetFloat("_ReflectionIntensity"), 0.2f) << "reflections off: untouched";
    EXPECT_FLOAT_EQ(water.GetFloat("_FoamIntensity"), waves.shoreIntensityValue);
    // The intensity is 0.45 x (1 - height / 40), held between 0 and 0.45. Height 10 gives 0.45 x
    // 0.75 = 0.3375, 40 and above give 0, and below the water it stays at 0.45.
    struct Case {
        float height, want;
    } cases[] = {{10, 0.3375f}, {50, 0}, {40, 0}, {-20, 0.45f}};
    waves.SetReflection(true);
    for (const Case& c : cases) {
        player.SetPosition({0, c.height, 0});
        tw.Frames(1);
        EXPECT_FLOAT_EQ(water.GetFloat("_ReflectionIntensity"), c.want) << "height " << c.height;
    }
}

TEST_F(SceneEffectsTest, TheShoreFoamSwingsBetweenItsValueAndAHalfEveryTwoSeconds) {
    pl::GameObject& lake = Object("Lake");
    auto& water = lake.AddComponent<pl::Material>();
    auto& waves = lake.AddComponent<FakeWaves>();
    // No player is set here: with reflections left off, the foam has to work without one.
    waves.waterMaterial = &water;
    // Half of a full swing: the foam falls from 1 to 0.5 in two seconds and takes two more to
    // climb back.
    tw.Advance(2);
    EXPECT_NEAR(water.GetFloat("_FoamIntensity"), 0.5f, 0.01f);
    tw.Advance(2);
    EXPECT_NEAR(water.GetFloat("_FoamIntensity"), 1, 0.01f) << "and back";
}

TEST_F(SceneEffectsTest, ATextureScrollsBySpeedTimesTheGameTime) {
    pl::GameObject& go = Object("River");
    auto& mat = go.AddComponent<pl::Material>();
    // The animator is handed no material, so it has to reach this one through the renderer on its
    // own object.
    go.AddComponent<pl::Renderer>().SetMaterial(&mat);
    auto& scroll = go.AddComponent<TextureAnimatorCustom>();
    // Only y is set; x keeps its default, which the 5 after ten seconds shows to be 0.5 a second.
    // The y offset is 0.2 x 10 = 2, so offsets grow past 1 and are not wrapped.
    scroll.yScrollSpeed = 0.2f;
    tw.Advance(10, 0.02f);
    EXPECT_NEAR(mat.mainTextureOffset().x, 5, 1e-3f);
    EXPECT_NEAR(mat.mainTextureOffset().y, 2, 1e-3f);
}

TEST_F(SceneEffectsTest, TheWakeEmitsBySpeedUpToSixMetresASecondAndNothingOnceReset) {
    pl::GameObject& boat = Object("Swimmer");
    auto& body = boat.AddComponent<pl::Rigidbody>();
    // Without this the body would fall, and the fall would add to the speed that the test sets.
    body.useGravity = false;
    auto& wake = Object("Wake").AddComponent<pl::ParticleSystem>();
    // The rate set on the particle system is the full rate, reached at 6 m/s. A speed of 3 gives
    // 12 x 3 / 6 = 6, and 9 is capped at 12.
    wake.emissionRate = 12;
    auto& bySpeed = Object("WakeDriver").AddComponent<ParticleEmitBySpeed>();
    bySpeed.myParticleSystem = &wake;
    bySpeed.targetRigidbody = &body;
    tw.Frames(1);
    struct Case {
        float speed, want;
    } cases[] = {{3, 6}, {6, 12}, {9, 12}, {0, 0}};
    for (const Case& c : cases) {
        body.SetVelocity({c.speed, 0, 0});
        tw.Frames(1, 0.02f);
        EXPECT_NEAR(wake.emissionRate, c.want, 0.05f) << "speed " << c.speed;
    }
    bySpeed.InitializeParticles();
    EXPECT_EQ(wake.emissionRate, 0);
}

TEST_F(SceneEffectsTest, ASelfDestructingObjectIsGoneTwentySecondsAfterItStartsEvenWhenSwitchedOff) {
    pl::GameObject& go = Object("Smoke");
    go.AddComponent<SelfDestruct>();
    // The twenty seconds count from the object's start, so it needs a frame to start before it is
    // switched off. After that the countdown must go on although the object is inactive.
    tw.Frames(1);
    go.SetActive(false);
    tw.Advance(19.9f);
    EXPECT_NE(tw.world.Find("Smoke"), nullptr);
    tw.Advance(0.2f);
    // Looked up by name, because go refers to an object that should be destroyed by now and must
    // not be used any more.
    EXPECT_EQ(tw.world.Find("Smoke"), nullptr);
}

TEST_F(SceneEffectsTest, TheUnderwaterSplashClearsByTwoHundredthsAFrameAndSwitchesOffOnTheThirtySecond) {
    pl::GameObject& cam = Object("Distortion");
    auto& mat = cam.AddComponent<pl::Material>();
    auto& renderer = cam.AddComponent<pl::Renderer>();
    // Off beforehand, so that the check after SplashCamera proves that the call switched it on.
    renderer.SetEnabled(false);
    auto& splash = cam.AddComponent<CameraWaterDistortion>();
    splash.myRenderer = &renderer;
    splash.myDistortionMat = &mat;
    splash.splashOffset = {0.1f, 0};
    tw.Frames(1);
    splash.SplashCamera();
    EXPECT_TRUE(renderer.enabled());
    EXPECT_FLOAT_EQ(mat.GetFloat("_Intensity"), 0.6f);
    // Thirty steps of 0.02 would take 0.6 exactly to 0, but rounding leaves a tiny positive rest.
    // That rest costs one more subtracting frame, and the frame after it finds nothing left and
    // switches the renderer off.
    tw.Frames(30);
    EXPECT_GT(splash.splashIntensity, 0) << "binary32 leaves about 3e-8 after thirty steps";
    EXPECT_LT(splash.splashIntensity, 1e-6f);
    // The normal map is shifted by the negated splash offset in x and, in this set-up, by the
    // negated intensity in y, so it slides as the splash clears.
    EXPECT_EQ(mat.GetTextureOffset("_Normal"), (pl::Vector2{-0.1f, -splash.splashIntensity}));
    tw.Frames(1);
    EXPECT_TRUE(renderer.enabled()) << "the 31st frame still subtracts";
    tw.Frames(1);
    EXPECT_FALSE(renderer.enabled()) << "off on the 32nd";
    EXPECT_FALSE(splash.isSplashing);
    EXPECT_EQ(splash.splashIntensity, 0);
    EXPECT_EQ(mat.GetFloat("_Intensity"), 0);
}

TEST_F(SceneEffectsTest, TheRainChangesFirstAfterFiveSecondsThenEveryFifteen) {
    pl::GameObject& rain = Object("Rain");
    auto& particles = rain.AddComponent<pl::ParticleSystem>();
    particles.emissionRate = 800;
    auto& randomize = rain.AddComponent<RandomizeWeatherEffects>();
    randomize.myParticles = &particles;
    randomize.myTransform = &rain.transform();
    // A yaw other than 0, to show that a change of tilt leaves the other axis as the scene had it.
    rain.transform().SetLocalEulerAngles({0, 30, 0});
    // Each change takes two draws, first for the rate and then for the tilt. Draws of 0.5 and 1.0
    // give 1 x 800 and 40 degrees; 0.0 and 0.0 give 0.5 x 800 = 400 and no tilt.
    tw.world.random().Script({0.5f, 1.0f, 0.0f, 0.0f});
    tw.Advance(4.9f);
    EXPECT_EQ(particles.emissionRate, 800);
    tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(particles.emissionRate, 800) << "a draw of 0.5: 1 x the scene rate";
    EXPECT_NEAR(rain.transform().localEulerAngles().x, 40, 1e-3f);
    EXPECT_NEAR(rain.transform().localEulerAngles().y, 30, 1e-3f) << "yaw kept";
    // Brings the clock to 19.9 s, just short of the second change at 5 + 15 = 20 s; the next 0.2 s
    // cross it.
    tw.Advance(14.8f);
    EXPECT_FLOAT_EQ(particles.emissionRate, 800);
    tw.Advance(0.2f);
    EXPECT_FLOAT_EQ(particles.emissionRate, 400) << "from the scene rate, not the last one";
    EXPECT_NEAR(rain.transform().localEulerAngles().x, 0, 1e-3f);
}

TEST_F(SceneEffectsTest, AFinishedEffectSwitchesItsObjectOffWithinASecond) {
    pl::GameObject& go = Object("Burst");
    auto& ps = go.AddComponent<pl::ParticleSystem>();
    // A looping system would not come to an end. With 0.5 s of emission and 0.5 s of life, the
    // last particle is gone after a second at the latest.
    ps.loop = false;
    ps.duration = 0.5f;
    ps.startLifetime = 0.5f;
    ps.burstCount = 5;
    go.AddComponent<ParticleDisableWhenNotPlaying>();
    tw.Advance(0.9f);
    EXPECT_TRUE(go.activeSelf());
    // At 2.1 s the effect has been over for at least a second, which leaves room for the periodic
    // look to notice it.
    tw.Advance(1.2f);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(go.activeSelf());
    // The look began when the object was made: switched on again, nothing switches it off.
    go.SetActive(true);
    tw.Advance(3);
    EXPECT_TRUE(go.activeSelf());
}

TEST_F(SceneEffectsTest, TheLoadingScreenBringsInTheSceneItNamesInItsPlace) {
    const std::string fixture = std::string(PACKLIFE_FIXTURES_DIR) + "/sim_start.json";
    auto& scenes = tw.world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/loading.json");
    // Index 1 is the one that the loading panel names in its own scene file, so the fixture has to
    // be registered there before scene 0 is loaded.
    scenes.SetScene(1, fixture);
    scenes.Load(0);
    pl::GameObject* panel = tw.world.Find("LoadingUI/LoadingPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<AsynchLoadLevelHandler>()->levelToLoadIndex, 1);
    // One frame is enough for the handler to load and swap the scene. The old objects go with it,
    // so panel must not be used after this.
    tw.Frames(1);
    EXPECT_EQ(tw.world.Find("LoadingUI"), nullptr) << "the loaded scene took its place";
    EXPECT_TRUE(scenes.lastError().empty()) << scenes.lastError();
    EXPECT_NE(tw.world.Find("Game"), nullptr);
}

}  // namespace
