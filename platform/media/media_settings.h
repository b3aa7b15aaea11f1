#pragma once
// The scene's media data: render settings (fog, ambient light, skybox), the audio clip lengths,
// and the quality levels. When it wakes it hands them to the world's MediaWorld.
#include <vector>

#include "platform/core/component.h"
#include "platform/media/media_world.h"

namespace pl {

class MediaSettings : public Component {
public:
    PL_COMPONENT(MediaSettings)

    RenderSettings render;
    std::vector<AudioClipInfo> audioClips;
    float defaultClipLength = 1;
    std::vector<QualityLevel> qualityLevels;  // empty: the engine's stock list stays
    int qualityLevel = -1;                    // -1: the current level stays

    void Awake() override;
    // Hands the fields to the MediaWorld again (after a designer edit at run time).
    void Apply();

    static void Register(TypeBuilder<MediaSettings>& t) {
        t.Field("render", &MediaSettings::render);
        t.Field("audioClips", &MediaSettings::audioClips);
        t.Field("defaultClipLength", &MediaSettings::defaultClipLength);
        t.Field("qualityLevels", &MediaSettings::qualityLevels);
        t.Field("qualityLevel", &MediaSettings::qualityLevel);
        t.ExecutionOrder(-1000);
    }
};

}  // namespace pl
