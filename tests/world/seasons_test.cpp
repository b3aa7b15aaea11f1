// The season from the calendar, the sun colour blend, the underwater tint and the oxygen panel, and
// the background sphere's day, night and storm colours.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/media/material.h"
#include "platform/sky/sky.h"
#include "platform/sky/sky_ambience.h"
#include "platform/sky/sky_clock.h"
#include "tests/world/weather_test_world.h"
#include "world/darken_at_night.h"

namespace {

using simtest::WeatherWorld;

// The assertion returns from this helper alone: a refused date marks the test as failed, but the
// caller carries on. Since it returns from the function, the helper must stay void.
void SetDate(WeatherWorld& w, int month, int day, int hour = 10, int minute = 0, int second = 0) {
    ASSERT_TRUE(w.Get<pl::SkyClock>("Sky").SetDate({2024, month, day, hour, minute, second}));
}

float MaterialFloat(WeatherWorld& w, const std::string& path, const char* name) {
    return w.Get<pl::Material>(path).GetFloat(name);
}

TEST(SeasonTest, TheDateSetsSnowProgressRainAndFoliage) {
    struct Case {
        const char* what;
        int month, day, zone;
        float leafSnow, progress, rainChance;
    };
    // Progress runs over 62 days, up through September and October and down through February and
    // March: 10 October is (31 + 10) / 62 and 15 February is (62 - 15) / 62. Leaf snow climbs
    // through November at day / 62, so the 15th gives 0.2419, stands at 0.5 on the February and
    // March dates, and has dropped to 30 / 62 on 1 April.
    const Case cases[] = {
        {"15 November", 11, 15, 0, 0.24193548f, 1, 0.3f},
        {"1 April in zone 1", 4, 1, 1, 0.48387095f, 0, 0.9f},
        {"31 March", 3, 31, 0, 0.5f, 0, 0.3f},
        {"10 October", 10, 10, 0, 0, 0.66129035f, 0.3f},
        {"15 February", 2, 15, 0, 0.5f, 47.0f / 62, 0.3f},
        {"20 June in zone 2", 6, 20, 2, 0, 0, 0.4f},
        {"20 June in zone 3", 6, 20, 3, 0, 0, 0.5f},
        {"20 June in zone 5 keeps the chance", 6, 20, 5, 0, 0, 0.123f},
    };
    for (const Case& c : cases) {
        WeatherWorld w;
        SimManager& s = w.sim();
        SetDate(w, c.month, c.day);
        s.curZoneIndex = c.zone;
        // A value that no zone in the table assigns, so the zone 5 row can tell an untouched
        // chance from one that was set.
        s.rainChance = 0.123f;
        s.UpdateSeason();
        EXPECT_FLOAT_EQ(MaterialFloat(w, "World/Leaves", "_Snow_Amount"), c.leafSnow) << c.what;
        // The ground takes 0.8 of the snow on the leaves: 0.5 on 31 March becomes 0.4.
        for (const char* m : {"Dirt", "Grass", "Rock", "Snow"})
            EXPECT_FLOAT_EQ(MaterialFloat(w, std::string("World/TerrainMats/") + m, "_SnowAmount"),
                            0.8f * c.leafSnow)
                << c.what << " " << m;
        EXPECT_EQ(MaterialFloat(w, "World/TerrainMats/Sand", "_SnowAmount"), 0)
            << c.what << ": only four get snow";
        EXPECT_FLOAT_EQ(s.curSeasonProgress, c.progress) << c.what;
        EXPECT_FLOAT_EQ(s.rainChance, c.rainChance) << c.what;
        // Summer green to winter red by the progress.
        const pl::Color foliage = w.Get<pl::Material>("World/Foliage").color();
        EXPECT_FLOAT_EQ(foliage.r, c.progress) << c.what;
        EXPECT_FLOAT_EQ(foliage.g, 1 - c.progress) << c.what;
    }
}

TEST(SeasonTest, EachInGameHourAppliesTheSeason) {
    WeatherWorld w;
    // Ten in-game seconds before eleven. At 24 a second the hour turns after about 0.42 s, well
    // inside the second that follows, and the test makes no call to UpdateSeason itself.
    SetDate(w, 11, 15, 10, 59, 50);
    w.Advance(1);  // 24 in-game seconds a game second
    EXPECT_FLOAT_EQ(w.sim().rainChance, 0.3f);
    EXPECT_FLOAT_EQ(w.sim().curSeasonProgress, 1);
}

TEST(SunColorTest, ABlendStepGoesATenthOfTheWay) {
    pl::Gradient black = pl::Gradient::Solid(pl::Color::black());
    const pl::Gradient white = pl::Gradient::Solid(pl::Color::white());
    // Gradients of fewer than three keys are read at 0, 0.5 and 1.
    const pl::Gradient step = SimSeasons::FetchNewGradient(black, white);
    // Stops the test here if the count is wrong, because the loop below indexes three keys.
    ASSERT_EQ(step.colorKeys.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(step.colorKeys[k].color.r, 0.1f);
        EXPECT_FLOAT_EQ(step.colorKeys[k].time, 0.5f * float(k));
    }
    // Each step covers a tenth of what is left, not of the whole way, so after 30 steps the value
    // is 1 - 0.9^30 = 0.9576 and white is approached but not reached.
    for (int i = 0; i < SimSeasons::kSunBlendSteps; ++i) black = SimSeasons::FetchNewGradient(black, white);
    EXPECT_FLOAT_EQ(black.colorKeys[2].color.g, 0.9576088f);
}

TEST(SunColorTest, DivingAndSurfacingPutsTheStartGradientsBackAfterABlend) {
    WeatherWorld w;
    SimManager& s = w.sim();
    auto& sky = w.Get<pl::Sky>("Sky");
    // A copy, taken before the dive overwrites the sky's own gradients; a reference would compare
    // the sky with itself at the end.
    const pl::SkyColorSet start = sky.day;
    const int refreshes = sky.fogRefreshCount();
    s.SetUnderwaterFog();
    EXPECT_EQ(sky.day.skyColor, s.underwaterFogGradient);
    EXPECT_EQ(sky.night.fogColor, s.underwaterFogGradient);
    EXPECT_EQ(sky.night.ambientColor, s.underwaterAmbientLightGradient);
    EXPECT_GT(sky.fogRefreshCount(), refreshes);
    // The zone's sun colour (blue) blends in 30 steps 0.2 s apart while under water.
    s.SetCurrentMapZone(1);
    // The blend needs 30 x 0.2 = 6 s, and the seventh is margin. It works on the light colour,
    // which the underwater tint leaves alone, so it can run to its end during the dive.
    w.Advance(7);
    EXPECT_FLOAT_EQ(sky.day.lightColor.colorKeys[1].color.b, 0.9576088f);
    // Puts back the sky, cloud, fog and ambient gradients from before the dive. The light colour
    // is not compared with the start, because the blend has rightly moved it on.
    s.SetNormalFog();
    EXPECT_EQ(sky.day.skyColor, start.skyColor);
    EXPECT_EQ(sky.day.cloudColor, start.cloudColor);
    EXPECT_EQ(sky.day.fogColor, start.fogColor);
    EXPECT_EQ(sky.day.ambientColor, start.ambientColor);
    EXPECT_EQ(sky.night.skyColor, s.nightSkyColor);
    const auto& shots = w.Audio("UI").oneShots();
    // One sound for each crossing of the surface; the assertion also guards the two indexed reads
    // below.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "water_enter");
    EXPECT_EQ(shots[1].clip, "water_exit");
}

TEST(OxygenTest, SurfacingRefillsHidesThePanelAndHealsThreeSecondsLater) {
    WeatherWorld w;
    SimManager& s = w.sim();
    s.maxHealth = 100;
    s.curHealth = 50;  // below full, so the regeneration stays on once it starts
    s.UpdateHealthSliders();
    s.SetAnimalUnderwater(true);
    EXPECT_TRUE(s.loseOxygen);
    EXPECT_TRUE(w.world.Find("UI/Oxygen")->activeSelf());
    w.Advance(2);
    EXPECT_LT(s.oxygenAmount, 1);
    s.SetAnimalUnderwater(false);
    EXPECT_FALSE(s.loseOxygen);
    // The refill is immediate, with no time passing after the call, while the healing waits: 2.9 s
    // is just short of its delay and 3.1 s just past it.
    EXPECT_EQ(s.oxygenAmount, 1);
    EXPECT_FALSE(w.world.Find("UI/Oxygen")->activeSelf());
    w.Advance(2.9f);
    EXPECT_FALSE(s.gainHealth);
    w.Advance(0.2f);
    EXPECT_TRUE(s.gainHealth);
}

// The day starts after 6.0 and is over at 18.0, with both limits counted as night, so a clock
// standing exactly at six still darkens the sphere.
TEST(BackgroundSphereTest, NightUpToSixDayJustAfterAndStormsTenTimesFaster) {
    EXPECT_FALSE(DarkenAtNight::IsDayHour(6.0f));
    EXPECT_TRUE(DarkenAtNight::IsDayHour(6.01f));
    EXPECT_FALSE(DarkenAtNight::IsDayHour(18.0f));

    struct Case {
        const char* what;
        int hour, minute, second;
        bool storm;
        float after;  // red after one frame from grey 0.5
    };
    // Each frame moves the colour a fixed share of the distance to a target: 0 at night, 1 by day,
    // 0.2 in a storm. From 0.5 that gives 0.4995, 0.5005 and 0.5 - 0.3 x 0.01 = 0.497. The storm
    // row is at noon, so the storm takes precedence over the day.
    const Case cases[] = {
        {"06:00:00 is night", 6, 0, 0, false, 0.5f - 0.5f * 0.001f},
        {"06:00:40 is day", 6, 0, 40, false, 0.5f + 0.5f * 0.001f},
        {"a storm pulls at 0.01", 12, 0, 0, true, 0.5f - 0.3f * 0.01f},
    };
    for (const Case& c : cases) {
        WeatherWorld w;
        auto& mat = w.Get<pl::Material>("World/Sphere");
        auto& sphere = w.Get<DarkenAtNight>("World/Sphere");
        SetDate(w, 6, 20, c.hour, c.minute, c.second);
        w.world.time().timeScale = 0;  // the clock holds its hour; the colour still drifts each frame
        sphere.SetStorming(c.storm);
        // Set last before the frame, so that exactly one step from 0.5 is measured.
        mat.SetColor(pl::Color(0.5f, 0.5f, 0.5f));
        w.Frames(1);
        EXPECT_FLOAT_EQ(mat.color().r, c.after) << c.what;
    }
}

}  // namespace
