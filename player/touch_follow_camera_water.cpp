// The follow camera's camera-style keys and its water: the surface effects kept at the water level
// and the underwater look switched as the camera dips below the surface and comes up again.
#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/media_world.h"
#include "player/touch_follow_camera.h"

namespace {

constexpr int kLockedStyle = 0;
constexpr int kFreeStyle = 1;
// A negative start puts the near edge of the fog behind the camera: with linear fog from -10 to
// 40, something right at the lens is already (0 + 10) / 50 = 20% fogged.
constexpr float kUnderwaterFogStart = -10;
constexpr float kUnderwaterFogEnd = 40;
constexpr float kUnderwaterThunderVolume = 0.1f;
constexpr float kEnterWaterSeconds = 2;
constexpr float kSurfaceEffectsPeriod = 0.2f;

void Show(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void PlayAtOrigin(pl::World& world, const std::string& clip) {
    if (!clip.empty()) pl::AudioSource::PlayClipAtPoint(world, clip, pl::Vector3::zero());
}

}  // namespace

// Locking leaves isPOV as it stands, whereas FreeCamera clears it. Both write the choice to the
// store at once under the same key.
void TouchFollowCamera::LockCamera() {
    lockedCamera = true;
    world().store().SetInt(SaveKey::Global(stems::kCameraStyle), kLockedStyle);
    PlayAtOrigin(world(), volumeUpSoundClip);
}

void TouchFollowCamera::FreeCamera() {
    lockedCamera = false;
    world().store().SetInt(SaveKey::Global(stems::kCameraStyle), kFreeStyle);
    PlayAtOrigin(world(), volumeDownSoundClip);
    isPOV = false;
}

// Both fields are set before the routine starts because the routine reads them, not the arguments.
// Leaving the water also starts one, which ends at its first check of isInWater.
void TouchFollowCamera::SetWaterState(bool inWater, float level) {
    isInWater = inWater;
    curWaterLevel = level;
    SetEffectsHeight(level);
    // One routine is enough: a newer water state replaces the older one's.
    if (surfaceRoutine_) StopRoutine(surfaceRoutine_);
    surfaceRoutine_ = StartRoutine(KeepEffectsOnSurface());
}

void TouchFollowCamera::SetEffectsHeight(float y) {
    if (!waterSurfaceEffects) return;
    pl::Vector3 p = waterSurfaceEffects->position();
    p.y = y;
    waterSurfaceEffects->SetPosition(p);
}

// Reads isInWater and curWaterLevel afresh on each pass, so a changed level shows within 0.2 s.
// Only the height is written; x and z stay with whatever else moves the effects.
pl::Routine TouchFollowCamera::KeepEffectsOnSurface() {
    while (isInWater) {
        SetEffectsHeight(curWaterLevel);
        co_await pl::WaitForSeconds{kSurfaceEffectsPeriod};
    }
}

void TouchFollowCamera::SetUnderwater(bool state) {
    // Only a real change may pass: a second call with true would save the underwater fog (-10 and
    // 40) as the normal one, and surfacing could no longer bring the old fog back.
    if (state == isUnderwater) return;
    isUnderwater = state;
    pl::RenderSettings& render = world().Service<pl::MediaWorld>().render;
    if (state) {
        if (isCausticsOn) Show(causticEffects, true);
        if (lightningAudio) lightningAudio->SetVolume(kUnderwaterThunderVolume);
        Show(oceanBGObject, true);
        // Must be read before the two lines below overwrite the distances; the surfacing branch
        // restores from these fields.
        normFogStart = render.fogStartDistance;
        normFogEnd = render.fogEndDistance;
        render.fogStartDistance = kUnderwaterFogStart;
        render.fogEndDistance = kUnderwaterFogEnd;
        Show(underwaterBubbles, true);
        Show(camEnterWaterParticles, true);
        // Called by name, so renaming the method means changing this string too.
        Invoke("DisableEnterWaterParticles", kEnterWaterSeconds);
        if (SimManager::instance) SimManager::instance->SetUnderwaterFog();
    } else {
        if (isCausticsOn) Show(causticEffects, false);
        if (lightningAudio) lightningAudio->SetVolume(1);
        Show(oceanBGObject, false);
        render.fogStartDistance = normFogStart;
        render.fogEndDistance = normFogEnd;
        Show(underwaterBubbles, false);
        if (SimManager::instance) SimManager::instance->SetNormalFog();
    }
    // TODO(flora and fauna ring): restart the water-plant routine by name, telling each GrassMover of
    // flippableWaterFlora SetPlayerWaterState(isUnderwater), one every 0.001 s.
}

void TouchFollowCamera::DisableEnterWaterParticles() {
    if (isUnderwater) Show(camEnterWaterParticles, false);
}

// Sets the flag and the visible effect without saving. Turned on above water, the effect stays
// hidden and SetUnderwater shows it at the next dive. TurnCausticsOn and TurnCausticsOff add the
// stored setting and the sound.
void TouchFollowCamera::SetCaustics(bool on) {
    isCausticsOn = on;
    Show(causticEffects, false);
    if (on && isUnderwater) Show(causticEffects, true);
}

void TouchFollowCamera::TurnCausticsOn() {
    SetCaustics(true);
    world().store().SetInt(SaveKey::Global(stems::kCaustics), 1);
    PlayAtOrigin(world(), volumeUpSoundClip);
}

void TouchFollowCamera::TurnCausticsOff() {
    SetCaustics(false);
    world().store().SetInt(SaveKey::Global(stems::kCaustics), 0);
    PlayAtOrigin(world(), volumeDownSoundClip);
}
