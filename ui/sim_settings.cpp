/*
 * Holds what the settings controls share: the click sounds, the saving and labelling of a chosen
 * value, the camera lookup, and the registration of the settings members on SimManager's type.
 * Record stores a value and shows its text but does not apply it to the game; that stays with the
 * caller. Clicks can be held back until the manager's late start is done. Registration is split
 * into groups that all add to the same type builder.
 */
#include "ui/sim_settings.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"

// Takes its loudness from volume_UI at the time of the call, so a caller that changes the
// interface volume first lets the player hear the new level. A missing source or clip name makes
// it silent.
void SimSettings::PlayClick(Click click) {
    SimManager& s = sim();
    const std::string& clip = click == Click::Up ? volumeUpSoundClip : volumeDownSoundClip;
    if (s.twoDimensionAudioSource && !clip.empty()) s.twoDimensionAudioSource->PlayOneShot(clip, volume_UI);
}

// Silent until hasDoneLateStart is set, so a setting applied earlier in the start-up makes no
// sound.
void SimSettings::PlayClickAfterStart(Click click) {
    if (sim().hasDoneLateStart) PlayClick(click);
}

// The number and its wording are passed separately, because the text on the label need not be the
// stored index.
void SimSettings::Record(std::string_view stem, int value, const pl::Ref<pl::Label>& label,
                         const std::string& text) {
    SimManager& s = sim();
    // SlotKey builds the key from the stem, so callers pass the bare stem. The value is stored
    // before the label is looked at, and a missing label does not stop the save.
    s.store().SetInt(s.SlotKey(stem), value);
    if (label) label->SetText(text);
}

// The camera set on the manager wins over the world's main one. The fallback is not kept, so it is
// looked up again on each call until mainCamera is set.
pl::Camera* SimSettings::MainCamera() {
    if (sim().mainCamera) return sim().mainCamera.get();
    return pl::Camera::main(sim().world());
}

void SimSettings::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    // The string is the published name: renaming the member alone leaves it as it was, and
    // anything that finds the field by name depends on it.
    t.Field("volumeLevel", &SimSettings::volumeLevel);
    t.Field("musicVolumeLevel", &SimSettings::musicVolumeLevel);
    t.Field("uiVolumeLevel", &SimSettings::uiVolumeLevel);
    // The game menu's own click reads this same field, so one value governs both sounds.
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
    t.Field("volumeUpSoundClip", &SimSettings::volumeUpSoundClip);
    t.Field("volumeDownSoundClip", &SimSettings::volumeDownSoundClip);
    RegisterTargets(t);
    RegisterLabels(t);
    RegisterSteppers(t);
    RegisterSwitches(t);
    t.Method("ShowSettingsPanel", &SimSettings::ShowSettingsPanel);
    t.Method("UpdateSavedGameNames", &SimSettings::UpdateSavedGameNames);
}

// These are the scene objects and materials the settings act on, kept apart from the stored values
// above and the labels below.
void SimSettings::RegisterTargets(pl::TypeBuilder<SimManager>& t) {
    t.Field("enemySpawnCollider", &SimSettings::enemySpawnCollider);
    t.Field("faunaMoveCollider", &SimSettings::faunaMoveCollider);
    t.Field("biomeTerrains", &SimSettings::biomeTerrains);
    t.Field("extraAnimalSpawns", &SimSettings::extraAnimalSpawns);
    t.Field("myBlurScript", &SimSettings::myBlurScript);
    t.Field("gameDirLight", &SimSettings::gameDirLight);
    t.Field("waterRenderers", &SimSettings::waterRenderers);
    t.Field("lowQualityWaterMat", &SimSettings::lowQualityWaterMat);
    t.Field("highQualityWaterMat", &SimSettings::highQualityWaterMat);
    t.Field("waterReflectionScript", &SimSettings::waterReflectionScript);
    t.Field("postProssScript", &SimSettings::postProssScript);
    t.Field("mainHUDSprites", &SimSettings::mainHUDSprites);
    t.Field("mainHUDLabels", &SimSettings::mainHUDLabels);
}

// The texts beside the controls. One that is handed to Record may be left unset, as Record checks
// it before writing.
void SimSettings::RegisterLabels(pl::TypeBuilder<SimManager>& t) {
    t.Field("volumeLabel", &SimSettings::volumeLabel);
    t.Field("musicVolumeLabel", &SimSettings::musicVolumeLabel);
    t.Field("uiVolumeLabel", &SimSettings::uiVolumeLabel);
    t.Field("qualityLabel", &SimSettings::qualityLabel);
    t.Field("viewDistanceLabel", &SimSettings::viewDistanceLabel);
    t.Field("floraDistanceLabel", &SimSettings::floraDistanceLabel);
    t.Field("floraQualityLabel", &SimSettings::floraQualityLabel);
    t.Field("rotationSpeedLabel", &SimSettings::rotationSpeedLabel);
    t.Field("uiTransparencyLabel", &SimSettings::uiTransparencyLabel);
    t.Field("bloodLabel", &SimSettings::bloodLabel);
    t.Field("lockedCameraLabel", &SimSettings::lockedCameraLabel);
    t.Field("tooltipsLabel", &SimSettings::tooltipsLabel);
    t.Field("shadowsLabel", &SimSettings::shadowsLabel);
    t.Field("waterQualityLabel", &SimSettings::waterQualityLabel);
    t.Field("reflectionsLabel", &SimSettings::reflectionsLabel);
    t.Field("postProcessingLabel", &SimSettings::postProcessingLabel);
    t.Field("savedGameLabels", &SimSettings::savedGameLabels);
}
