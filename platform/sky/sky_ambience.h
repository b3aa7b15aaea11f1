#pragma once
// A day or a night ambience of the sky: a level the game sets (`volume`, lowered under water) and
// the volume in effect, which follows the clock's day weight so that the day sounds fade out and
// the night sounds in across the twilight. It sets its audio source's volume to that.
#include "platform/core/component.h"
#include "platform/media/audio_source.h"
#include "platform/sky/sky_clock.h"

namespace pl {

class SkyAmbience : public Component {
public:
    PL_COMPONENT(SkyAmbience)

    bool night = false;       // plays by night rather than by day
    float volume = 1;         // 0..1, the level at full day (or full night)
    Ref<SkyClock> clock;      // none: the first clock of the world
    Ref<AudioSource> source;  // none: the source on this object, if any

    // volume x the day weight (or its complement by night); recomputed every frame.
    float currentVolume() const { return current_; }
    void Start() override;
    void Update() override;

    static void Register(TypeBuilder<SkyAmbience>& t);

private:
    void Refresh();
    float current_ = 0;
};

}  // namespace pl
