// Audio sources: clips that end at their length, one-shots recorded with their volume scale, the
// listener's volume, and clips played at a point.
#include "platform/media/audio_source.h"

#include <gtest/gtest.h>

#include "platform/media/audio_listener.h"
#include "platform/media/media_settings.h"
#include "platform/media/media_world.h"
#include "tests/support/test_world.h"

namespace {

// Plays sounds in a simulated world and checks when a source counts as playing and how loud it is.
// SetUp fills the table of clip lengths before any test body runs, and Make hands out a source
// that waits for the test to start it. From there a test lets time pass with Advance and reads the
// state afterwards, so the expected results follow from clip length, pitch and elapsed seconds.
struct AudioSourceTest : ::testing::Test {
    pltest::TestWorld tw;
    // Members are initialised in the order they are declared, so this must stay below tw.
    pl::MediaWorld& media = tw.world.Service<pl::MediaWorld>();
    pl::AudioSource& Make(const std::string& clip) {
        auto& s = tw.world.CreateObject("voice").AddComponent<pl::AudioSource>();
        // Playback then begins only when a test asks for it, which the play count checked further
        // down relies on.
        s.playOnAwake = false;
        s.SetClip(clip);
        return s;
    }
    void SetUp() override {
        auto& settings = tw.world.CreateObject("Media").AddComponent<pl::MediaSettings>();
        settings.audioClips = {{"bark", 0.5f}, {"swimLoop", 2.0f}, {"levelUp", 1.0f}};
        // The table is filled after the component was added, so it is put into force by hand.
        settings.Apply();
    }
};

TEST_F(AudioSourceTest, AOneShotIsRecordedWithItsVolumeScaleAndSoundsForItsLength) {
    // A one-shot brings its own clip, so the source needs none.
    auto& s = Make("");
    s.SetVolume(0.8f);
    s.PlayOneShot("bark", 0.4f);
    ASSERT_EQ(s.oneShots().size(), 1u);
    EXPECT_EQ(s.oneShots()[0].clip, "bark");
    // The scale is recorded as passed, not multiplied by the source's volume, which would give
    // 0.32.
    EXPECT_FLOAT_EQ(s.oneShots()[0].volumeScale, 0.4f);
    EXPECT_TRUE(s.isPlaying());
    tw.Advance(0.4f);
    EXPECT_TRUE(s.isPlaying());
    // 0.4 + 0.15 = 0.55 s, just past the 0.5 s of the bark.
    tw.Advance(0.15f);
    EXPECT_FALSE(s.isPlaying());
    // Without a clip nothing is recorded.
    s.PlayOneShot("", 1);
    EXPECT_EQ(s.oneShotTotal(), 1);
}

TEST_F(AudioSourceTest, TheClipStopsAtItsLengthUnlessItLoops) {
    struct Case {
        const char* clip;
        bool loop;
        float pitch;
        float timeScale;
        float after;
        bool playing;
    };
    // At pitch 2 the 1 s clip is over after 0.5 s, so it is silent at 0.6 s. The looping clip of 2
    // s has started over twice by 5 s.
    const Case cases[] = {
        {"levelUp", false, 1, 1, 0.9f, true},
        {"levelUp", false, 1, 1, 1.1f, false},
        {"levelUp", false, 2, 1, 0.6f, false},      // twice as fast
        {"levelUp", false, 1, 0.01f, 1.1f, false},  // sound runs on real time in slow motion
        {"swimLoop", true, 1, 1, 5.0f, true},
        {"mystery", false, 1, 1, 0.9f, true},  // not in the table: the default length of 1 s
        {"mystery", false, 1, 1, 1.1f, false},
    };
    for (const Case& c : cases) {
        auto& s = Make(c.clip);
        s.loop = c.loop;
        s.SetPitch(c.pitch);
        tw.world.time().timeScale = c.timeScale;
        s.Play();
        tw.Advance(c.after);
        EXPECT_EQ(s.isPlaying(), c.playing) << c.clip << " pitch " << c.pitch << " after " << c.after;
        tw.world.time().timeScale = 1;
        // The looping source would otherwise play on through the later rows, which share this
        // world.
        tw.world.Destroy(s.gameObject());
    }
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndANewClipStopsIt) {
    auto& s = Make("swimLoop");
    s.Play();
    tw.Advance(0.5f);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    tw.Advance(5.0f);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    // The 5 s spent paused do not count; had they done so, the 2 s clip would have ended. The
    // tolerance leaves room for time that moves in frames.
    EXPECT_NEAR(s.time(), 0.5f, 0.02f);
    s.SetClip("bark");
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    s.Play();  // restarts
    // The three calls to Play count, UnPause does not.
    EXPECT_EQ(s.playCount(), 3);
}

TEST_F(AudioSourceTest, SwitchingOnPlaysOnAwakeAndSwitchingOffStops) {
    auto& go = tw.world.CreateObject("rain");
    // Switched off first, so that the clip and the loop flag are in place when switching on starts
    // playback.
    go.SetActive(false);
    auto& s = go.AddComponent<pl::AudioSource>();
    s.SetClip("swimLoop");
    s.loop = true;
    go.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    go.SetActive(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, TheListenerVolumeScalesWhatReachesTheEar) {
    auto& s = Make("bark");
    s.SetVolume(0.5f);
    pl::AudioListener::SetVolume(tw.world, 0.6f);
    // Source volume times listener volume: 0.5 * 0.6 = 0.3.
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.3f);
    pl::AudioListener::SetVolume(tw.world, 3.0f);  // clamped to 1
    EXPECT_FLOAT_EQ(pl::AudioListener::volume(tw.world), 1.0f);
    s.mute = true;
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.0f);
    s.SetVolume(-2.0f);
    EXPECT_FLOAT_EQ(s.volume(), 0.0f);

    pl::AudioSource::PlayClipAtPoint(tw.world, "bark", {0, 0, 0}, 0.7f);
    ASSERT_EQ(media.clipsAtPoint().size(), 1u);
    EXPECT_FLOAT_EQ(media.clipsAtPoint()[0].volume, 0.7f);
    EXPECT_EQ(media.clipsAtPointPlaying(), 1);
    // 0.6 s is past the 0.5 s of the bark, so the clip no longer counts as playing.
    tw.Advance(0.6f);
    EXPECT_EQ(media.clipsAtPointPlaying(), 0);
}

}  // namespace
