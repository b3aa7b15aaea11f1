#include "core/sim_pack_loading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/save/color_codec.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {
constexpr int kMaxLevel = 100;
constexpr float kLateStartDelay = 0.1f;
}  // namespace

int SimPackLoading::SpeciesCount() const {
    const SimManager& s = sim();
    const int n = s.curPlayer ? int(s.curPlayer->myPlayableAnimals.size()) : 1;
    return std::clamp(n, 1, SimGameState::kMaxSpecies);
}

void SimPackLoading::SetupPlayerAnimal() {
    SimManager& s = sim();
    // A species change runs this again in the running scene: nothing of the other pack may stay.
    s.ClearSpots();
    s.ResetMateLives();
    s.FreeEggPositions();
    s.ForgetHomeDen();
    s.ResetZone();
    const bool newPack = !s.store().HasKey(s.RosterKey(0, stems::kWolfPackIndex));
    if (newPack)
        FoundNewPack();
    else
        RestoreRoster();
    s.curPackIndex = s.packIndexOrganization[0];
    LoadControlledAnimal();
    // A species change must not leave the first pack's drains pending beside the new ones.
    s.CancelInvoke("StartLosingHunger");
    s.CancelInvoke("StartLosingThirst");
    s.BeginMeterLoss();
    DressControlledAnimal();
    s.RestorePlayerFactionMember();
    if (newPack) s.SetFounderPersonality();
    s.CalculateMaxHealth();
    s.curHealth = s.maxHealth;
    s.UpdateStatsPanel();
    s.CheckHighestWolfLevel();
    s.ActivateAnimalTypeDens();
    LoadHomeDen();
    PlaceControlledAnimal();
    LoadTreatsAndCounters();
    s.Invoke("LateStartStuff", kLateStartDelay);
    s.HideMateHoverPanel();
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        s.mateCurrentLevel[size_t(k)] = 1;
        ClearMateSpot(k);
        // An egg and a member never share a spot: the egg wins.
        if (s.store().HasKey(s.SpeciesKey(stems::kHasEgg, k)))
            LoadEgg(k);
        else if (s.store().HasKey(s.SpeciesKey(stems::kHasMate, k)))
            LoadMember(k);
    }
    LoadDenPrey();
    s.CalculateWeights();
}

void SimPackLoading::RestoreRoster() {
    SimManager& s = sim();
    auto& store = s.store();
    std::array<int, SimGameState::kPackSize> order = s.packIndexOrganization;
    for (int o = 0; o < SimGameState::kPackSize; ++o) {
        const std::string key = s.RosterKey(o, stems::kWolfPackIndex);
        if (store.HasKey(key)) order[size_t(o)] = store.GetInt(key);
    }
    // Every pack ID must stand in exactly one place, or two places would share one member's keys
    // (and a pack ID outside 0..9 would index past the per-member tables).
    if (IsPermutationOfPackIds(order)) {
        s.packIndexOrganization = order;
    } else {
        s.world().log().Warning("the saved pack order of slot " + std::to_string(s.savedGameIndex) +
                                ", species " + std::to_string(s.curAnimalIndex) +
                                " does not hold each pack ID once; the founding order is used");
    }
    for (int f = 0; f < SimGameState::kFollowSlotCount; ++f) {
        const std::string key = s.RosterKey(f, stems::kWolfFollowIndex);
        if (!store.HasKey(key)) continue;
        const int p = store.GetInt(key);
        if (!SimGameState::IsPackId(p)) continue;  // 10 (empty) or out of range
        // The founder needs no spot key; any other pack ID follows only from a mate spot with a member.
        const int k = s.GetNaturalOrderIndex(p) - 1;
        if (p != 0 && (k < 0 || !store.HasKey(s.SpeciesKey(stems::kHasMate, k)))) continue;
        s.mateFollowingIDs[size_t(f)] = p;
        // Only the nine mate spots have a follow flag: the founder under control has none.
        if (k >= 0 && k < SimGameState::kMateSpotCount) s.mateIsFollowing[size_t(k)] = true;
    }
}

bool SimPackLoading::IsPermutationOfPackIds(const std::array<int, SimGameState::kPackSize>& order) {
    std::array<bool, SimGameState::kPackSize> seen{};
    for (int p : order) {
        if (!SimGameState::IsPackId(p) || seen[size_t(p)]) return false;
        seen[size_t(p)] = true;
    }
    return true;
}

void SimPackLoading::FoundNewPack() {
    SimManager& s = sim();
    for (int o = 0; o < SimGameState::kPackSize; ++o) s.packIndexOrganization[size_t(o)] = o;
    s.WriteRoster();
}

void SimPackLoading::LoadControlledAnimal() {
    SimManager& s = sim();
    auto& store = s.store();
    const int p = s.curPackIndex;
    const std::string levelKey = s.MemberKey(p, stems::kWolfLevel);
    if (store.HasKey(levelKey)) {
        s.curLevel = std::clamp(store.GetInt(levelKey), 1, kMaxLevel);
    } else {
        s.curLevel = 1;
        store.SetInt(levelKey, 1);
        auto& random = s.world().random();
        for (auto stem : {stems::kWolfPitch, stems::kEarSize, stems::kTailSize, stems::kHeadSize,
                          stems::kSnoutSize, stems::kPawSize})
            store.SetFloat(s.MemberKey(p, stem), random.Range(0.9f, 1.1f));
        store.SetFloat(s.MemberKey(p, stems::kHeightSize), random.Range(1.0f, 1.2f));
        if (s.myTimeController)
            store.SetString(s.MemberKey(p, stems::kJoinDate), s.myTimeController->DateText());
    }
    s.experienceToNextLevel = SimProgression::PlayerExperienceToNextLevel(s.curLevel);
    // Within the level: the next gain then levels up at most once, and no sum can overflow.
    s.curExperience =
        std::clamp(store.GetInt(s.MemberKey(p, stems::kWolfExperience)), 0, s.experienceToNextLevel);
}

void SimPackLoading::DressControlledAnimal(int ownAgeIndex) {
    SimManager& s = sim();
    if (!s.curPlayer) return;
    PlayerController& player = *s.curPlayer;
    auto& store = s.store();
    const int p = s.curPackIndex;
    auto key = [&](std::string_view stem) { return s.MemberKey(p, stem); };
    const int gender = store.GetInt(key(stems::kWolfGender));
    const int color = store.GetInt(key(stems::kWolfColor));
    const int mane = store.GetInt(key(stems::kWolfManeColor));
    const int age = s.ControlledAgeIndex(
        p, ownAgeIndex != kNoAgeIndex ? ownAgeIndex : store.GetInt(key(stems::kWolfAge)));
    const std::string texture = CoatTexture(color);
    const std::string maneMesh = ManeMesh(mane);
    player.SetDog(s.curAnimalIndex, age, gender, color, texture, mane, maneMesh, p);
    player.SetTinting(ColorCodec::Load(store, key(stems::kWolfTint), s.world().log()));
    player.SetStatsForLevel(s.curLevel);
    // Saved floats are outside input: NaN and infinities read as an absent key would.
    player.SetPitch(std::clamp(pl::FiniteOr(store.GetFloat(key(stems::kWolfPitch)), 0), 0.8f, 1.2f));
    // The snout keeps its modelled size on the animal under control.
    const std::pair<std::string_view, void (PlayerController::*)(float)> sizes[] = {
        {stems::kEarSize, &PlayerController::SetEarSize},
        {stems::kTailSize, &PlayerController::SetTailSize},
        {stems::kHeadSize, &PlayerController::SetHeadSize},
        {stems::kPawSize, &PlayerController::SetPawSize},
        {stems::kHeightSize, &PlayerController::SetHeightSize}};
    for (const auto& [stem, set] : sizes)
        if (store.HasKey(key(stem)) && std::isfinite(store.GetFloat(key(stem))))
            (player.*set)(store.GetFloat(key(stem)));
}

const SimPackLoading::ColorStuff* SimPackLoading::SpeciesLooks() const {
    const int a = sim().curAnimalIndex;
    return a >= 0 && size_t(a) < animalColorStuff.size() ? &animalColorStuff[size_t(a)] : nullptr;
}

namespace {
// A saved colour or mane the species' table does not have shows its first entry.
template <class T>
T EntryOrFirst(const std::vector<T>& list, int i) {
    if (list.empty()) return T();
    return list[i >= 0 && size_t(i) < list.size() ? size_t(i) : 0];
}
}  // namespace

std::string SimPackLoading::CoatTexture(int colorIndex) const {
    const ColorStuff* looks = SpeciesLooks();
    return looks ? EntryOrFirst(looks->alternateAdultColors, colorIndex) : std::string();
}

std::string SimPackLoading::ManeMesh(int maneIndex) const {
    const ColorStuff* looks = SpeciesLooks();
    return looks ? EntryOrFirst(looks->alternateManeColors, maneIndex) : std::string();
}

void SimPackLoading::LoadHomeDen() {
    SimManager& s = sim();
    const std::string key = s.SpeciesKey(stems::kCurrentDen);
    // A home den saved for a scene without dens cannot be stood in: the animal starts at the spawn point.
    s.denIsDiscovered = s.store().HasKey(key) && !s.denList.empty();
    if (s.denIsDiscovered) s.curDenIndex = std::clamp(s.store().GetInt(key), 0, int(s.denList.size()) - 1);
}

void SimPackLoading::PlaceControlledAnimal() {
    SimManager& s = sim();
    pl::GameObject* player = PlayerObject();
    if (s.denIsDiscovered && s.denList[size_t(s.curDenIndex)].denCenterTransform) {
        const auto& den = s.denList[size_t(s.curDenIndex)];
        if (player) player->transform().SetPosition(den.denCenterTransform->position());
        TurnCameraTo(*den.denCenterTransform);
        s.curZoneIndex = den.denZoneIndex;
        s.ShowInsideMenus();
        s.isInDen = true;
    } else if (playerSpawnPoint) {
        if (player) player->transform().SetPosition(playerSpawnPoint->position());
        TurnCameraTo(*playerSpawnPoint);
    }
}

void SimPackLoading::TurnCameraTo(const pl::Transform& place) {
    SimManager& s = sim();
    if (s.curPlayer && s.curPlayer->myCamController)
        s.curPlayer->myCamController->SetNewRotationY(place.eulerAngles().y);
}

void SimPackLoading::LoadTreatsAndCounters() {
    SimManager& s = sim();
    auto& store = s.store();
    for (int t = 0; t < SimGameState::kTreatKindCount; ++t) {
        // Counters count up from 0: a negative saved count reads as none.
        s.treatCounts[size_t(t)] = std::max(0, store.GetInt(s.SpeciesKey(stems::kTreatCount, t)));
        s.ShowTreatCount(t);
    }
    s.totalTreatsFed = std::max(0, store.GetInt(s.SpeciesKey(stems::kTotalTreatsFed)));
    s.statsPounceCount = std::max(0, store.GetInt(s.SpeciesKey(stems::kPounceCount)));
}

pl::GameObject* SimPackLoading::PlayerObject() const {
    const SimManager& s = sim();
    return s.curPlayer ? &s.curPlayer->gameObject() : nullptr;
}

void SimPackLoading::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("animalColorStuff", &SimPackLoading::animalColorStuff);
    t.Field("matePrefabs", &SimPackLoading::matePrefabs);
    t.Field("eggPrefab", &SimPackLoading::eggPrefab);
    t.Field("carcassPrefab", &SimPackLoading::carcassPrefab);
    t.Field("playerSpawnPoint", &SimPackLoading::playerSpawnPoint);
    t.Field("newMask", &SimPackLoading::newMask);
    t.Field("mateFilledPanels", &SimPackLoading::mateFilledPanels);
    t.Field("mateHatchButtons", &SimPackLoading::mateHatchButtons);
    t.Field("mateEggPanels", &SimPackLoading::mateEggPanels);
    t.Method("SetupPlayerAnimal", &SimPackLoading::SetupPlayerAnimal);
}
