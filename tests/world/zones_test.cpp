// Zone triggers and changes: the sun, the sphere, the season and the zone music.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "tests/world/weather_test_world.h"

namespace {

using simtest::WeatherWorld;

// Sets the position directly, always at height 1, then runs 0.1 s of simulated time so the zone
// handling can react before the caller reads the result.
void PlacePlayer(WeatherWorld& w, float x, float z) {
    w.world.Find("Player")->transform().SetPosition({x, 1, z});
    w.Advance(0.1f);
}

TEST(ZoneTriggerTest, LeavingANestedZoneReturnsToZoneZero) {
    WeatherWorld w;
    SimManager& s = w.sim();
    PlacePlayer(w, 85, 0);  // inside the outer zone only
    EXPECT_EQ(s.curZoneIndex, 1);
    PlacePlayer(w, 100, 0);  // inside both
    EXPECT_EQ(s.curZoneIndex, 2);
    // The same spot gave zone 1 on the way in and gives 0 now: leaving the inner zone resets the
    // index instead of restoring the outer zone, so the result depends on the path as well as the
    // position.
    PlacePlayer(w, 85, 0);
    EXPECT_EQ(s.GetZoneIndex(), 0);
    PlacePlayer(w, 0, 0);
    EXPECT_EQ(s.curZoneIndex, 0);
}

TEST(ZoneChangeTest, WithTheMusicOffOnlySunSphereAndSeasonChange) {
    WeatherWorld w;
    SimManager& s = w.sim();
    pl::AudioSource& music = w.Audio("Music");
    s.SetCurrentMapZone(2);
    EXPECT_EQ(s.curZoneIndex, 2);
    EXPECT_FLOAT_EQ(s.rainChance, 0.4f);  // 20 June, zone 2
    // Longer than the five-second wait before zone music, so the silence checked below means that
    // none was due, not that it was still pending.
    w.Advance(5.5f);
    EXPECT_FLOAT_EQ(w.world.Find("World/Sphere")->transform().localPosition().y, 10);
    EXPECT_FALSE(music.isPlaying());
    // Also catches music that started and stopped again, which isPlaying() alone would miss.
    EXPECT_EQ(music.playCount(), 0);
    EXPECT_FALSE(s.IsInvoking("PlayZoneMusic"));
    // Zones past the ends of the tables change only what the tables reach.
    s.SetCurrentMapZone(9);
    w.Advance(5.5f);
    // The index is stored unclamped, while the sphere height and rain chance keep the values of
    // zone 2.
    EXPECT_EQ(s.curZoneIndex, 9);
    EXPECT_FLOAT_EQ(w.world.Find("World/Sphere")->transform().localPosition().y, 10);
    EXPECT_FLOAT_EQ(s.rainChance, 0.4f);
}

TEST(ZoneChangeTest, PlayingMusicFadesOutAndTheNewZonesStartsFiveSecondsLater) {
    WeatherWorld w;
    SimManager& s = w.sim();
    pl::AudioSource& music = w.Audio("Music");
    s.PlayZoneMusic();
    EXPECT_EQ(w.Get<pl::Label>("UI/MusicLabel").text, "On");
    EXPECT_EQ(music.clip(), "music_zone0");
    w.Frames(60);
    EXPECT_NEAR(music.volume(), 0.5f, 0.011f);  // music volume 5 of 10

    // Sampled because the check above allows 0.011 of error, far more than the 1e-5 allowed below.
    const float playing = music.volume();
    s.SetCurrentMapZone(2);
    EXPECT_NEAR(music.volume(), playing - 0.02f, 1e-5f);  // 0.02 a frame, the first at once
    w.Frames(1);
    EXPECT_NEAR(music.volume(), playing - 0.04f, 1e-5f);
    // Fading from about 0.5 at 0.02 a frame takes about 25 frames, so 30 more are enough.
    w.Frames(30);
    EXPECT_FALSE(music.isPlaying());
    // At 1/60 s a frame, the 31 frames took about 0.52 s; this stops near 4.92 s after the zone
    // change, and the next 0.2 s crosses the five-second mark.
    w.Advance(4.4f);
    EXPECT_FALSE(music.isPlaying());
    w.Advance(0.2f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip(), "music_zone2");
    EXPECT_LT(music.volume(), 0.2f);
}

TEST(ZoneMusicTest, TheCacheGrowsToAnyZoneAndMissingMusicIsSilence) {
    struct Case {
        int zone;
        const char* clip;  // empty: none plays
    };
    const Case cases[] = {{3, "music_zone3"}, {12, ""}, {-1, ""}};
    // A new world for each case keeps one case's cached clip or playing music from satisfying the
    // next.
    for (const Case& c : cases) {
        WeatherWorld w;
        SimManager& s = w.sim();
        // Set directly, without SetCurrentMapZone, so that only PlayZoneMusic is exercised.
        s.curZoneIndex = c.zone;
        s.PlayZoneMusic();
        EXPECT_EQ(w.Audio("Music").isPlaying(), *c.clip != 0) << c.zone;
        EXPECT_EQ(w.Audio("Music").clip(), c.clip) << c.zone;
        // A negative zone has no cache entry to read. For zone 12, at() would throw if the cache
        // had not grown that far.
        if (c.zone >= 0) {
            EXPECT_EQ(s.zoneMusicClip.at(size_t(c.zone)), c.clip) << c.zone;
        }
    }
}

TEST(ZoneMusicTest, TheSavedMusicSwitchStartsTheMusicAtStartUp) {
    for (int saved : {0, 1}) {
        WeatherWorld w(false);
        // Must be written before start-up reads it. The 0 case leaves the key absent.
        if (saved) w.store().SetInt("0ActivateMusic", 1);
        w.StartAndSettle();
        EXPECT_EQ(w.Audio("Music").isPlaying(), saved == 1) << saved;
        EXPECT_EQ(w.Get<pl::Label>("UI/MusicLabel").text, saved ? "On" : "Off") << saved;
    }
}

TEST(ZoneMusicTest, SoundEffectsPlayOnTheFlatSource) {
    WeatherWorld w;
    w.sim().PlaySoundEffect("rock_break");
    // An assertion, so the test ends here before indexing an empty list.
    ASSERT_EQ(w.Audio("UI").oneShots().size(), 1u);
    EXPECT_EQ(w.Audio("UI").oneShots()[0].clip, "rock_break");
}

}  // namespace
