#pragma once
// A sound source. It plays its clip (by name) at a volume and pitch, looping or once, and plays
// one-shots of other clips over it. Playback runs on real time (slow motion does not slow sound;
// the game lowers pitches itself) at the speed of |pitch|; a clip that does not loop stops at its
// length, taken from the MediaWorld's clip table. Every one-shot is recorded for readers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class World;

struct OneShotRecord {
    std::string clip;
    float volumeScale = 1;
    double time = 0;  // real seconds when it started
};

class AudioSource : public Component {
public:
    PL_COMPONENT(AudioSource)

    bool loop = false;
    bool playOnAwake = true;  // plays the clip each time the source is switched on
    bool mute = false;
    float spatialBlend = 0;  // 0: 2D, 1: fully positional
    float minDistance = 1;
    float maxDistance = 500;

    const std::string& clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(const std::string& clip);
    float volume() const { return Mathf::Clamp01(volume_); }
    void SetVolume(float v) { volume_ = Mathf::Clamp01(v); }
    float pitch() const { return Mathf::Clamp(pitch_, -3.0f, 3.0f); }
    void SetPitch(float p) { pitch_ = Mathf::Clamp(p, -3.0f, 3.0f); }

    // Plays the clip from its start (restarts it when it plays); nothing without a clip.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume × volumeScale.
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    // Plays `clip` once at a world point with no source of its own.
    static void PlayClipAtPoint(World& world, const std::string& clip, const Vector3& position,
                                float volume = 1);

    // The clip or a one-shot is sounding (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    // What reaches the ear: volume × the listener's volume, 0 when muted.
    float effectiveVolume() const;
    int playCount() const { return playCount_; }
    // The most recent one-shots, oldest first (bounded; `oneShotTotal` counts all).
    const std::vector<OneShotRecord>& oneShots() const { return oneShots_; }
    std::int64_t oneShotTotal() const { return oneShotTotal_; }
    int oneShotsSounding() const { return static_cast<int>(voices_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Register(TypeBuilder<AudioSource>& t) {
        t.Field("clip", &AudioSource::clip_);
        t.Field("volume", &AudioSource::volume_);
        t.Field("pitch", &AudioSource::pitch_);
        t.Field("loop", &AudioSource::loop);
        t.Field("playOnAwake", &AudioSource::playOnAwake);
        t.Field("mute", &AudioSource::mute);
        t.Field("spatialBlend", &AudioSource::spatialBlend);
        t.Field("minDistance", &AudioSource::minDistance);
        t.Field("maxDistance", &AudioSource::maxDistance);
        t.Method("Play", &AudioSource::Play);
        t.Method("Stop", &AudioSource::Stop);
        t.Method("Pause", &AudioSource::Pause);
        t.Method("UnPause", &AudioSource::UnPause);
        t.Method("PlayOneShot", &AudioSource::PlayOneShotByName);
    }

private:
    void PlayOneShotByName(const std::string& clip) { PlayOneShot(clip, 1); }
    float ClipLength(const std::string& clip) const;

    std::string clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    int playCount_ = 0;
    std::vector<float> voices_;  // seconds left of each sounding one-shot
    std::vector<OneShotRecord> oneShots_;
    std::int64_t oneShotTotal_ = 0;
};

}  // namespace pl
