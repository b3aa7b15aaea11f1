/*
 * The helpers keep nothing themselves: each looks up the world's MediaWorld and reads or sets the
 * value there, so all listeners of one world share it.
 */
#include "platform/media/audio_listener.h"

#include "platform/core/world.h"
#include "platform/media/media_world.h"

namespace pl {

float AudioListener::volume(World& world) {
    return world.Service<MediaWorld>().listenerVolume();
}
void AudioListener::SetVolume(World& world, float v) {
    world.Service<MediaWorld>().SetListenerVolume(v);
}
bool AudioListener::paused(World& world) {
    return world.Service<MediaWorld>().listenerPaused;
}
void AudioListener::SetPaused(World& world, bool on) {
    world.Service<MediaWorld>().listenerPaused = on;
}

}  // namespace pl
