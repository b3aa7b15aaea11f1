// The settings' on and off buttons: each sets its switch, writes its key and label, and clicks up
// for on and down for off (after start-up, so the restore is silent; the shadows click always).
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "ui/sim_settings.h"

namespace {
constexpr float kReflectionIntensity = 0.45f;
constexpr float kMusicFadeSeconds = 0.5f;
// The material looks the parameter up by this string, so it must match the name its shader uses.
const std::string kReflectionParameter = "_ReflectionIntensity";
}  // namespace

// The field is what IsBloodOn reports, so the change takes effect for the next caller that asks;
// nothing else is applied here.
void SimSettings::TurnBloodOn() {
    isBloodOn = true;
    Switched(stems::kActivateBlood, 1, bloodLabel, "On", Click::Up);
}

void SimSettings::TurnBloodOff() {
    isBloodOn = false;
    Switched(stems::kActivateBlood, 0, bloodLabel, "Off", Click::Down);
}

void SimSettings::TurnLockedCameraOn() {
    // The camera script holds this state itself, with no copy in the settings. Without a script
    // the choice still reaches the key and the label.
    if (sim().playerCameraScript) sim().playerCameraScript->stayBehindTarget = true;
    Switched(stems::kActivateLockedCamera, 1, lockedCameraLabel, "On", Click::Up);
}

void SimSettings::TurnLockedCameraOff() {
    if (sim().playerCameraScript) sim().playerCameraScript->stayBehindTarget = false;
    Switched(stems::kActivateLockedCamera, 0, lockedCameraLabel, "Off", Click::Down);
}

// The tooltip key stores the opposite: 1 means the tips are off.
void SimSettings::TurnTooltipsOn() {
    isTooltipsOn = true;
    // The stored value is the inverse of isTooltipsOn, while the label and the click follow the
    // field. Code that reads this key has to invert it too.
    Switched(stems::kDeactivateTooltips, 0, tooltipsLabel, "On", Click::Up);
}

void SimSettings::TurnTooltipsOff() {
    isTooltipsOn = false;
    Switched(stems::kDeactivateTooltips, 1, tooltipsLabel, "Off", Click::Down);
}

// Record and PlayClick are called separately because Switched would hold the click back until
// start-up is done.
void SimSettings::TurnShadowsOn() {
    if (gameDirLight) gameDirLight->shadows = pl::LightShadows::Soft;
    Record(stems::kActivateShadows, 1, shadowsLabel, "On");
    PlayClick(Click::Up);
}

void SimSettings::TurnShadowsOff() {
    // None replaces the Soft mode set by TurnShadowsOn; the light itself stays enabled.
    if (gameDirLight) gameDirLight->shadows = pl::LightShadows::None;
    Record(stems::kActivateShadows, 0, shadowsLabel, "Off");
    PlayClick(Click::Down);
}

// The key marks low quality: 1 is low and 0 is high. The click follows the stored value, not the
// quality, so choosing low sounds "up" and choosing high sounds "down".
void SimSettings::SetWaterLQ() {
    for (const auto& water : waterRenderers)
        if (water) water->SetSharedMaterial(lowQualityWaterMat.get());
    Switched(stems::kWaterQuality, 1, waterQualityLabel, "Low", Click::Up);
}

void SimSettings::SetWaterHQ() {
    // The same material is handed to each water renderer, so a parameter later set on it by the
    // reflection switches reaches all of them.
    for (const auto& water : waterRenderers)
        if (water) water->SetSharedMaterial(highQualityWaterMat.get());
    Switched(stems::kWaterQuality, 0, waterQualityLabel, "High", Click::Down);
}

void SimSettings::WaterReflectionsOn() {
    // Written to the high quality material even while the low one is in use, so the intensity is
    // already right when SetWaterHQ hands that material out.
    if (highQualityWaterMat) highQualityWaterMat->SetFloat(kReflectionParameter, kReflectionIntensity);
    if (waterReflectionScript) waterReflectionScript->SetEnabled(true);
    // TODO(scene effects): waterFakeWavesScript.isReflectionOn = true.
    Switched(stems::kActivateReflections, 1, reflectionsLabel, "On", Click::Up);
}

void SimSettings::WaterReflectionsOff() {
    // Both halves are undone: the intensity on the material goes to 0 and the reflection script
    // stops. Turning off only one would leave the other at its "on" state.
    if (highQualityWaterMat) highQualityWaterMat->SetFloat(kReflectionParameter, 0);
    if (waterReflectionScript) waterReflectionScript->SetEnabled(false);
    // TODO(scene effects): waterFakeWavesScript.isReflectionOn = false.
    Switched(stems::kActivateReflections, 0, reflectionsLabel, "Off", Click::Down);
}

// The key stores the opposite: 1 means post-processing is off.
void SimSettings::PostProcessingOn() {
    if (postProssScript) postProssScript->SetEnabled(true);
    Switched(stems::kDeactivatePostProcessing, 0, postProcessingLabel, "On", Click::Up);
}

void SimSettings::PostProcessingOff() {
    // The effect is disabled while the key gets 1, so a restore has to read 1 as a call to this
    // method.
    if (postProssScript) postProssScript->SetEnabled(false);
    Switched(stems::kDeactivatePostProcessing, 1, postProcessingLabel, "Off", Click::Down);
}

// Playing the zone's music sets its own "On" label.
void SimSettings::TurnOnMusic() {
    SimManager& s = sim();
    s.PlayZoneMusic();
    // The key is written directly instead of through Record, which would also set the label that
    // PlayZoneMusic has already taken care of.
    s.store().SetInt(s.SlotKey(stems::kActivateMusic), 1);
    PlayClickAfterStart(Click::Up);
}

void SimSettings::TurnOffMusic() {
    SimManager& s = sim();
    // The music fades over half a second instead of being cut; the key and the label change at
    // once, without waiting for the fade.
    s.SoftStopAudio(s.zoneMusicSource.get(), kMusicFadeSeconds);
    Switched(stems::kActivateMusic, 0, s.settings_AmbientMusicStatusLabel, "Off", Click::Down);
}

// The methods are registered on SimManager's type although they belong to this facet. The strings
// are independent of the C++ names, so renaming a method does not change the name it is registered
// under.
void SimSettings::RegisterSwitches(pl::TypeBuilder<SimManager>& t) {
    t.Method("TurnBloodOn", &SimSettings::TurnBloodOn);
    t.Method("TurnBloodOff", &SimSettings::TurnBloodOff);
    t.Method("TurnLockedCameraOn", &SimSettings::TurnLockedCameraOn);
    t.Method("TurnLockedCameraOff", &SimSettings::TurnLockedCameraOff);
    t.Method("TurnTooltipsOn", &SimSettings::TurnTooltipsOn);
    t.Method("TurnTooltipsOff", &SimSettings::TurnTooltipsOff);
    t.Method("TurnShadowsOn", &SimSettings::TurnShadowsOn);
    t.Method("TurnShadowsOff", &SimSettings::TurnShadowsOff);
    t.Method("SetWaterLQ", &SimSettings::SetWaterLQ);
    t.Method("SetWaterHQ", &SimSettings::SetWaterHQ);
    t.Method("WaterReflectionsOn", &SimSettings::WaterReflectionsOn);
    t.Method("WaterReflectionsOff", &SimSettings::WaterReflectionsOff);
    t.Method("PostProcessingOn", &SimSettings::PostProcessingOn);
    t.Method("PostProcessingOff", &SimSettings::PostProcessingOff);
    t.Method("TurnOnMusic", &SimSettings::TurnOnMusic);
    t.Method("TurnOffMusic", &SimSettings::TurnOffMusic);
}
