/*
 * Models playback as timekeeping: the clip has a position that Update moves forward, and each
 * sounding one-shot is just a countdown in voices_. The control methods change flags and times,
 * which Update and isPlaying then act on. One pause flag covers the clip and its one-shots; the
 * listener's pause in the MediaWorld also halts progress, but leaves that flag alone.
 */
#include "platform/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/input_quote.h"
#include "platform/core/world.h"
#include "platform/media/bounded_log.h"
#include "platform/media/media_world.h"

namespace pl {

namespace {
constexpr size_t kOneShotsKept = 256;
}

float AudioSource::ClipLength(const std::string& clip) const {
    return world().Service<MediaWorld>().ClipLength(clip);
}

void AudioSource::SetClip(const std::string& clip) {
    // Setting the same clip again does not interrupt it.
    if (clip == clip_) return;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    clip_ = clip;
}

void AudioSource::Play() {
    if (clip_.empty()) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    voices_.clear();
}

void AudioSource::Pause() {
    // With nothing sounding there is nothing to pause, so the flag stays as it was.
    if (playing_ || !voices_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (clip.empty()) {
        world().log().Warning("PlayOneShot on " + QuoteInput(gameObject().path()) + " without a clip");
        return;
    }
    // Once 256 records are held, the oldest 128 are dropped before the new one is added; the total
    // below goes on counting.
    AppendBounded(oneShots_, {clip, volumeScale, world().time().unscaledTimeAsDouble()}, kOneShotsKept);
    ++oneShotTotal_;
    voices_.push_back(ClipLength(clip));
    paused_ = false;
}

void AudioSource::PlayClipAtPoint(World& world, const std::string& clip, const Vector3& position,
                                  float volume) {
    world.Service<MediaWorld>().PlayClipAtPoint(clip, position, volume);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !voices_.empty());
}

void AudioSource::SetTime(float seconds) {
    time_ = std::max(0.0f, seconds);
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0;
    return volume() * world().Service<MediaWorld>().listenerVolume();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (paused_ || world().Service<MediaWorld>().listenerPaused) return;
    // A negative pitch also moves the time forward, at the speed of its size; a pitch of 0 holds
    // it still.
    const float dt = world().time().unscaledDeltaTime() * std::fabs(pitch());
    if (playing_) {
        time_ += dt;
        const float length = ClipLength(clip_);
        if (time_ >= length) {
            if (loop && length > 0) {
                // Keeps the overshoot so that loops do not drift: with a length of 2, a time of
                // 2.25 becomes 0.25. The length check above matters because fmod by 0 gives NaN; a
                // clip of length 0 ends instead.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (float& left : voices_) left -= dt;
    std::erase_if(voices_, [](float left) { return left <= 0; });
}

}  // namespace pl
