// Puddles in single precision, the shelter's muffling and the snow storm's cold.
#include <gtest/gtest.h>

#include "core/save/save_key.h"
#include "platform/core/game_object.h"
#include "platform/media/material.h"
#include "platform/media/particle_system.h"
#include "platform/media/terrain_shader_sync.h"
#include "tests/world/weather_test_world.h"

namespace {

using simtest::WeatherWorld;

// Has to match the interval at which the sim repeats its puddle update, because RunTicks turns a
// count of updates into a time with it.
constexpr float kTick = 0.5f;
constexpr float kFrame = 0.05f;  // ten frames a puddle update

// Runs until `ticks` more puddle updates have happened since the rain call at `start`.
void RunTicks(WeatherWorld& w, double start, int ticks) {
    // The extra half tick puts the deadline midway between two updates, so rounding in the summed
    // frame times can't add or lose one: 100 ticks run to 50.25 s, after the update at 50 s and
    // before the one at 50.5 s. The deadline counts from start, not from now, so a second call
    // with the same start only runs the difference.
    const double until = start + ticks * double(kTick) + kTick / 2;
    while (w.world.time().timeAsDouble() < until) w.Frames(1, kFrame);
}

// The puddle amount travels in the y component of the vector; x holds 3 in the values compared
// further down.
float PuddleParam(WeatherWorld& w, const char* material) {
    return w.Get<pl::Material>(std::string("World/TerrainMats/") + material).GetVector("_PuddleParams").y;
}

TEST(PuddlesTest, FullAfter101UpdatesOfRainDryAfter1001Without) {
    WeatherWorld w;
    SimManager& s = w.sim();
    const double start = w.world.time().timeAsDouble();
    s.StartRain();
    RunTicks(w, start, 100);
    EXPECT_LT(s.puddleAmount, 1);  // 100 steps of 0.01 fall short of 1 in single precision
    RunTicks(w, start, 101);       // 50.5 s
    EXPECT_EQ(s.puddleAmount, 1);
    EXPECT_EQ(PuddleParam(w, "Sand"), 1);
    EXPECT_EQ(w.Get<pl::Material>("World/TerrainMats/Dirt").GetVector("_RainIntensityScale"),
              pl::Vector4(1, 150, 0, 0));

    s.StopRain();
    // Drying is counted from the nominal time of the 101st update. The clock itself already stands
    // about a quarter of a second past it, which would shift the half tick margin in RunTicks.
    const double dryStart = start + 101 * double(kTick);
    RunTicks(w, dryStart, 1000);
    // Drying takes about 0.001 an update, a tenth of the speed of the rise, and rounding leaves a
    // small rest after 1000 steps. The repeating update must therefore still be running here, and
    // it is cancelled once the amount reaches 0.
    EXPECT_GT(s.puddleAmount, 0);
    EXPECT_TRUE(s.IsInvoking("HandlePuddles"));
    RunTicks(w, dryStart, 1001);
    EXPECT_EQ(s.puddleAmount, 0);
    EXPECT_FALSE(s.IsInvoking("HandlePuddles"));
    EXPECT_EQ(w.Get<pl::Material>("World/TerrainMats/Dirt").GetVector("_RainIntensityScale"),
              pl::Vector4(0, 150, 0, 0));
    EXPECT_EQ(PuddleParam(w, "Grass"), 0);
}

TEST(PuddlesTest, AStormWhileDryingStartsOverWithOneUpdate) {
    WeatherWorld w;
    SimManager& s = w.sim();
    double start = w.world.time().timeAsDouble();
    s.StartRain();
    RunTicks(w, start, 30);
    s.StopRain();
    // The same start is used, so this adds ten updates of drying to the thirty of rain: about 0.3
    // less 0.01. The puddles must still be there for the next rain to find a drying update in
    // progress.
    RunTicks(w, start, 40);
    ASSERT_GT(s.puddleAmount, 0.2f);
    // Taken afresh because the new rain starts its own series of updates; ten of them at 0.01 give
    // the 0.1 expected below.
    start = w.world.time().timeAsDouble();
    s.StartRain();
    EXPECT_EQ(s.puddleAmount, 0);
    RunTicks(w, start, 10);
    // Two updates running would have doubled the rise.
    EXPECT_NEAR(s.puddleAmount, 0.1f, 1e-5f);
}

TEST(PuddlesTest, ClearPuddlesDriesEveryMaterialAndResyncs) {
    WeatherWorld w;
    SimManager& s = w.sim();
    // The start-up cleared them once already.
    EXPECT_EQ(w.Get<pl::Material>("World/TerrainMats/Rock").GetVector("_PuddleParams"),
              pl::Vector4(3, 0, 0, 0));
    // After the start-up the amount is already 0, so a wet value is planted to make the clearing
    // visible. The resync count is read as a baseline for a similar reason: the test wants one
    // more, for all five materials together.
    w.Get<pl::Material>("World/TerrainMats/Rock").SetVector("_PuddleParams", {3, 0.5f, 0, 0});
    const int resyncs = w.Get<pl::TerrainShaderSync>("World/Terrain").resyncCount();
    s.ClearPuddles();
    for (const char* m : {"Dirt", "Grass", "Rock", "Snow", "Sand"})
        EXPECT_EQ(w.Get<pl::Material>(std::string("World/TerrainMats/") + m).GetVector("_PuddleParams"),
                  pl::Vector4(3, 0, 0, 0))
            << m;
    EXPECT_EQ(w.Get<pl::TerrainShaderSync>("World/Terrain").resyncCount(), resyncs + 1);
}

TEST(ShelterTest, RainUnderAShelterIsQuietAndDropless) {
    WeatherWorld w;
    SimManager& s = w.sim();
    pl::AudioSource& rain = w.Audio("Weather/RainLoop");
    auto& drops = w.Get<pl::ParticleSystem>("Weather/Rain");
    s.StartRain();
    w.Advance(0.5f);
    // Sheltering lowers the loop from 0.6 to 0.2 and leaves the particle system alone; two seconds
    // are enough for the volume to settle within the tolerance.
    s.PauseWeather(0);
    w.Advance(2);
    EXPECT_NEAR(rain.volume(), 0.2f, 0.011f);
    EXPECT_TRUE(drops.isPlaying());  // drops already falling keep falling
    s.ResumeWeather(0);
    w.Advance(2);
    EXPECT_NEAR(rain.volume(), 0.6f, 0.011f);

    // A storm begun inside: no drops until the player leaves.
    s.StopRain();
    // The rain object is switched off about 5 s after the rain stops, and the part below needs it
    // off to see whether the new storm switches it on.
    w.Advance(6);
    ASSERT_FALSE(w.world.Find("Weather/Rain")->activeSelf());
    s.PauseWeather(0);
    // The draws are the delay of the next roll, the weather type, a rain draw below the rain
    // chance, and 0.96 for a storm of rain alone.
    w.Draws({0.5f, 0.7f, 0.1f, 0.96f});
    s.ChangeWeather();
    w.Advance(1);
    EXPECT_TRUE(s.isRaining);
    EXPECT_FALSE(w.world.Find("Weather/Rain")->activeSelf());
    s.ResumeWeather(0);
    EXPECT_TRUE(w.world.Find("Weather/Rain")->activeSelf());
    EXPECT_TRUE(drops.isPlaying());
}

TEST(ShelterTest, ASnowStormBegunInsideShowsItsFlakesOnLeaving) {
    WeatherWorld w;
    SimManager& s = w.sim();
    s.PauseWeather(0);
    s.WeatherSnowStorm();
    EXPECT_FALSE(w.world.Find("Weather/Snow")->activeSelf());
    s.ResumeWeather(0);
    EXPECT_TRUE(w.Get<pl::ParticleSystem>("Weather/Snow").isPlaying());
}

TEST(WarmthTest, ASnowStormInTheSnowZoneBringsColdUntilACampFire) {
    struct Case {
        const char* what;
        int zone;
        int bossPower0;
        bool cold;
    };
    const Case cases[] = {
        {"zone 1", 1, 0, true},
        {"zone 1 with boss power 0", 1, 1, false},
        {"zone 0", 0, 0, false},
    };
    for (const Case& c : cases) {
        WeatherWorld w;
        SimManager& s = w.sim();
        // The saved power and the zone must be in place before the storm starts, because the cold
        // is decided in that call and checked straight after it.
        w.store().SetInt(SaveKey::Slot(0, "BossPowers", 0), c.bossPower0);
        s.curZoneIndex = c.zone;
        s.WeatherSnowStorm();
        EXPECT_TRUE(s.snowStormActive) << c.what;
        EXPECT_EQ(s.loseWarmth, c.cold) << c.what;
        s.EndSnowStorm();
        EXPECT_EQ(s.loseWarmth, c.cold) << c.what << ": the storm's end keeps the cold";
        // Ends the cold in the first case, and in the other two, where there was none, still
        // switches the warming on.
        s.BeginGainingWarmth();
        EXPECT_FALSE(s.loseWarmth) << c.what;
        EXPECT_TRUE(s.gainWarmth) << c.what;
    }
}

}  // namespace
