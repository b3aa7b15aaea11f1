/*
 * Runs the scene's ambience from a few shared audio sources. Background sounds keep themselves
 * going: each timed call plays at most one clip and books the next call. Water and slow-motion
 * changes come from outside calls, which set volumes at once, step through the pitches in a
 * routine, or fade the water loop. `myAudioSource` serves both the background clips and the
 * slow-motion sound, so each sets the volume and pitch it needs before playing.
 */
#include "world/audio_manager.h"

#include <utility>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "world/volume_glide.h"

pl::Ref<AudioManager> AudioManager::instance;

namespace {

constexpr float kBackgroundMinDelay = 15;
constexpr float kBackgroundMaxDelay = 30;
constexpr float kBackgroundMinVolume = 0.4f;
constexpr float kBackgroundMaxVolume = 0.8f;
constexpr float kBackgroundMinPitch = 0.8f;
constexpr float kBackgroundMaxPitch = 1.2f;
constexpr float kUnderwaterVolume = 0.1f;
constexpr float kAboveWaterVolume = 0.4f;
constexpr float kSlowMotionVolume = 0.8f;
constexpr float kSlowPitch = 0.1f;
constexpr float kPitchStepSeconds = 0.01f;  // one source a step
constexpr float kWaterFadeSpeed = 1;

}  // namespace

void AudioManager::Awake() {
    instance = this;
}

// With several managers in a scene, the last one to start is the one `instance` refers to.
void AudioManager::Start() {
    instance = this;
    ScheduleBackgroundSound();
}

// A single-shot timer, booked anew after each call, so every gap gets its own random length.
void AudioManager::ScheduleBackgroundSound() {
    Invoke("PlayRandomBackgroundSound", world().random().Range(kBackgroundMinDelay, kBackgroundMaxDelay));
}

// Without a SimManager it counts as calm, and without a sky controller as day. The next call is
// booked at the end whatever happened, since a path that left early would silence the background
// for good.
void AudioManager::PlayRandomBackgroundSound() {
    const SimManager* sim = SimManager::instance.get();
    const bool storming = sim && sim->GetIsStorming();
    if (!storming && myAudioSource) {
        pl::Random& random = world().random();
        myAudioSource->SetVolume(random.Range(kBackgroundMinVolume, kBackgroundMaxVolume));
        myAudioSource->SetPitch(random.Range(kBackgroundMinPitch, kBackgroundMaxPitch));
        const bool night = sim && sim->mySkyController && sim->mySkyController->IsNight();
        const std::vector<std::string>& clips = night ? backgroundNoiseClips_Night : backgroundNoiseClips_Day;
        // The emptiness check comes first because an empty list has no valid index. The draw
        // relies on the integer range leaving out its upper bound: three clips must give 0, 1 or
        // 2.
        if (!clips.empty()) myAudioSource->PlayOneShot(clips[size_t(random.Range(0, int(clips.size())))]);
    }
    ScheduleBackgroundSound();
}

// The listed loops drop from 0.4 to 0.1 under water and return to 0.4 above it. Entry 0 is treated
// the other way round, playing only under water, so it should stay out of `aboveWaterAudios`.
void AudioManager::SetUnderWaterAudio(bool isUnderwater) {
    const float volume = isUnderwater ? kUnderwaterVolume : kAboveWaterVolume;
    for (int index : aboveWaterAudios) {
        // Designer indexes: one past the list is skipped.
        if (index < 0 || size_t(index) >= allAmbientAudios.size()) continue;
        if (const auto& source = allAmbientAudios[size_t(index)]) source->SetVolume(volume);
    }
    if (!allAmbientAudios.empty() && allAmbientAudios[0]) {
        if (isUnderwater)
            allAmbientAudios[0]->Play();
        else
            allAmbientAudios[0]->Stop();
    }
    // Only the first day script and the first night script follow the muffling; further entries
    // keep their volume.
    if (!myDayScripts.empty() && myDayScripts[0]) myDayScripts[0]->volume = volume;
    if (!myNightScripts.empty() && myNightScripts[0]) myNightScripts[0]->volume = volume;
}

void AudioManager::SlowTime() {
    if (myAudioSource) {
        // The last background sound may have left the pitch anywhere from 0.8 to 1.2.
        myAudioSource->SetPitch(1);
        myAudioSource->SetVolume(kSlowMotionVolume);
        myAudioSource->Play();
    }
    StartRoutine("SlowAllAudios");
}

void AudioManager::NormalTime() {
    StartRoutine("NormalizeAllAudios");
}

pl::Routine AudioManager::SlowAllAudios() {
    return SetAllPitches(kSlowPitch);
}

pl::Routine AudioManager::NormalizeAllAudios() {
    return SetAllPitches(1);
}

// Spreads the change over time, one entry per wait. Empty entries wait as well, so 20 entries take
// at least 0.2 s whether or not they are all set.
pl::Routine AudioManager::SetAllPitches(float pitch) {
    for (size_t i = 0; i < allAmbientAudios.size(); ++i) {
        if (allAmbientAudios[i]) allAmbientAudios[i]->SetPitch(pitch);
        co_await pl::WaitForSeconds{kPitchStepSeconds};
    }
}

void AudioManager::StartWaterAmbience() {
    if (waterAmbience) waterAmbience->Play();
    StartWaterFade(1);
}

// The source is not stopped here, which would cut the sound off; the fade stops it after reaching
// zero.
void AudioManager::StopWaterAmbience() {
    StartWaterFade(0);
}

// The running fade is stopped first, or a quick start and stop would leave two routines pulling
// the same volume in opposite directions. The first call passes an empty handle.
void AudioManager::StartWaterFade(float target) {
    StopRoutine(waterFade_);
    waterFade_ = {};
    if (waterAmbience) waterFade_ = StartRoutine(LerpAudioVolume(waterAmbience, target, kWaterFadeSpeed));
}

pl::Routine AudioManager::LerpAudioVolume(pl::Ref<pl::AudioSource> audioToFade, float desiredAmount,
                                          float speed) {
    // A speed of 1 becomes a step time of 0.01 s, so a larger `speed` makes for a slower fade.
    return GlideVolume(std::move(audioToFade), desiredAmount, speed / 100, GlideEnd::StopAfterFall);
}

void AudioManager::Register(pl::TypeBuilder<AudioManager>& t) {
    t.Field("allAmbientAudios", &AudioManager::allAmbientAudios);
    t.Field("aboveWaterAudios", &AudioManager::aboveWaterAudios);
    t.Field("myAudioSource", &AudioManager::myAudioSource);
    t.Field("myDayScripts", &AudioManager::myDayScripts);
    t.Field("myNightScripts", &AudioManager::myNightScripts);
    t.Field("backgroundNoiseClips_Day", &AudioManager::backgroundNoiseClips_Day);
    t.Field("backgroundNoiseClips_Night", &AudioManager::backgroundNoiseClips_Night);
    t.Field("waterAmbience", &AudioManager::waterAmbience);
    t.Method("PlayRandomBackgroundSound", &AudioManager::PlayRandomBackgroundSound);
    t.Method("SetUnderWaterAudio", &AudioManager::SetUnderWaterAudio);
    t.Method("SlowTime", &AudioManager::SlowTime);
    t.Method("NormalTime", &AudioManager::NormalTime);
    t.Method("StartWaterAmbience", &AudioManager::StartWaterAmbience);
    t.Method("StopWaterAmbience", &AudioManager::StopWaterAmbience);
    t.Routine("SlowAllAudios", &AudioManager::SlowAllAudios);
    t.Routine("NormalizeAllAudios", &AudioManager::NormalizeAllAudios);
}
