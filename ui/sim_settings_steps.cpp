// The settings' up and down buttons. Four rules, as the settings page has always behaved: volumes
// click only when they move; the graphics steps click the other way round (raising sounds "down")
// even at a limit; rotation speed and transparency re-apply even at a limit.
#include "core/sim_manager.h"
#include "ui/sim_settings.h"

namespace {

// One step of `value` by `delta` within lo..hi; true when it moved.
bool StepWithin(int& value, int delta, int lo, int hi) {
    const int next = value + delta;
    if (next < lo || next > hi) return false;
    value = next;
    return true;
}

}  // namespace

// Volumes: a step only within 0..10, with its click, also before start-up.
void SimSettings::StepVolume(int& level, int delta, void (SimSettings::*apply)()) {
    if (!StepWithin(level, delta, 0, kMaxLevel)) return;
    PlayClick(delta > 0 ? Click::Up : Click::Down);
    (this->*apply)();
}

// Graphics steps within 0..4: raising plays the down click and lowering the up one, at a limit too.
void SimSettings::StepGraphics(int& index, int delta, void (SimSettings::*apply)()) {
    if (StepWithin(index, delta, 0, kMaxStep)) (this->*apply)();
    PlayClickAfterStart(delta > 0 ? Click::Down : Click::Up);
}

// Rotation speed and transparency apply again even when the step stops at a limit.
void SimSettings::StepAndReapply(int& value, int delta, int lo, void (SimSettings::*apply)()) {
    StepWithin(value, delta, lo, kMaxLevel);
    (this->*apply)();
    PlayClickAfterStart(delta > 0 ? Click::Up : Click::Down);
}

void SimSettings::VolumeUp() {
    StepVolume(volumeLevel, +1, &SimSettings::SetVolume);
}
void SimSettings::VolumeDown() {
    StepVolume(volumeLevel, -1, &SimSettings::SetVolume);
}
void SimSettings::MusicVolumeUp() {
    StepVolume(musicVolumeLevel, +1, &SimSettings::SetMusicVolume);
}
void SimSettings::MusicVolumeDown() {
    StepVolume(musicVolumeLevel, -1, &SimSettings::SetMusicVolume);
}
void SimSettings::UIVolumeUp() {
    StepVolume(uiVolumeLevel, +1, &SimSettings::SetUIVolume);
}
void SimSettings::UIVolumeDown() {
    StepVolume(uiVolumeLevel, -1, &SimSettings::SetUIVolume);
}
void SimSettings::RaiseQuality() {
    StepGraphics(qualityIndex, +1, &SimSettings::ManageQualitySetting);
}
void SimSettings::LowerQuality() {
    StepGraphics(qualityIndex, -1, &SimSettings::ManageQualitySetting);
}
void SimSettings::RaiseViewDistance() {
    StepGraphics(viewDistanceIndex, +1, &SimSettings::ApplyViewDistance);
}
void SimSettings::LowerViewDistance() {
    StepGraphics(viewDistanceIndex, -1, &SimSettings::ApplyViewDistance);
}
void SimSettings::RaiseFloraDistance() {
    StepGraphics(floraDistanceIndex, +1, &SimSettings::ManageFloraDistance);
}
void SimSettings::LowerFloraDistance() {
    StepGraphics(floraDistanceIndex, -1, &SimSettings::ManageFloraDistance);
}
void SimSettings::RaiseFloraQuality() {
    StepGraphics(floraQualityIndex, +1, &SimSettings::ManageFloraQuality);
}
void SimSettings::LowerFloraQuality() {
    StepGraphics(floraQualityIndex, -1, &SimSettings::ManageFloraQuality);
}
void SimSettings::RaiseRotationSpeed() {
    StepAndReapply(touchRotationSpeed, +1, kMinRotationSpeed, &SimSettings::ManageRotationSpeed);
}
void SimSettings::LowerRotationSpeed() {
    StepAndReapply(touchRotationSpeed, -1, kMinRotationSpeed, &SimSettings::ManageRotationSpeed);
}
void SimSettings::RaiseUITransparency() {
    StepAndReapply(uiTransparencyIndex, +1, 0, &SimSettings::ManageUITransparency);
}
void SimSettings::LowerUITransparency() {
    StepAndReapply(uiTransparencyIndex, -1, 0, &SimSettings::ManageUITransparency);
}

void SimSettings::RegisterSteppers(pl::TypeBuilder<SimManager>& t) {
    t.Method("VolumeUp", &SimSettings::VolumeUp);
    t.Method("VolumeDown", &SimSettings::VolumeDown);
    t.Method("MusicVolumeUp", &SimSettings::MusicVolumeUp);
    t.Method("MusicVolumeDown", &SimSettings::MusicVolumeDown);
    t.Method("UIVolumeUp", &SimSettings::UIVolumeUp);
    t.Method("UIVolumeDown", &SimSettings::UIVolumeDown);
    t.Method("RaiseQuality", &SimSettings::RaiseQuality);
    t.Method("LowerQuality", &SimSettings::LowerQuality);
    t.Method("RaiseViewDistance", &SimSettings::RaiseViewDistance);
    t.Method("LowerViewDistance", &SimSettings::LowerViewDistance);
    t.Method("RaiseFloraDistance", &SimSettings::RaiseFloraDistance);
    t.Method("LowerFloraDistance", &SimSettings::LowerFloraDistance);
    t.Method("RaiseFloraQuality", &SimSettings::RaiseFloraQuality);
    t.Method("LowerFloraQuality", &SimSettings::LowerFloraQuality);
    t.Method("RaiseRotationSpeed", &SimSettings::RaiseRotationSpeed);
    t.Method("LowerRotationSpeed", &SimSettings::LowerRotationSpeed);
    t.Method("RaiseUITransparency", &SimSettings::RaiseUITransparency);
    t.Method("LowerUITransparency", &SimSettings::LowerUITransparency);
    t.Method("SetVolume", &SimSettings::SetVolume);
    t.Method("SetMusicVolume", &SimSettings::SetMusicVolume);
    t.Method("SetUIVolume", &SimSettings::SetUIVolume);
    t.Method("ManageQualitySetting", &SimSettings::ManageQualitySetting);
    t.Method("ManageViewDistance", &SimSettings::ManageViewDistance);
    t.Method("ManageFloraDistance", &SimSettings::ManageFloraDistance);
    t.Method("ManageFloraQuality", &SimSettings::ManageFloraQuality);
    t.Method("ManageRotationSpeed", &SimSettings::ManageRotationSpeed);
    t.Method("ManageUITransparency", &SimSettings::ManageUITransparency);
}
