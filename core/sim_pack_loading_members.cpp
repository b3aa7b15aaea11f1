// The nine mate spots at load: each holds an egg, a member or nothing as the save says; and the prey
// waiting in the home den.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/save/color_codec.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/egg_timer.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "player/player_controller.h"

namespace {
constexpr int kMaxMateLevel = 200;
constexpr float kScatter = 2;          // a member without a land spot lands within this of the player
constexpr float kDropRayLength = 300;  // onto the ground below
constexpr float kLoadDropHeight = 1;
constexpr float kPreyScatter = 5;  // den prey lies within this of the den's centre in x and z
constexpr int kMaxDenPrey = 1;
constexpr float kPitchMin = 0.8f, kPitchMax = 1.2f;
// A joining member's body parts and height, about the template's own.
constexpr float kPartMin = 0.9f, kPartMax = 1.1f;
constexpr float kHeightMin = 1, kHeightMax = 1.2f;

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <size_t N>
void ShowRow(const std::array<pl::Ref<pl::GameObject>, N>& row, int i, bool on) {
    if (i >= 0 && size_t(i) < N) SetShown(row[size_t(i)], on);
}

// Removes an object of an earlier build at once from play; it is freed at the end of the frame.
void Discard(pl::World& world, pl::Ref<pl::GameObject>& go) {
    if (!go) return;
    go->SetActive(false);
    world.Destroy(*go);
    go = nullptr;
}
}  // namespace

void SimPackLoading::ClearMateSpot(int spot) {
    SimManager& s = sim();
    const auto k = size_t(spot);
    if (!s.mateAnimals[k] && !s.eggObjects[k]) return;
    ShowRow(mateFilledPanels, spot, false);
    ShowRow(mateHatchButtons, spot, false);
    ShowRow(mateEggPanels, spot, false);
    // A spot holds one or the other; should it hold both, neither may stay behind unlisted.
    Discard(s.world(), s.mateAnimals[k]);
    Discard(s.world(), s.eggObjects[k]);
}

void SimPackLoading::LoadEgg(int spot) {
    SimManager& s = sim();
    auto& store = s.store();
    const auto k = size_t(spot);
    // An egg whose pack has no home den yet lies in the first den.
    const int e = store.GetInt(s.SpeciesKey(stems::kEggSpotIndex, spot));
    if (eggPrefab) s.PlaceEgg(spot, e, *eggPrefab);
    const float timeLeft = pl::FiniteOr(store.GetFloat(s.SpeciesKey(stems::kEggTimer, spot)), 0);
    // The egg's HUD rows go by the pack ID that will hatch, one row per pack ID 1..9.
    const int i = s.packIndexOrganization[k + 1] - 1;
    if (i < 0 || i >= SimGameState::kMateSpotCount) return;
    if (timeLeft <= 0)
        s.EggReadyToHatch(i);
    else if (EggTimer* timer = s.eggTimerScripts[size_t(i)].get())
        timer->StartClock(i, std::min(timeLeft, EggTimer::kHatchSeconds));
    ShowRow(mateEggPanels, i, true);
}

void SimPackLoading::LoadMember(int spot) {
    SimManager& s = sim();
    auto& store = s.store();
    const auto k = size_t(spot);
    const int p = s.packIndexOrganization[k + 1];
    const int a = s.curAnimalIndex;
    if (a < 0 || size_t(a) >= matePrefabs.size() || !matePrefabs[size_t(a)]) {
        s.world().log().Warning("the scene has no member template for species " + std::to_string(a) +
                                "; mate spot " + std::to_string(spot) + " stays empty");
        return;
    }
    auto key = [&](std::string_view stem) { return s.MemberKey(p, stem); };
    const int level = std::clamp(store.GetInt(key(stems::kWolfLevel)), 1, kMaxMateLevel);
    s.mateCurrentLevel[k] = level;
    const pl::Vector3 playerPos =
        PlayerObject() ? PlayerObject()->transform().position() : pl::Vector3::zero();
    pl::GameObject& mate =
        s.world().Instantiate(*matePrefabs[size_t(a)], playerPos, pl::Quaternion::identity());
    // Named by its spot, so that a script and the window can tell the members apart.
    mate.SetName(matePrefabs[size_t(a)]->name() + std::to_string(spot));
    s.mateAnimals[k] = &mate;
    const int age = s.ControlledAgeIndex(p, MateBehaviorController::kAdultAge);
    const bool grown = age != MateBehaviorController::kBabyAge;
    const bool following = s.CheckIfFollowing(p);
    s.mateMaxHealth[k] = SimProgression::MateMaxHealthAt(0, level, 5);
    s.mateCurrentHealth[k] = s.mateMaxHealth[k];
    s.mateExperienceToNextLevel[k] = SimProgression::MateExperienceToNextLevel(level);
    // Within the level, as for the animal under control: the next gain levels up at most once.
    s.mateCurExperience[k] =
        std::clamp(store.GetInt(key(stems::kWolfExperience)), 0, s.mateExperienceToNextLevel[k]);
    mate.transform().SetPosition(MateArrivalPoint(spot, kLoadDropHeight));
    if (MateBehaviorController* member = mate.GetComponent<MateBehaviorController>()) {
        member->SetBondedMode(grown, spot, following);
        s.UpdateMemberFightStats(spot, p, level);
        DressMember(spot, p, level, age, store.GetInt(key(stems::kWolfGender)),
                    store.GetInt(key(stems::kWolfColor)), store.GetInt(key(stems::kWolfManeColor)));
        member->SetPitch(
            std::clamp(pl::FiniteOr(store.GetFloat(key(stems::kWolfPitch)), 0), kPitchMin, kPitchMax));
    }
    s.RestoreMateFactionMember(spot, p);
}

void SimPackLoading::DressMember(int spot, int packId, int level, int ageIndex, int genderIndex,
                                 int colorIndex, int maneIndex) {
    SimManager& s = sim();
    MateBehaviorController* member = s.SpotMember(spot);
    if (!member || !SimGameState::IsPackId(packId)) return;
    auto& store = s.store();
    auto key = [&](std::string_view stem) { return s.MemberKey(packId, stem); };
    const ColorStuff* looks = SpeciesLooks();
    auto material = [&](const std::vector<pl::Ref<pl::Material>>& list) {
        return size_t(spot) < list.size() ? list[size_t(spot)].get() : nullptr;
    };
    member->SetMateDetails(colorIndex, CoatTexture(colorIndex),
                           looks ? material(looks->mateMaterials) : nullptr, maneIndex, ManeMesh(maneIndex),
                           looks ? material(looks->mateManeMaterials) : nullptr, ageIndex, genderIndex,
                           level);
    member->SetTinting(ColorCodec::Load(store, key(stems::kWolfTint), s.world().log()));
    // A size the save lacks (or holds as no number) keeps the template's size.
    auto size = [&](std::string_view stem) {
        return store.HasKey(key(stem)) ? pl::FiniteOr(store.GetFloat(key(stem)), 1) : 1.0f;
    };
    member->HandleScaling(size(stems::kEarSize), size(stems::kTailSize), size(stems::kHeadSize),
                          size(stems::kSnoutSize), size(stems::kPawSize), size(stems::kHeightSize));
}

float SimPackLoading::SaveJoiningMember(int spot, int packId, int genderIndex, int ageIndex, int colorIndex,
                                        int maneIndex) {
    SimManager& s = sim();
    auto& store = s.store();
    pl::Random& random = s.world().random();
    auto key = [&](std::string_view stem) { return s.MemberKey(packId, stem); };
    store.SetInt(s.SpeciesKey(stems::kHasMate, spot), 1);
    store.SetInt(key(stems::kWolfGender), genderIndex);
    if (ageIndex != kNoAgeIndex) store.SetInt(key(stems::kWolfAge), ageIndex);
    store.SetInt(key(stems::kWolfColor), colorIndex);
    store.SetInt(key(stems::kWolfManeColor), maneIndex);
    const float pitch = random.Range(kPitchMin, kPitchMax);
    store.SetFloat(key(stems::kWolfPitch), pitch);
    for (auto stem :
         {stems::kEarSize, stems::kTailSize, stems::kHeadSize, stems::kSnoutSize, stems::kPawSize})
        store.SetFloat(key(stem), random.Range(kPartMin, kPartMax));
    store.SetFloat(key(stems::kHeightSize), random.Range(kHeightMin, kHeightMax));
    // A tint saved for this pack ID belonged to an animal before it.
    store.DeleteKey(key(stems::kWolfTint));
    store.SetString(key(stems::kJoinDate),
                    s.myTimeController ? s.myTimeController->DateText() : std::string());
    return pitch;
}

pl::Vector3 SimPackLoading::MateArrivalPoint(int spot, float dropHeight) {
    SimManager& s = sim();
    const SimDens::DenInfo* den = s.HomeDen();
    // A den with fewer land spots than the pack has members drops the rest beside the player.
    if (den && spot >= 0 && size_t(spot) < den->allDenEggSpots.denLandSpots.size())
        if (const pl::Transform* land = den->allDenEggSpots.denLandSpots[size_t(spot)].get())
            return land->position();
    const pl::Vector3 playerPos =
        PlayerObject() ? PlayerObject()->transform().position() : pl::Vector3::zero();
    auto& random = s.world().random();
    const pl::Vector3 from{playerPos.x + random.Range(-kScatter, kScatter), playerPos.y + dropHeight,
                           playerPos.z + random.Range(-kScatter, kScatter)};
    pl::RaycastHit hit;
    const bool landed = s.world().Service<pl::PhysicsWorld>().Raycast(
        from, pl::Vector3::down(), hit, kDropRayLength, static_cast<std::uint32_t>(s.newMask));
    return landed ? hit.point : playerPos;
}

void SimPackLoading::LoadDenPrey() {
    SimManager& s = sim();
    const std::string key = s.SpeciesKey(stems::kDenPrey);
    const SimDens::DenInfo* den = s.HomeDen();
    // Prey can only wait in a den: without a home den the key waits for one.
    if (!den || !den->denCenterTransform) return;
    const int n = std::clamp(s.store().GetInt(key), 0, kMaxDenPrey);
    auto& random = s.world().random();
    const pl::Vector3 centre = den->denCenterTransform->position();
    for (int i = 0; i < n && carcassPrefab; ++i) {
        const pl::Vector3 at = centre + pl::Vector3{random.Range(-kPreyScatter, kPreyScatter), 0,
                                                    random.Range(-kPreyScatter, kPreyScatter)};
        s.world().Instantiate(*carcassPrefab, at, pl::Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0));
    }
    s.denPreyCount = 0;
    s.store().DeleteKey(key);
}
