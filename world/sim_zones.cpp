/*
 * Applies a change of map zone to the sun colour, background sphere, music and season, and plays
 * the zone music and one-shot sounds. SetCurrentMapZone drives it and stores the zone in the
 * shared world state, where the later steps read it. A music change is a fade-out followed by a
 * delayed PlayZoneMusic, which looks its clip up through a cache that grows by zone.
 */
#include "world/sim_zones.h"

#include <string>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/resources/resources.h"
#include "platform/ui/tween_system.h"

namespace {

constexpr float kSunBlendStepSeconds = 0.2f;
constexpr float kSphereMoveSeconds = 5;
constexpr float kMusicFadeOutSeconds = 0.5f;
constexpr float kMusicChangeDelay = 5;
constexpr float kMusicRiseSpeed = 1;

bool InTable(int index, size_t size) {
    return index >= 0 && size_t(index) < size;
}

}  // namespace

// A zone outside a table leaves that table's effect as it was, but still becomes the current zone.
void SimZones::SetCurrentMapZone(int z) {
    SimManager& s = sim();
    if (InTable(z, mapSunColors.size())) s.ChangeSunColor(mapSunColors[size_t(z)], kSunBlendStepSeconds);
    if (s.backgroundSphereTransform && InTable(z, backgroundHeightZoneLevels.size()))
        s.world().Service<pl::TweenSystem>().MoveLocal(s.backgroundSphereTransform->gameObject(),
                                                       {0, backgroundHeightZoneLevels[size_t(z)], 0},
                                                       kSphereMoveSeconds);
    s.SetZone(z);
    // With the music off, a zone change starts none. If the source has already stopped in the 5 s
    // gap, the pending PlayZoneMusic still picks the latest zone, as it reads curZoneIndex when it
    // runs.
    if (zoneMusicSource && zoneMusicSource->isPlaying()) ChangeZoneMusic();
    s.UpdateSeason();
}

int SimZones::GetZoneIndex() const {
    return sim().curZoneIndex;
}

std::string SimZones::ZoneMusicClip(int zone) {
    SimManager& s = sim();
    // Zone indexes come from designer triggers: a negative one has no music.
    if (zone < 0) return {};
    // Zone 5 with three entries grows the list to six, the new ones empty. This must come before
    // the reference below is taken, since a resize can move the strings.
    if (size_t(zone) >= s.zoneMusicClip.size()) s.zoneMusicClip.resize(size_t(zone) + 1);
    std::string& cached = s.zoneMusicClip[size_t(zone)];
    if (cached.empty()) {
        const std::string path = "Music/Zone" + std::to_string(zone);
        // A failed load leaves the entry empty, so the next request for the zone tries again.
        if (const pl::ResourceDescriptor* clip =
                s.world().Service<pl::Resources>().Load(path, pl::ResourceKind::AudioClip))
            cached = clip->name;
    }
    return cached;
}

void SimZones::PlayZoneMusic() {
    SimManager& s = sim();
    const std::string clip = ZoneMusicClip(s.curZoneIndex);
    if (zoneMusicSource && !clip.empty()) {
        zoneMusicSource->SetClip(clip);
        // The volume level counts in tenths: 7 gives a target of 0.7.
        s.SoftStartAudio(zoneMusicSource.get(), float(s.musicVolumeLevel) / 10, kMusicRiseSpeed);
    }
    if (settings_AmbientMusicStatusLabel) settings_AmbientMusicStatusLabel->SetText("On");
}

void SimZones::ChangeZoneMusic() {
    SimManager& s = sim();
    s.SoftStopAudio(zoneMusicSource.get(), kMusicFadeOutSeconds);
    // Zone changes in quick succession restart the wait, leaving one pending start.
    s.CancelInvoke("PlayZoneMusic");
    s.Invoke("PlayZoneMusic", kMusicChangeDelay);
}

void SimZones::PlaySoundEffect(const std::string& nSound) {
    SimManager& s = sim();
    if (s.twoDimensionAudioSource && !nSound.empty()) s.twoDimensionAudioSource->PlayOneShot(nSound);
}

void SimZones::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("mapSunColors", &SimZones::mapSunColors);
    t.Field("backgroundHeightZoneLevels", &SimZones::backgroundHeightZoneLevels);
    t.Field("zoneMusicSource", &SimZones::zoneMusicSource);
    t.Field("settings_AmbientMusicStatusLabel", &SimZones::settings_AmbientMusicStatusLabel);
    t.Method("SetCurrentMapZone", &SimZones::SetCurrentMapZone);
    // ChangeZoneMusic schedules and cancels by this name, so the strings must stay the same.
    t.Method("PlayZoneMusic", &SimZones::PlayZoneMusic);
    t.Method("ChangeZoneMusic", &SimZones::ChangeZoneMusic);
    t.Method("PlaySoundEffect", &SimZones::PlaySoundEffect);
}
