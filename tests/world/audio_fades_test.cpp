// The manager's audio fades: a step a frame, the end of each, and a new fade replacing the old.
#include <gtest/gtest.h>

#include "platform/media/audio_source.h"
#include "tests/world/weather_test_world.h"

namespace {

using simtest::WeatherWorld;

// Frames until the source stops (or `limit`).
int FramesUntilStopped(WeatherWorld& w, const pl::AudioSource& a, int limit = 1000) {
    int n = 0;
    while (a.isPlaying() && n < limit) {
        w.Frames(1);
        ++n;
    }
    return n;
}

TEST(AudioFadesTest, SoftStartRisesEachFrameThenSoftStopFallsAndStops) {
    WeatherWorld w;
    pl::AudioSource& a = w.Audio("Music");
    a.SetClip("music_zone0");
    w.sim().SoftStartAudio(&a, 0.5f, 1);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FLOAT_EQ(a.volume(), 0.01f);  // the first step at once
    w.Frames(50);
    // 50 steps of 0.01 stay just under 0.5 in single precision: the 51st ends above it.
    EXPECT_NEAR(a.volume(), 0.51f, 1e-5f);
    w.Frames(5);
    EXPECT_NEAR(a.volume(), 0.51f, 1e-5f);
    EXPECT_FALSE(w.sim().IsFadingAudio(&a));

    w.sim().SoftStopAudio(&a, 0.5f);  // 0.02 a frame
    EXPECT_EQ(FramesUntilStopped(w, a), 25);
    EXPECT_LE(a.volume(), 0.01f);
}

TEST(AudioFadesTest, SoftStopEndsAtOnceWhenSilentOrWithoutFadeTime) {
    struct Case {
        const char* what;
        float volume, fadeTime;
    };
    const Case cases[] = {
        {"volume 0.005", 0.005f, 1},
        {"fade time 0", 0.8f, 0},
        {"negative fade time", 0.8f, -2},
    };
    for (const Case& c : cases) {
        WeatherWorld w;
        pl::AudioSource& a = w.Audio("Weather/WindLoop");
        a.Play();
        a.SetVolume(c.volume);
        w.sim().SoftStopAudio(&a, c.fadeTime);
        EXPECT_FALSE(a.isPlaying()) << c.what;
    }
}

TEST(AudioFadesTest, ASoftStartDuringASoftStopKeepsTheSourcePlaying) {
    WeatherWorld w;
    pl::AudioSource& a = w.Audio("Weather/WindLoop");
    a.Play();
    w.sim().SoftStopAudio(&a, 1);
    w.Frames(10);
    w.sim().SoftStartAudio(&a, 1, 1);
    w.Frames(200);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FLOAT_EQ(a.volume(), 1);
}

TEST(AudioFadesTest, LerpGlidesBothWaysAndKeepsPlaying) {
    WeatherWorld w;
    pl::AudioSource& a = w.Audio("Weather/WindLoop");  // scene volume 0.7
    a.Play();
    w.sim().LerpAudioVolume(&a, 0.2f);
    w.Frames(60);
    EXPECT_NEAR(a.volume(), 0.2f, 0.01f);
    EXPECT_TRUE(a.isPlaying());
    w.sim().LerpAudioVolume(&a, 0.6f);
    w.Frames(60);
    EXPECT_NEAR(a.volume(), 0.6f, 0.01f);
    // A target past the range is brought into it, so the glide ends rather than chase it for ever.
    w.sim().LerpAudioVolume(&a, 3);
    w.Frames(60);
    EXPECT_FLOAT_EQ(a.volume(), 1);
    EXPECT_FALSE(w.sim().IsFadingAudio(&a));
    w.sim().RestoreAudioVolume(&a);
    EXPECT_FLOAT_EQ(a.volume(), 0.7f);
}

TEST(AudioFadesTest, SoftStartAboveFullVolumeEnds) {
    WeatherWorld w;
    pl::AudioSource& a = w.Audio("Weather/WindLoop");
    w.sim().SoftStartAudio(&a, 2, 1);
    w.Frames(120);
    EXPECT_FLOAT_EQ(a.volume(), 1);
    EXPECT_FALSE(w.sim().IsFadingAudio(&a));
}

}  // namespace
