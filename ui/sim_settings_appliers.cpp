// What each setting does to the engine, the camera, the terrains and the HUD, by its level.
#include <algorithm>
#include <array>
#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/audio_listener.h"
#include "platform/media/media_world.h"
#include "ui/sim_settings.h"

namespace {

// Shared by quality, view distance, flora distance and flora quality. kMaxStep is the highest
// index rather than a count, hence the + 1 here and in the tables below.
constexpr std::array<const char*, SimSettings::kMaxStep + 1> kStepNames{"Very Low", "Low", "Medium", "High",
                                                                        "Very High"};

// A stored index is brought into range before it gets here; this keeps a table read safe anyway.
size_t StepRow(int index) {
    // The clamp has to come before the cast: -1 cast first would become a huge row, whereas here
    // it gives row 0, and 7 gives row 4.
    return size_t(std::clamp(index, 0, SimSettings::kMaxStep));
}

// Maps a level of 0 to 10 onto 0 to 1. The cast keeps the division out of integers: 5 gives 0.5,
// not 0.
float Tenths(int level) {
    return float(level) / 10;
}

// The extra spawners a view distance turns on: none at Medium, the first half at High, all at Very
// High; the two lowest steps leave them as they are.
enum class ExtraSpawns { Unchanged, AllOff, FirstHalf, AllOn };

// The table fills these members by position, so reordering them means reordering every row as
// well. The distances and radii go to their targets unscaled.
struct ViewDistanceRow {
    float farClip, spawnRadius, fogEnd, fogDensity, floraMoverRadius, treeDistance;
    ExtraSpawns extras;
};

// In each row the spawn radius, fog end, flora mover radius and tree distance all exceed the far
// clip, for example 95, 95, 110 and 95 against 90 at Medium. Keep that relation when tuning a row.
constexpr std::array<ViewDistanceRow, SimSettings::kMaxStep + 1> kViewDistance{{
    {60, 65, 65, 0.007f, 65, 65, ExtraSpawns::Unchanged},
    {75, 80, 80, 0.006f, 80, 80, ExtraSpawns::Unchanged},
    {90, 95, 95, 0.005f, 110, 95, ExtraSpawns::AllOff},
    {120, 135, 125, 0.004f, 145, 125, ExtraSpawns::FirstHalf},
    {160, 185, 170, 0.003f, 190, 170, ExtraSpawns::AllOn},
}};

struct FloraDistanceRow {
    float detailDistance, billboardDistance;
};
// The billboard distance stays above the detail distance in each row, and Very Low sets the detail
// distance to 0.
constexpr std::array<FloraDistanceRow, SimSettings::kMaxStep + 1> kFloraDistance{
    {{0, 10}, {20, 30}, {30, 60}, {50, 90}, {90, 130}}};
constexpr std::array<float, SimSettings::kMaxStep + 1> kFloraDensity{0.1f, 0.3f, 0.6f, 0.8f, 1};

// The HUD's alpha at a transparency level: never quite opaque.
constexpr float kTransparencySteps = 13;

}  // namespace

// The level goes to the world's listener instead of a single source, so 10 sets the listener to
// 1.0 and 0 sets it to zero.
void SimSettings::SetVolume() {
    pl::AudioListener::SetVolume(sim().world(), Tenths(volumeLevel));
    Record(stems::kGameVolume, volumeLevel, volumeLabel, std::to_string(volumeLevel));
}

void SimSettings::SetMusicVolume() {
    SimManager& s = sim();
    // Without a zone music source the level is still recorded and shown; only the sound change is
    // skipped.
    if (s.zoneMusicSource) s.zoneMusicSource->SetVolume(Tenths(musicVolumeLevel));
    Record(stems::kMusicVolume, musicVolumeLevel, musicVolumeLabel, std::to_string(musicVolumeLevel));
}

void SimSettings::SetUIVolume() {
    // No source is touched here: the value is kept for GetUIVolume and the clicks. StepVolume
    // clicks before it calls this, so the click of a UI volume step still sounds at the previous
    // volume.
    volume_UI = Tenths(uiVolumeLevel);
    Record(stems::kUIVolume, uiVolumeLevel, uiVolumeLabel, std::to_string(uiVolumeLevel));
}

void SimSettings::ManageQualitySetting() {
    pl::QualitySettings& quality = sim().world().Service<pl::MediaWorld>().quality;
    const int n = quality.levelCount();
    const size_t row = StepRow(qualityIndex);
    if (n > 0) {
        // The two lowest steps count from the bottom of the engine's levels and the others from
        // the middle or the top: with n = 8 they give 1, 2, 3, 6 and 7. Small counts can fall
        // outside at either end: n = 1 gives -1 for Medium and 2 for Low, and both become 0.
        const std::array<int, SimSettings::kMaxStep + 1> levels{1, 2, n / 2 - 1, n - 2, n - 1};
        // A device with few levels would be asked for one it lacks: take the nearest it has.
        quality.SetQualityLevel(std::clamp(levels[row], 0, n - 1), false);
        // Blur is off at Very Low only.
        if (myBlurScript) myBlurScript->SetEnabled(row > 0);
    }
    // When the engine reports no levels, nothing is applied and the label reads "Very Low", but
    // the chosen index is still recorded.
    Record(stems::kQualitySettings, qualityIndex, qualityLabel, kStepNames[n > 0 ? row : 0]);
}

void SimSettings::ManageViewDistance(int /*viewIndex*/) {
    SimManager& s = sim();
    const size_t row = StepRow(viewDistanceIndex);
    const ViewDistanceRow& v = kViewDistance[row];
    if (pl::Camera* cam = MainCamera()) cam->farClipPlane = v.farClip;
    if (enemySpawnCollider) enemySpawnCollider->radius = v.spawnRadius;
    pl::RenderSettings& render = s.world().Service<pl::MediaWorld>().render;
    render.fogEndDistance = v.fogEnd;
    render.fogDensity = v.fogDensity;
    if (faunaMoveCollider) faunaMoveCollider->radius = v.floraMoverRadius;
    for (const auto& terrain : biomeTerrains)
        if (terrain) terrain->treeDistance = v.treeDistance;
    // The half rounds down: with five spawners, High turns on 0 and 1 and turns off 2 to 4.
    const size_t half = extraAnimalSpawns.size() / 2;
    for (size_t i = 0; i < extraAnimalSpawns.size(); ++i) {
        if (!extraAnimalSpawns[i] || v.extras == ExtraSpawns::Unchanged) continue;
        const bool on = v.extras == ExtraSpawns::AllOn || (v.extras == ExtraSpawns::FirstHalf && i < half);
        // Spawners are switched off as well as on, so stepping down from Very High to High stops
        // the second half, and Medium then stops the rest.
        extraAnimalSpawns[i]->SetActive(on);
    }
    Record(stems::kViewDistanceSettings, viewDistanceIndex, viewDistanceLabel, kStepNames[row]);
}

void SimSettings::ManageFloraDistance() {
    const size_t row = StepRow(floraDistanceIndex);
    for (const auto& terrain : biomeTerrains) {
        if (!terrain) continue;
        terrain->detailObjectDistance = kFloraDistance[row].detailDistance;
        terrain->treeBillboardDistance = kFloraDistance[row].billboardDistance;
    }
    Record(stems::kFloraDistanceSettings, floraDistanceIndex, floraDistanceLabel, kStepNames[row]);
}

void SimSettings::ManageFloraQuality() {
    const size_t row = StepRow(floraQualityIndex);
    for (const auto& terrain : biomeTerrains)
        if (terrain) terrain->detailObjectDensity = kFloraDensity[row];
    Record(stems::kFloraQualitySettings, floraQualityIndex, floraQualityLabel, kStepNames[row]);
}

void SimSettings::ManageRotationSpeed() {
    SimManager& s = sim();
    // The level is passed on as it is, 1 to 10 from the buttons, without scaling to a fraction.
    if (s.playerCameraScript) s.playerCameraScript->SetRotationModifier(touchRotationSpeed);
    Record(stems::kRotationSpeedSettings, touchRotationSpeed, rotationSpeedLabel,
           std::to_string(touchRotationSpeed));
}

void SimSettings::ManageUITransparency() {
    // A higher level makes the HUD more opaque: 0 gives alpha 0, 5 about 0.38 and 10 about 0.77.
    const float alpha = float(uiTransparencyIndex) / kTransparencySteps;
    for (const auto& sprite : mainHUDSprites)
        if (sprite) sprite->SetAlpha(alpha);
    for (const auto& label : mainHUDLabels)
        if (label) label->SetAlpha(alpha);
    Record(stems::kUITransparencySettings, uiTransparencyIndex, uiTransparencyLabel,
           std::to_string(uiTransparencyIndex));
}
