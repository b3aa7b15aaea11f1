#include "world/sim_audio_fades.h"

#include <algorithm>
#include <cmath>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "world/volume_glide.h"

namespace {

// Shorter than a frame: each fade step waits for the next frame.
constexpr float kFadeStepSeconds = 0.001f;
constexpr float kFadeUnit = 0.01f;  // volume per frame at speed 1
constexpr float kSilent = 0.01f;    // a soft stop stops the source at this volume

}  // namespace

void SimAudioFades::SoftStartAudio(pl::AudioSource* audioToFade, float maxVolume, float speed) {
    if (!audioToFade) return;
    // Above 1 the volume could never get there and the fade would run for ever.
    const float target = std::isfinite(maxVolume) ? std::clamp(maxVolume, 0.0f, 1.0f) : 1.0f;
    CancelAudioFades(audioToFade);
    if (!(speed > 0) || !std::isfinite(speed)) {
        // No rise: straight to the volume.
        audioToFade->SetVolume(target);
        audioToFade->Play();
        return;
    }
    BeginFade(*audioToFade, RiseTo(audioToFade, target, speed * kFadeUnit));
}

void SimAudioFades::SoftStopAudio(pl::AudioSource* audioToFade, float fadeTime) {
    if (!audioToFade) return;
    if (!(fadeTime > 0) || !std::isfinite(fadeTime)) {
        CancelAudioFades(audioToFade);
        audioToFade->Stop();
        return;
    }
    BeginFade(*audioToFade, FallAndStop(audioToFade, kFadeUnit / fadeTime));
}

void SimAudioFades::LerpAudioVolume(pl::AudioSource* audioToFade, float desiredAmount) {
    if (!audioToFade) return;
    BeginFade(*audioToFade, GlideVolume(audioToFade, desiredAmount, kFadeStepSeconds, GlideEnd::KeepPlaying));
}

void SimAudioFades::BeginFade(pl::AudioSource& source, pl::Routine fade) {
    DropFinishedFades();
    const bool known = std::any_of(sceneVolumes_.begin(), sceneVolumes_.end(),
                                   [&](const SceneVolume& v) { return v.source.get() == &source; });
    if (!known) sceneVolumes_.push_back({pl::Ref<pl::AudioSource>(&source), source.volume()});
    CancelAudioFades(&source);
    // A soft start sets the volume to 0 before its routine: the scene volume was taken before that.
    const pl::RoutineHandle h = sim().StartRoutine(std::move(fade));
    if (sim().world().routines().IsRunning(h)) fades_.push_back({pl::Ref<pl::AudioSource>(&source), h});
}

void SimAudioFades::CancelAudioFades(const pl::AudioSource* source) {
    for (Fade& f : fades_)
        if (f.source.get() == source) sim().StopRoutine(f.routine);
    DropFinishedFades();
}

void SimAudioFades::RestoreAudioVolume(pl::AudioSource* source) {
    if (!source) return;
    CancelAudioFades(source);
    for (const SceneVolume& v : sceneVolumes_)
        if (v.source.get() == source) source->SetVolume(v.volume);
}

bool SimAudioFades::IsFadingAudio(const pl::AudioSource* source) const {
    const pl::RoutineScheduler& routines = sim().world().routines();
    return std::any_of(fades_.begin(), fades_.end(), [&](const Fade& f) {
        return f.source.get() == source && routines.IsRunning(f.routine);
    });
}

void SimAudioFades::DropFinishedFades() {
    const pl::RoutineScheduler& routines = sim().world().routines();
    std::erase_if(fades_, [&](const Fade& f) { return !f.source || !routines.IsRunning(f.routine); });
    std::erase_if(sceneVolumes_, [](const SceneVolume& v) { return !v.source; });
}

pl::Routine SimAudioFades::RiseTo(pl::Ref<pl::AudioSource> source, float maxVolume, float step) {
    // Playing from silence happens here, after BeginFade has taken the scene volume.
    source->SetVolume(0);
    source->Play();
    while (source && source->volume() < maxVolume) {
        source->SetVolume(source->volume() + step);
        co_await pl::WaitForSeconds{kFadeStepSeconds};
    }
}

pl::Routine SimAudioFades::FallAndStop(pl::Ref<pl::AudioSource> source, float step) {
    while (source && source->volume() > kSilent) {
        source->SetVolume(source->volume() - step);
        co_await pl::WaitForSeconds{kFadeStepSeconds};
    }
    if (source) source->Stop();
}
