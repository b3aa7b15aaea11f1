#pragma once
// The ear of the scene (on the main camera). Its volume and pause are global to the world, kept by
// the MediaWorld; the static helpers read and set them.
#include "platform/core/component.h"

namespace pl {

class World;

class AudioListener : public Component {
public:
    PL_COMPONENT(AudioListener)

    // Master volume 0..1 (the game volume setting is level / 10).
    static float volume(World& world);
    static void SetVolume(World& world, float v);
    static bool paused(World& world);
    static void SetPaused(World& world, bool on);
};

}  // namespace pl
