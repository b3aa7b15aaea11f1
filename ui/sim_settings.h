#pragma once
// The player's settings as the manager keeps them: volume levels, graphics steps, camera rotation
// speed, HUD transparency and the switches, with what each one acts on and the label it shows. Every
// change is applied at once and written to its slot key; the second start-up step restores them
// through the same appliers.
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/blur_effect.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/media/material.h"
#include "platform/media/post_processing.h"
#include "platform/media/renderer.h"
#include "platform/media/water_reflection.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class SimSettings : public SimFacet<SimSettings> {
public:
    static constexpr int kMaxLevel = 10;  // volume levels, rotation speed and transparency
    static constexpr int kMaxStep = 4;    // quality, view distance, flora distance and quality
    static constexpr int kMinRotationSpeed = 1;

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

    // What the settings act on.
    pl::Ref<pl::SphereCollider> enemySpawnCollider;
    pl::Ref<pl::CapsuleCollider> faunaMoveCollider;
    std::vector<pl::Ref<pl::Terrain>> biomeTerrains;
    std::vector<pl::Ref<pl::GameObject>> extraAnimalSpawns;
    pl::Ref<pl::BlurEffect> myBlurScript;
    pl::Ref<pl::Light> gameDirLight;
    std::vector<pl::Ref<pl::Renderer>> waterRenderers;
    pl::Ref<pl::Material> lowQualityWaterMat;
    pl::Ref<pl::Material> highQualityWaterMat;
    pl::Ref<pl::WaterReflection> waterReflectionScript;
    pl::Ref<pl::PostProcessing> postProssScript;
    std::vector<pl::Ref<pl::Sprite>> mainHUDSprites;  // the HUD that takes the transparency
    std::vector<pl::Ref<pl::Label>> mainHUDLabels;

    // One label per setting (the music switch's is the zones' settings_AmbientMusicStatusLabel).
    pl::Ref<pl::Label> volumeLabel;
    pl::Ref<pl::Label> musicVolumeLabel;
    pl::Ref<pl::Label> uiVolumeLabel;
    pl::Ref<pl::Label> qualityLabel;
    pl::Ref<pl::Label> viewDistanceLabel;
    pl::Ref<pl::Label> floraDistanceLabel;
    pl::Ref<pl::Label> floraQualityLabel;
    pl::Ref<pl::Label> rotationSpeedLabel;
    pl::Ref<pl::Label> uiTransparencyLabel;
    pl::Ref<pl::Label> bloodLabel;
    pl::Ref<pl::Label> lockedCameraLabel;
    pl::Ref<pl::Label> tooltipsLabel;
    pl::Ref<pl::Label> shadowsLabel;
    pl::Ref<pl::Label> waterQualityLabel;
    pl::Ref<pl::Label> reflectionsLabel;
    pl::Ref<pl::Label> postProcessingLabel;
    std::array<pl::Ref<pl::Label>, 5> savedGameLabels{};  // the save page, by slot
    std::string volumeUpSoundClip;
    std::string volumeDownSoundClip;

    // Queries.
    bool IsBloodOn() const { return isBloodOn; }
    bool IsTooltipsOn() const { return isTooltipsOn; }
    float GetUIVolume() const { return volume_UI; }

    // Appliers (sim_settings_audio.cpp, sim_settings_graphics.cpp): each applies its field, writes
    // its key and shows its label.
    void SetVolume();
    void SetMusicVolume();
    void SetUIVolume();
    void ManageQualitySetting();
    void ManageViewDistance(int viewIndex);  // the field decides; the argument is the buttons' habit
    void ApplyViewDistance() { ManageViewDistance(viewDistanceIndex); }
    void ManageFloraDistance();
    void ManageFloraQuality();
    void ManageRotationSpeed();
    void ManageUITransparency();

    // Steppers.
    void VolumeUp();
    void VolumeDown();
    void MusicVolumeUp();
    void MusicVolumeDown();
    void UIVolumeUp();
    void UIVolumeDown();
    void RaiseQuality();
    void LowerQuality();
    void RaiseViewDistance();
    void LowerViewDistance();
    void RaiseFloraDistance();
    void LowerFloraDistance();
    void RaiseFloraQuality();
    void LowerFloraQuality();
    void RaiseRotationSpeed();
    void LowerRotationSpeed();
    void RaiseUITransparency();
    void LowerUITransparency();

    // Switches (sim_settings_switches.cpp).
    void TurnBloodOn();
    void TurnBloodOff();
    void TurnLockedCameraOn();
    void TurnLockedCameraOff();
    void TurnTooltipsOn();
    void TurnTooltipsOff();
    void TurnShadowsOn();
    void TurnShadowsOff();
    void SetWaterLQ();
    void SetWaterHQ();
    void WaterReflectionsOn();
    void WaterReflectionsOff();
    void PostProcessingOn();
    void PostProcessingOff();
    void TurnOnMusic();
    void TurnOffMusic();

    // The panel (sim_settings_panel.cpp).
    void ShowSettingsPanel();
    void UpdateSavedGameNames();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    enum class Click { Up, Down };
    // The up or down click at the interface volume.
    void PlayClick(Click click);
    // The same, only once the start-up restore is done (so the restore is silent).
    void PlayClickAfterStart(Click click);
    // Writes the slot key `stem` and shows `text` on `label`.
    void Record(std::string_view stem, int value, const pl::Ref<pl::Label>& label, const std::string& text);
    // Record, then the click once start-up is done: what every switch ends with.
    void Switched(std::string_view stem, int value, const pl::Ref<pl::Label>& label, const std::string& text,
                  Click click) {
        Record(stem, value, label, text);
        PlayClickAfterStart(click);
    }
    pl::Camera* MainCamera();
    void StepVolume(int& level, int delta, void (SimSettings::*apply)());
    void StepGraphics(int& index, int delta, void (SimSettings::*apply)());
    void StepAndReapply(int& value, int delta, int lo, void (SimSettings::*apply)());

    static void RegisterTargets(pl::TypeBuilder<SimManager>& t);
    static void RegisterLabels(pl::TypeBuilder<SimManager>& t);
    static void RegisterSteppers(pl::TypeBuilder<SimManager>& t);
    static void RegisterSwitches(pl::TypeBuilder<SimManager>& t);
};
