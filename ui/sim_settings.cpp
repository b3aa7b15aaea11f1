#include "ui/sim_settings.h"

#include "core/sim_manager.h"

void SimSettings::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("volumeLevel", &SimSettings::volumeLevel);
    t.Field("musicVolumeLevel", &SimSettings::musicVolumeLevel);
    t.Field("uiVolumeLevel", &SimSettings::uiVolumeLevel);
    t.Field("volume_UI", &SimSettings::volume_UI);
    t.Field("volume_Music", &SimSettings::volume_Music);
    t.Field("qualityIndex", &SimSettings::qualityIndex);
    t.Field("viewDistanceIndex", &SimSettings::viewDistanceIndex);
    t.Field("floraDistanceIndex", &SimSettings::floraDistanceIndex);
    t.Field("floraQualityIndex", &SimSettings::floraQualityIndex);
    t.Field("touchRotationSpeed", &SimSettings::touchRotationSpeed);
    t.Field("uiTransparencyIndex", &SimSettings::uiTransparencyIndex);
    t.Field("isBloodOn", &SimSettings::isBloodOn);
    t.Field("isTooltipsOn", &SimSettings::isTooltipsOn);
    t.Field("gameDirLight", &SimSettings::gameDirLight);
    t.Field("shadowsLabel", &SimSettings::shadowsLabel);
    t.Field("savedGameLabels", &SimSettings::savedGameLabels);
    t.Field("volumeUpSoundClip", &SimSettings::volumeUpSoundClip);
    t.Field("volumeDownSoundClip", &SimSettings::volumeDownSoundClip);
}
