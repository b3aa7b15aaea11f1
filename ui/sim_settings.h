#pragma once
// The player's settings as the manager keeps them: volume levels, graphics steps, camera rotation
// speed, HUD transparency and the switches, with the light and labels the settings act on.
#include <array>
#include <string>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/media/light.h"
#include "platform/ui/label.h"

class SimSettings : public SimFacet<SimSettings> {
public:
    int volumeLevel = 10;
    int musicVolumeLevel = 5;
    int uiVolumeLevel = 5;
    float volume_UI = 1;  // volume of interface clicks, until the UI volume is applied
    float volume_Music = 1;
    int qualityIndex = 2;
    int viewDistanceIndex = 2;
    int floraDistanceIndex = 2;
    int floraQualityIndex = 2;
    int touchRotationSpeed = 5;
    int uiTransparencyIndex = 5;
    bool isBloodOn = false;
    bool isTooltipsOn = true;

    pl::Ref<pl::Light> gameDirLight;
    pl::Ref<pl::Label> shadowsLabel;
    std::array<pl::Ref<pl::Label>, 5> savedGameLabels{};  // the save page, by slot
    std::string volumeUpSoundClip;
    std::string volumeDownSoundClip;

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
