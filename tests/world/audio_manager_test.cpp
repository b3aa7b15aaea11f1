// The ambience: background sounds and storms, muffling under water, slow motion and the water loop.
#include "world/audio_manager.h"

#include <gtest/gtest.h>

#include "platform/sky/sky_ambience.h"
#include "platform/sky/sky_clock.h"
#include "tests/world/weather_test_world.h"

namespace {

using simtest::WeatherWorld;

TEST(BackgroundSoundTest, DayAndNightClipsPlayUnlessStormyAndTheScheduleRunsOn) {
    struct Case {
        const char* what;
        int hour;
        SimWorldState::WeatherType weather;
        bool emptyLists;
        const char* clip;  // empty: none plays
    };
    using T = SimWorldState::WeatherType;
    const Case cases[] = {
        {"day", 10, T::normal, false, "woodpecker"}, {"night", 23, T::clear, false, "owl"},
        {"storm", 10, T::storm, false, ""},          {"fog counts as stormy", 10, T::foggy, false, ""},
        {"no clips", 10, T::normal, true, ""},
    };
    for (const Case& c : cases) {
        // A new world for each case, so one case's one-shot count and pending calls can't leak
        // into the next.
        WeatherWorld w;
        SimManager& s = w.sim();
        auto& audio = w.Get<AudioManager>("Audio");
        ASSERT_TRUE(w.Get<pl::SkyClock>("Sky").SetTime(c.hour, 0, 0));
        s.curWeatherType = c.weather;
        // Clearing the day list is enough, as this case runs at hour 10.
        if (c.emptyLists) audio.backgroundNoiseClips_Day.clear();
        // Any call already pending is dropped first, so the IsInvoking check at the end can only
        // be met by what the direct call below schedules.
        audio.CancelInvoke("PlayRandomBackgroundSound");
        // The two middle draws of 0.5 give the volume of 0.6 and the pitch of 1 expected below.
        w.Draws({0.5f, 0.5f, 0.9f, 0});  // volume, pitch, clip, the next delay (15 s)
        audio.PlayRandomBackgroundSound();
        const pl::AudioSource& source = w.Audio("Audio");
        EXPECT_EQ(source.oneShotTotal(), *c.clip ? 1 : 0) << c.what;
        // back() on an empty list is undefined, so the last shot is looked at only when one was
        // expected.
        if (*c.clip) {
            EXPECT_EQ(source.oneShots().back().clip, c.clip) << c.what;
            EXPECT_FLOAT_EQ(source.volume(), 0.6f) << c.what;
            EXPECT_FLOAT_EQ(source.pitch(), 1) << c.what;
        }
        // Holds for the silent cases too: if a stormy turn or an empty list didn't schedule the
        // next one, the background sounds would end for good.
        EXPECT_TRUE(audio.IsInvoking("PlayRandomBackgroundSound")) << c.what;
    }
}

TEST(UnderwaterAudioTest, TheLoopsAboveWaterAreMuffledUnderIt) {
    WeatherWorld w;
    auto& audio = w.Get<AudioManager>("Audio");
    audio.SetUnderWaterAudio(true);
    for (const char* loop : {"Audio/Birds", "Audio/Leaves", "Audio/Stream"})
        EXPECT_FLOAT_EQ(w.Audio(loop).volume(), 0.1f) << loop;
    EXPECT_TRUE(w.Audio("Audio/Underwater").isPlaying());
    // The sky's day and night ambience keep their volume in their own component, not in an
    // AudioSource, so they are checked apart from the loops.
    EXPECT_FLOAT_EQ(w.Get<pl::SkyAmbience>("Sky/Day").volume, 0.1f);
    EXPECT_FLOAT_EQ(w.Get<pl::SkyAmbience>("Sky/Night").volume, 0.1f);
    audio.SetUnderWaterAudio(false);
    EXPECT_FLOAT_EQ(w.Audio("Audio/Stream").volume(), 0.4f);
    EXPECT_FALSE(w.Audio("Audio/Underwater").isPlaying());
    EXPECT_FLOAT_EQ(w.Get<pl::SkyAmbience>("Sky/Night").volume, 0.4f);
    // An index past the list is passed over.
    audio.aboveWaterAudios.push_back(7);
    audio.SetUnderWaterAudio(true);
    // The list now ends in a bad index, and the valid entries must still be muffled.
    EXPECT_FLOAT_EQ(w.Audio("Audio/Birds").volume(), 0.1f);
}

TEST(UnderwaterAudioTest, TheCameraUnderWaterMufflesThroughTheManager) {
    WeatherWorld w;
    // Goes in through the fog switch and never calls AudioManager directly, so it fails if the two
    // are no longer connected.
    w.sim().SetUnderwaterFog();
    EXPECT_FLOAT_EQ(w.Audio("Audio/Leaves").volume(), 0.1f);
    w.sim().SetNormalFog();
    EXPECT_FLOAT_EQ(w.Audio("Audio/Leaves").volume(), 0.4f);
}

TEST(SlowMotionTest, PitchesDropOneSourceAtATimeAndComeBack) {
    WeatherWorld w;
    auto& audio = w.Get<AudioManager>("Audio");
    audio.SlowTime();
    EXPECT_TRUE(w.Audio("Audio").isPlaying());
    EXPECT_FLOAT_EQ(w.Audio("Audio").volume(), 0.8f);
    EXPECT_FLOAT_EQ(w.Audio("Audio/Underwater").pitch(), 0.1f);
    // The first source drops within the call itself, while this one is still at full pitch,
    // waiting its turn in a later frame.
    EXPECT_FLOAT_EQ(w.Audio("Audio/Stream").pitch(), 1);
    w.Frames(4);
    EXPECT_FLOAT_EQ(w.Audio("Audio/Stream").pitch(), 0.1f);
    audio.NormalTime();
    // Four frames are enough for all four loops to come back, since they change one at a time.
    w.Frames(4);
    for (const char* loop : {"Audio/Underwater", "Audio/Birds", "Audio/Leaves", "Audio/Stream"})
        EXPECT_FLOAT_EQ(w.Audio(loop).pitch(), 1) << loop;
}

TEST(WaterAmbienceTest, InAndOutWithinHalfASecondEndsSilentAndStopped) {
    WeatherWorld w;
    auto& audio = w.Get<AudioManager>("Audio");
    pl::AudioSource& water = w.Audio("Audio/Water");
    audio.StartWaterAmbience();
    // Stops partway through the rise, so the fade out has to take over from a fade in that is
    // still running. If the rise went on as well, the volume would not settle at 0.
    w.Advance(0.4f);
    EXPECT_TRUE(water.isPlaying());
    EXPECT_GT(water.volume(), 0.1f);
    audio.StopWaterAmbience();
    w.Advance(1);
    EXPECT_FLOAT_EQ(water.volume(), 0);
    EXPECT_FALSE(water.isPlaying());

    // A second start after a complete stop must reach full volume, which shows that the earlier
    // fade out no longer pulls it down.
    audio.StartWaterAmbience();
    w.Advance(2);
    EXPECT_FLOAT_EQ(water.volume(), 1);
    EXPECT_TRUE(water.isPlaying());
}

}  // namespace
