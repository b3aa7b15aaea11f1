#pragma once
// The world's ambience: random day and night background sounds, the muffling of the loops under
// water, the slow-motion sound with its lowered pitches, and the water loop while the player is in
// water. One per scene, reached through `instance`.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/sky/sky_ambience.h"

class AudioManager : public pl::Component {
public:
    PL_COMPONENT(AudioManager)

    static pl::Ref<AudioManager> instance;

    // Entry 0 is the underwater loop.
    std::vector<pl::Ref<pl::AudioSource>> allAmbientAudios;
    // Indexes into allAmbientAudios of the loops muffled under water.
    std::vector<int> aboveWaterAudios{1, 2, 3};
    pl::Ref<pl::AudioSource> myAudioSource;  // background sounds; its own clip is the slow-motion sound
    std::vector<pl::Ref<pl::SkyAmbience>> myDayScripts;
    std::vector<pl::Ref<pl::SkyAmbience>> myNightScripts;
    std::vector<std::string> backgroundNoiseClips_Day;
    std::vector<std::string> backgroundNoiseClips_Night;
    pl::Ref<pl::AudioSource> waterAmbience;

    void Awake() override;
    void Start() override;

    // Every 15 to 30 s: a random clip of the time of day, skipped (not paused) in storms.
    void PlayRandomBackgroundSound();
    void SetUnderWaterAudio(bool isUnderwater);
    void SlowTime();
    void NormalTime();
    pl::Routine SlowAllAudios();
    pl::Routine NormalizeAllAudios();
    void StartWaterAmbience();
    void StopWaterAmbience();
    // 0.01 a step towards `desiredAmount`, steps `speed` / 100 s apart; a fall stops the source at
    // the end.
    pl::Routine LerpAudioVolume(pl::Ref<pl::AudioSource> audioToFade, float desiredAmount, float speed);

    static void Register(pl::TypeBuilder<AudioManager>& t);

private:
    void StartWaterFade(float target);
    pl::Routine SetAllPitches(float pitch);
    void ScheduleBackgroundSound();

    pl::RoutineHandle waterFade_;
};
