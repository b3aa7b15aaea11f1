// The sky's colours by time of day, its refreshes into the render settings and the sun, the weather
// settings' fades and the day and night ambience volumes.
#include "platform/sky/sky.h"

#include <gtest/gtest.h>

#include "platform/media/audio_source.h"
#include "platform/media/light.h"
#include "platform/media/media_world.h"
#include "platform/sky/sky_ambience.h"
#include "tests/support/test_world.h"

namespace {

using pl::Color;
using pl::Gradient;

// Compares red, green and blue only, not alpha; what names the colour in a failure message.
void ExpectColor(const Color& got, const Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
}

TEST(SkyGradientTest, EvaluatesBetweenKeysInAnyOrderAndHoldsPastTheEnds) {
    Gradient g;
    // The later key stands first, so Evaluate cannot rely on list order. 0.5 lies midway between
    // 0.25 and 0.75 and mixes half of each colour.
    g.colorKeys = {{Color(0, 0, 1), 0.75f}, {Color(1, 0, 0), 0.25f}};
    g.alphaKeys = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    ExpectColor(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f), "between");
    ExpectColor(g.Evaluate(0.0f), Color(1, 0, 0), "before the first key");
    ExpectColor(g.Evaluate(2.0f), Color(0, 0, 1), "past the end");
    // Alpha follows its own keys: at 0.25 the colour is still the pure red of its key while alpha
    // is a quarter of the way up.
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.25f, 1e-6f);
    ExpectColor(Gradient{}.Evaluate(0.3f), Color::white(), "default");
    Gradient empty;
    empty.colorKeys.clear();
    empty.alphaKeys.clear();
    EXPECT_EQ(empty.Evaluate(0.5f), Color::white());
}

// Clock, weather and sky share one object; the sun is a light on another, reached through the
// sky's sun reference. Tests set a date, run a frame or call a refresh, then read render() and the
// light.
struct SkyTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::SkyClock* clock = nullptr;
    pl::SkyWeather* weather = nullptr;
    pl::Sky* sky = nullptr;
    pl::Light* sun = nullptr;
    const Color dayFog{0.8f, 0.9f, 1.0f}, nightFog{0.05f, 0.05f, 0.2f};
    const Color dayAmbient{0.6f, 0.6f, 0.5f}, nightAmbient{0.1f, 0.1f, 0.2f};

    void SetUp() override {
        sun = &tw.world.CreateObject("Sun").AddComponent<pl::Light>();
        auto& go = tw.world.CreateObject("Sky");
        clock = &go.AddComponent<pl::SkyClock>();
        weather = &go.AddComponent<pl::SkyWeather>();
        // Set before the first frame, so the weather starts in Clear without a fade and the noon
        // ambient can be expected undimmed.
        weather->atmosphere = pl::SkyAtmosphere::Clear;
        sky = &go.AddComponent<pl::Sky>();
        sky->sun = pl::Ref<pl::Light>(sun);
        sky->day.fogColor = Gradient::Solid(dayFog);
        sky->night.fogColor = Gradient::Solid(nightFog);
        sky->day.ambientColor = Gradient::Solid(dayAmbient);
        sky->night.ambientColor = Gradient::Solid(nightAmbient);
        sky->day.lightIntensity = 1.2f;
        sky->night.lightIntensity = 0.2f;
        // The day's sky colour changes over the day: blue in the morning, orange in the evening.
        sky->day.skyColor.colorKeys = {{Color(0, 0, 1), 0.25f}, {Color(1, 0.5f, 0), 0.75f}};
        // Noon is 0.5 of the day, midway between the sky colour's keys at 0.25 and 0.75.
        // SetDateText keeps working once the clock is disabled, which the tests depend on.
        ASSERT_TRUE(clock->SetDateText("06/21/2024 12:00:00"));
        clock->SetEnabled(false);  // the tests set the time of day themselves
    }
    pl::RenderSettings& render() { return tw.world.Service<pl::MediaWorld>().render; }
};

TEST_F(SkyTest, ColoursFollowTheTimeOfDayAndReachTheRenderSettings) {
    tw.Frames(1);  // the sky refreshes when it starts
    ExpectColor(render().fogColor, dayFog, "noon fog");
    ExpectColor(render().ambientLight, dayAmbient, "noon ambient");
    ExpectColor(sky->lighting().skyColor, Color(0.5f, 0.25f, 0.5f), "noon sky, halfway between its keys");
    EXPECT_NEAR(sun->intensity, 1.2f, 1e-4f);

    ASSERT_TRUE(clock->SetDateText("06/21/2024 00:00:00"));
    sky->RefreshAll();
    ExpectColor(render().fogColor, nightFog, "midnight fog");
    ExpectColor(render().ambientLight, nightAmbient, "midnight ambient");
    EXPECT_NEAR(sun->intensity, 0.2f, 1e-4f);

    // At sunrise the twilight is half way.
    ASSERT_TRUE(clock->SetDateText("06/21/2024 06:00:00"));
    sky->RefreshFog();
    // Night and day weigh the same at 06:00, which gives (0.425, 0.475, 0.6).
    ExpectColor(render().fogColor, Color::Lerp(nightFog, dayFog, 0.5f), "sunrise fog");
}

TEST_F(SkyTest, RefreshesAreCountedAndRunAtTheLightUpdateInterval) {
    sky->lightUpdateInterval = 4;
    tw.Frames(1);
    EXPECT_EQ(sky->fogRefreshCount(), 1);
    EXPECT_EQ(sky->ambientRefreshCount(), 1);
    // The first frame did the first refresh; 3.5 s is short of the 4 s interval, and the next
    // second passes it at 4.5 s.
    tw.Advance(3.5f);
    EXPECT_EQ(sky->fogRefreshCount(), 1);
    tw.Advance(1.0f);
    EXPECT_EQ(sky->fogRefreshCount(), 2);
    EXPECT_EQ(sky->celestialRefreshCount(), 2);

    sky->lightUpdateInterval = 0;  // every frame, as during the pack's sleep
    tw.Frames(10);
    // Ten frames add ten refreshes to the two before; the explicit RefreshAmbient below adds one
    // more, hence 13.
    EXPECT_EQ(sky->fogRefreshCount(), 12);

    // The underwater tint swaps gradients and asks for the refresh itself.
    const Color tint{0.1f, 0.3f, 0.35f};
    // Day and night both get the tint, so their blend is the tint at any hour.
    sky->day.fogColor = sky->night.fogColor = Gradient::Solid(tint);
    sky->day.ambientColor = sky->night.ambientColor = Gradient::Solid(tint);
    sky->RefreshAmbient();
    sky->RefreshFog();
    EXPECT_EQ(sky->ambientRefreshCount(), 13);
    ExpectColor(render().fogColor, tint, "underwater fog");
    ExpectColor(render().ambientLight, tint, "underwater ambient");
}

TEST_F(SkyTest, WeatherFadesFromWhereItIsToItsTargetsOverTheFadeTime) {
    tw.Frames(1);
    // The tables are indexed in enum order: 0 is Clear, 1 Storm and 3 Fog; in cloudLevels 4 is
    // Overcast and 2 the level in effect at the start. Reordering either table breaks these
    // checks.
    const float clear = weather->atmospheres[0].brightness;
    const float storm = weather->atmospheres[1].brightness;
    const float fogAt = weather->atmospheres[3].fogDensity;
    EXPECT_FLOAT_EQ(weather->values().brightness, clear);

    weather->fadeTime = 10;
    weather->atmosphere = pl::SkyAtmosphere::Storm;  // set as the weather roll sets it
    weather->clouds = pl::SkyClouds::Overcast;
    tw.Advance(5.0f);
    EXPECT_TRUE(weather->fading());
    EXPECT_NEAR(weather->values().brightness, (clear + storm) / 2, 0.01f);
    EXPECT_NEAR(weather->values().cloudCoverage,
                (weather->cloudLevels[2].coverage + weather->cloudLevels[4].coverage) / 2, 0.01f);

    // A change half way fades on from the values in effect.
    const float from = weather->values().brightness;
    weather->SetAtmosphere(pl::SkyAtmosphere::Fog);
    EXPECT_NEAR(weather->values().brightness, from, 1e-6f);
    // Half a second more than a full fade counted from the change, so brightness and clouds have
    // both reached their targets.
    tw.Advance(10.5f);
    EXPECT_FALSE(weather->fading());
    EXPECT_FLOAT_EQ(weather->values().brightness, weather->atmospheres[3].brightness);
    EXPECT_FLOAT_EQ(weather->values().cloudCoverage, weather->cloudLevels[4].coverage);

    // The sky reads the faded values at its refresh.
    sky->RefreshAll();
    EXPECT_FLOAT_EQ(render().fogDensity, fogAt);
    ExpectColor(render().ambientLight, dayAmbient * weather->atmospheres[3].brightness, "dimmed ambient");

    weather->fadeTime = 0;
    // With no fade time the change applies inside the call, without a frame.
    weather->SetAtmosphere(pl::SkyAtmosphere::Clear);
    EXPECT_FLOAT_EQ(weather->values().brightness, clear);
}

TEST_F(SkyTest, DayAndNightAmbienceShareTheVolumeByTimeOfDay) {
    auto& dayGo = tw.world.CreateObject("DayAmbience");
    auto* daySource = &dayGo.AddComponent<pl::AudioSource>();
    auto* day = &dayGo.AddComponent<pl::SkyAmbience>();
    // This object has no audio source, so the night's share is read through currentVolume alone.
    auto* night = &tw.world.CreateObject("NightAmbience").AddComponent<pl::SkyAmbience>();
    night->night = true;
    day->volume = night->volume = 0.4f;  // above water

    struct Case {
        const char* time;
        float day, night;
    };
    // The two shares add up to 0.4 at each time. A quarter hour past sunset the day keeps a
    // quarter: 0.4 * 0.25 = 0.1, and the night has 0.4 * 0.75 = 0.3.
    const Case cases[] = {
        {"12:00:00", 0.4f, 0}, {"00:00:00", 0, 0.4f}, {"06:00:00", 0.2f, 0.2f}, {"18:15:00", 0.1f, 0.3f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(clock->SetDateText(std::string("06/21/2024 ") + c.time));
        tw.Frames(1);
        EXPECT_NEAR(day->currentVolume(), c.day, 1e-3f) << c.time;
        EXPECT_NEAR(night->currentVolume(), c.night, 1e-3f) << c.time;
        EXPECT_NEAR(daySource->volume(), c.day, 1e-3f) << c.time;
    }
    // Changed on a running ambience; the next frame passes it on to the source, in full because it
    // is noon.
    day->volume = 0.1f;  // under water
    ASSERT_TRUE(clock->SetDateText("06/21/2024 12:00:00"));
    tw.Frames(1);
    EXPECT_NEAR(daySource->volume(), 0.1f, 1e-3f);
}

}  // namespace
