#pragma once
// The audio fades the whole game uses: a soft start, a soft stop and a glide to a volume, each a
// routine that changes one source's volume once per frame. Each source's fades are recorded, so a
// new fade on a source ends the ones running on it (a quick off-on would otherwise leave a soft stop
// running under the new soft start and stop the source behind an "On" label).
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"

class SimAudioFades : public SimFacet<SimAudioFades> {
public:
    // Volume 0 and play; then `speed` x 0.01 more each frame until `maxVolume` (at most 1) is reached.
    void SoftStartAudio(pl::AudioSource* audioToFade, float maxVolume, float speed);
    // 0.01 / `fadeTime` less each frame while above 0.01, then stop; `fadeTime` <= 0 stops at once.
    void SoftStopAudio(pl::AudioSource* audioToFade, float fadeTime);
    // 0.01 a frame towards `desiredAmount` (0..1); the source keeps playing.
    void LerpAudioVolume(pl::AudioSource* audioToFade, float desiredAmount);

    // Ends the fades running on the source, leaving its volume where they left it.
    void CancelAudioFades(const pl::AudioSource* source);
    // Ends them and puts back the volume the source had before the first fade touched it, so a loop
    // that a soft stop left near silence plays at its scene volume again.
    void RestoreAudioVolume(pl::AudioSource* source);
    bool IsFadingAudio(const pl::AudioSource* source) const;

private:
    struct Fade {
        pl::Ref<pl::AudioSource> source;
        pl::RoutineHandle routine;
    };
    struct SceneVolume {
        pl::Ref<pl::AudioSource> source;
        float volume = 1;
    };
    // Records the scene volume on the first fade, ends the source's fades, starts the new one.
    void BeginFade(pl::AudioSource& source, pl::Routine fade);
    void DropFinishedFades();
    pl::Routine RiseTo(pl::Ref<pl::AudioSource> source, float maxVolume, float step);
    pl::Routine FallAndStop(pl::Ref<pl::AudioSource> source, float step);

    std::vector<Fade> fades_;
    std::vector<SceneVolume> sceneVolumes_;
};
