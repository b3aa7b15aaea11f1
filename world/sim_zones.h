#pragma once
// The map zones: the zone in play picks the sun's colour, the background sphere's height, the zone
// music and the season's rain chance. Also the one-shot sound effects of the world.
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/sky/gradient.h"
#include "platform/ui/label.h"

class SimZones : public SimFacet<SimZones> {
public:
    // By zone. A zone past the end of a table changes nothing that the table drives.
    std::vector<pl::Gradient> mapSunColors;
    std::vector<float> backgroundHeightZoneLevels;
    pl::Ref<pl::AudioSource> zoneMusicSource;
    pl::Ref<pl::Label> settings_AmbientMusicStatusLabel;

    // The sun colour, the sphere, the zone, the music when it plays, and the season.
    void SetCurrentMapZone(int newZoneIndex);
    int GetZoneIndex() const;
    // The current zone's music, loaded on first use, rising from silence to the music volume.
    void PlayZoneMusic();
    // Fades the music out and starts the new zone's 5 s later.
    void ChangeZoneMusic();
    void PlaySoundEffect(const std::string& nSound);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // The clip of the zone, from the cache or loaded into it; empty when there is none.
    std::string ZoneMusicClip(int zone);
};
