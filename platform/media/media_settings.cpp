/*
 * Copies the scene's settings into the shared MediaWorld on waking and on request.
 */
#include "platform/media/media_settings.h"

#include <algorithm>

#include "platform/core/world.h"

namespace pl {

void MediaSettings::Awake() {
    Apply();
}

void MediaSettings::Apply() {
    MediaWorld& media = world().Service<MediaWorld>();
    media.render = render;
    media.defaultClipLength = std::max(0.0f, defaultClipLength);
    for (const auto& c : audioClips) media.SetClipLength(c.name, c.length);
    // The list goes in before the level is chosen, so the index applies to the new list.
    if (!qualityLevels.empty()) media.quality.SetLevels(qualityLevels);
    if (qualityLevel >= 0) media.quality.SetQualityLevel(qualityLevel, true);
}

}  // namespace pl
