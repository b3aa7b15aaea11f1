/*
 * Turns the clock's day weight into the volume of one audio source; Start must look up unset
 * references before its first Refresh.
 */
#include "platform/sky/sky_ambience.h"

#include "platform/core/world.h"

namespace pl {

void SkyAmbience::Register(TypeBuilder<SkyAmbience>& t) {
    t.Field("night", &SkyAmbience::night);
    t.Field("volume", &SkyAmbience::volume);
    t.Field("clock", &SkyAmbience::clock);
    t.Field("source", &SkyAmbience::source);
}

void SkyAmbience::Start() {
    if (!clock) clock = Ref<SkyClock>(world().FindObjectOfType<SkyClock>(true));
    if (!source) source = Ref<AudioSource>(GetComponent<AudioSource>());
    Refresh();
}

void SkyAmbience::Update() {
    Refresh();
}

void SkyAmbience::Refresh() {
    // Without a clock, day sounds play in full and night sounds are silent. At weight 0.25, night
    // sounds of volume 0.8 get 0.6.
    const float dayWeight = clock ? clock->dayWeight() : 1.0f;
    const float share = night ? 1 - dayWeight : dayWeight;
    current_ = Mathf::Clamp01(volume) * share;
    if (source) source->SetVolume(current_);
}

}  // namespace pl
