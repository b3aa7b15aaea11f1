// The weather roll and its steps: rain, storm, fog and clear weather with scripted draws, the flood,
// lightning and the darkened background.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/media/height_fog.h"
#include "platform/media/lightning.h"
#include "platform/media/material.h"
#include "platform/media/particle_system.h"
#include "platform/media/terrain_shader_sync.h"
#include "platform/sky/sky_weather.h"
#include "tests/world/weather_test_world.h"
#include "world/darken_at_night.h"

namespace {

using simtest::WeatherWorld;
using Type = SimWorldState::WeatherType;

// Comes first in the script of each roll, because ChangeWeather draws the delay before it draws
// the weather. A draw of 0.5 means 900 + 0.5 x 1800 = 1800 s, far beyond what these tests run
// after a roll.
constexpr float kDelay = 0.5f;  // a unit draw for the next roll's delay

struct Look {
    pl::SkyAtmosphere atmosphere;
    pl::SkyClouds clouds;
};

// Returns copies, so a look stays as it was read even when the sky changes later.
Look SkyLook(WeatherWorld& w) {
    auto& sky = w.Get<pl::SkyWeather>("Sky");
    return {sky.atmosphere, sky.clouds};
}

bool SphereStorming(WeatherWorld& w) {
    return w.Get<DarkenAtNight>("World/Sphere").isStorming;
}

// What a roll leaves behind, beside its type and sky.
enum Effect : unsigned {
    // Single bits, so that a table row can join several effects with | and the test can ask for
    // each one separately.
    kRain = 1,
    kWind = 2,
    kGroundFog = 4,
    kDark = 8,  // the background sphere storming
    kStrikes = 16,
    kFlood = 32,
};

TEST(WeatherRollTest, EachDrawGivesItsWeather) {
    using A = pl::SkyAtmosphere;
    using C = pl::SkyClouds;
    struct Case {
        const char* what;
        // The list doesn't own its numbers. Their array lives as long as the table it initializes,
        // so a Case must not be copied to somewhere that outlives cases.
        std::initializer_list<float> draws;
        int quality;
        Type type;
        A atmosphere;
        C clouds;
        unsigned effects;
    };
    // After the delay comes the type draw: 0.3 is normal, 0.55 foggy, and 0.7 leads to a rain
    // draw. Against a chance of 0.3, 0.4 misses and gives clear weather, while 0.2 hits and gives
    // a storm. The next draw picks the kind of storm: 0.9 is a full one with two more draws for
    // lightning and flood, and 0.96 brings rain with no further draws.
    const Case cases[] = {
        {"0.3 normal", {kDelay, 0.3f}, 2, Type::normal, A::Clear, C::Scattered, 0},
        {"0.55 foggy", {kDelay, 0.55f}, 2, Type::foggy, A::Fog, C::Overcast, kWind | kGroundFog},
        {"0.55 foggy at quality 0: no ground fog",
         {kDelay, 0.55f},
         0,
         Type::foggy,
         A::Fog,
         C::Overcast,
         kWind},
        {"0.7, then 0.4 against rain chance 0.3: clear",
         {kDelay, 0.7f, 0.4f},
         2,
         Type::clear,
         A::Clear,
         C::Scattered,
         0},
        {"0.7, 0.2: a storm that darkens, strikes and floods",
         {kDelay, 0.7f, 0.2f, 0.9f, 0.6f, 0.7f},
         2,
         Type::storm,
         A::Storm,
         C::Overcast,
         kRain | kDark | kStrikes | kFlood},
        {"a storm without lightning or flood",
         {kDelay, 0.7f, 0.2f, 0.9f, 0.8f, 0.8f},
         2,
         Type::storm,
         A::Storm,
         C::Overcast,
         kRain | kDark},
        {"0.96: a storm of rain only",
         {kDelay, 0.7f, 0.2f, 0.96f},
         2,
         Type::storm,
         A::Clear,
         C::Scattered,
         kRain},
    };
    for (const Case& c : cases) {
        WeatherWorld w;
        SimManager& s = w.sim();
        s.rainChance = 0.3f;
        s.qualityIndex = c.quality;
        w.Draws(c.draws);
        s.ChangeWeather();
        // A draw left over would mean that the roll took another branch than the row describes,
        // even if the weather happened to match.
        EXPECT_EQ(w.world.random().scriptedLeft(), 0u) << c.what;
        // Longer than the 5 s fades and the delayed switching off of the rain object, so the
        // checks see the settled state and not a step on the way.
        w.Advance(6);
        EXPECT_EQ(s.curWeatherType, c.type) << c.what;
        EXPECT_EQ(SkyLook(w).atmosphere, c.atmosphere) << c.what;
        EXPECT_EQ(SkyLook(w).clouds, c.clouds) << c.what;
        const auto has = [&](Effect e) { return (c.effects & e) != 0; };
        EXPECT_EQ(s.isRaining, has(kRain)) << c.what;
        EXPECT_EQ(w.Audio("Weather/RainLoop").isPlaying(), has(kRain)) << c.what;
        EXPECT_EQ(w.Audio("Weather/WindLoop").isPlaying(), has(kWind)) << c.what;
        const auto& fog = w.Get<pl::HeightFog>("Weather/Fog");
        EXPECT_EQ(fog.profile() == "GroundFog", has(kGroundFog)) << c.what;
        EXPECT_EQ(SphereStorming(w), has(kDark)) << c.what;
        EXPECT_EQ(w.Get<pl::Lightning>("Weather/Lightning").automaticStrikes, has(kStrikes)) << c.what;
        EXPECT_EQ(s.isFlooded, has(kFlood)) << c.what;
        // The flood is a raised water object: 0.5 up when flooded and back at 0 otherwise.
        EXPECT_FLOAT_EQ(w.world.Find("World/Lake/Flood")->transform().localPosition().y,
                        has(kFlood) ? 0.5f : 0)
            << c.what;
        // Fog counts as storming too, although it brings no rain and doesn't darken the sphere.
        EXPECT_EQ(s.GetIsStorming(), c.type == Type::storm || c.type == Type::foggy) << c.what;
        // The next roll comes 900 + 0.5 x 1800 s after this one.
        EXPECT_TRUE(s.IsInvoking("ChangeWeather")) << c.what;
    }
}

TEST(WeatherRollTest, ClearAfterAStormEndsItButKeepsTheStormSky) {
    WeatherWorld w;
    SimManager& s = w.sim();
    // High enough for the rain draw of 0.2 to hit, which makes the first roll a full storm with
    // lightning and flood.
    s.rainChance = 0.5f;
    w.Draws({kDelay, 0.7f, 0.2f, 0.9f, 0.6f, 0.7f});
    s.ChangeWeather();
    w.Advance(6);
    // Without a storm that really flooded and brought its clouds, the checks for their absence
    // further down would pass for nothing.
    ASSERT_TRUE(s.isFlooded);
    ASSERT_TRUE(w.Get<pl::ParticleSystem>("Weather/Clouds").isPlaying());

    // A type draw of 0.95 is clear weather straight away, where 0.7 would need a rain draw first.
    w.Draws({kDelay, 0.95f});
    s.ChangeWeather();
    w.Advance(6);
    EXPECT_EQ(s.curWeatherType, Type::clear);
    EXPECT_FALSE(s.isRaining);
    EXPECT_FALSE(w.Audio("Weather/RainLoop").isPlaying());
    // Asks for emission and not for playing, since drops already in the air may outlive the stop.
    EXPECT_FALSE(w.Get<pl::ParticleSystem>("Weather/Rain").isEmitting());
    EXPECT_FALSE(w.Get<pl::ParticleSystem>("Weather/Clouds").isEmitting());
    EXPECT_FALSE(w.Get<pl::Lightning>("Weather/Lightning").automaticStrikes);
    EXPECT_FALSE(SphereStorming(w));
    EXPECT_FALSE(s.isFlooded);
    EXPECT_FLOAT_EQ(w.world.Find("World/Lake/Flood")->transform().localPosition().y, 0);
    // The clear roll doesn't touch the sky. The Clear and Scattered expected of it in the table
    // above are therefore what the world started with, not something that the roll set.
    EXPECT_EQ(SkyLook(w).atmosphere, pl::SkyAtmosphere::Storm);
    EXPECT_EQ(SkyLook(w).clouds, pl::SkyClouds::Overcast);
    // The rain object goes 5 s after the rain stopped.
    EXPECT_FALSE(w.world.Find("Weather/Rain")->activeSelf());
}

TEST(WeatherRollTest, AFoggyRollEndsWithTheGroundFogUp) {
    WeatherWorld w;
    SimManager& s = w.sim();
    // A sandstorm's clearing of the fog runs in the same roll; the ground fog started after it wins.
    w.Draws({kDelay, 0.55f});
    s.ChangeWeather();
    w.Advance(6);
    const auto& fog = w.Get<pl::HeightFog>("Weather/Fog");
    EXPECT_TRUE(fog.enabled());
    // Full on the ground and absent from the sky, which is what sets the ground fog apart from a
    // fog that covers everything.
    EXPECT_FLOAT_EQ(fog.alpha(), 1);
    EXPECT_FLOAT_EQ(fog.skyAlpha(), 0);
    EXPECT_TRUE(fog.presetIsCustom());

    w.Draws({kDelay, 0.3f});
    s.ChangeWeather();
    w.Advance(6);
    EXPECT_FLOAT_EQ(fog.alpha(), 0);
    EXPECT_FALSE(w.Audio("Weather/WindLoop").isPlaying());
}

TEST(WeatherRollTest, TheFirstRollComesAt900Seconds) {
    WeatherWorld w;
    std::vector<std::string> notices;
    w.world.log().SetListener([&](const pl::LogEntry& e) {
        // A roll reports itself as a notice on the weather channel, so counting those shows that
        // it happened without depending on which weather was drawn. Other kinds and channels are
        // left out.
        if (e.kind == pl::LogEntry::Kind::Notice && e.channel == "weather") notices.push_back(e.text);
    });
    // Half-second frames keep the long run cheap. It stops at 899 s, one second before the roll,
    // and the next two seconds step over it.
    w.Advance(899, 0.5f);
    EXPECT_TRUE(notices.empty());
    w.Advance(2, 0.5f);
    EXPECT_EQ(notices.size(), 1u);
}

TEST(WeatherLoopsTest, ALoopThatASoftStopSilencedPlaysAtItsSceneVolumeAgain) {
    WeatherWorld w;
    SimManager& s = w.sim();
    pl::AudioSource& snow = w.Audio("Weather/SnowLoop");
    pl::AudioSource& wind = w.Audio("Weather/WindLoop");
    s.WeatherSnowStorm();
    EXPECT_FLOAT_EQ(snow.volume(), 0.8f);
    // Every roll fades the snow loop out over 5 s and stops it at once: the fade goes on silently.
    w.Draws({kDelay, 0.55f});
    s.ChangeWeather();
    // Twice the length of the fade, so the volume left on the silent loop is near 0 and the next
    // start has something to repair.
    w.Advance(10);
    EXPECT_LT(snow.volume(), 0.02f);
    w.Draws({kDelay, 0.3f});
    s.ChangeWeather();  // ends the fog: the wind loop fades out in 0.3 s
    w.Advance(2);
    EXPECT_FALSE(wind.isPlaying());

    s.WeatherSnowStorm();
    w.Draws({kDelay, 0.55f});
    s.ChangeWeather();
    // A single frame, so the wind must start at its full scene volume of 0.7. It may neither keep
    // the near 0 of the last fade nor climb slowly.
    w.Frames(1);
    EXPECT_TRUE(wind.isPlaying());
    EXPECT_FLOAT_EQ(wind.volume(), 0.7f);
    // The roll's 5 s fade of the snow loop is just one frame old here. Starting the storm again
    // has to cancel it, or the fade would go on and silence the loop within the ten seconds that
    // follow.
    s.WeatherSnowStorm();
    w.Advance(10);
    EXPECT_TRUE(snow.isPlaying());
    EXPECT_FLOAT_EQ(snow.volume(), 0.8f);
}

TEST(WeatherEventsTest, HeatWaveFiresComeAndGoOneByOne) {
    WeatherWorld w;
    SimManager& s = w.sim();
    w.Draws({0.3f});  // below 0.4: brush fires
    s.StartHeatwave();
    EXPECT_TRUE(w.world.Find("Weather/Heatwave")->activeSelf());
    EXPECT_TRUE(w.world.Find("Weather/Fire0")->activeSelf());
    EXPECT_FALSE(w.world.Find("Weather/Fire1")->activeSelf());
    // The first fire lights at once and the second a moment later, within 0.15 s. They go out in
    // the same staggered way, so Fire1 is checked only after another wait.
    w.Advance(0.15f);
    EXPECT_TRUE(w.world.Find("Weather/Fire1")->activeSelf());
    s.EndHeatwave();
    EXPECT_FALSE(w.world.Find("Weather/Heatwave")->activeSelf());
    EXPECT_FALSE(w.world.Find("Weather/Fire0")->activeSelf());
    w.Advance(0.15f);
    EXPECT_FALSE(w.world.Find("Weather/Fire1")->activeSelf());

    w.Draws({0.5f});  // no fires this time
    s.StartHeatwave();
    w.Advance(0.5f);
    EXPECT_FALSE(w.world.Find("Weather/Fire0")->activeSelf());
}

TEST(WeatherEventsTest, ChanceForRainRainsOneTimeInSix) {
    // One in six is about 0.167: a draw of 0.1 lies below it and 0.5 above. Each draw gets its own
    // world, so rain from the first can't be mistaken for the second's.
    for (auto [draw, rains] : {std::pair{0.1f, true}, std::pair{0.5f, false}}) {
        WeatherWorld w;
        w.Draws({draw});
        w.sim().ChanceForRain();
        EXPECT_EQ(w.sim().isRaining, rains) << draw;
    }
}

TEST(WeatherEventsTest, TheRainFollowsTheCamera) {
    WeatherWorld w;
    w.sim().StartRain();
    // The position is updated while frames run, so a short advance is needed before it is read.
    // The expected 5, 30 and 7 come from the scene that WeatherWorld sets up, and change with it.
    w.Advance(0.1f);
    const pl::Vector3 p = w.world.Find("Weather/Rain")->transform().position();
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, 30);
    EXPECT_FLOAT_EQ(p.z, 7);
}

}  // namespace
