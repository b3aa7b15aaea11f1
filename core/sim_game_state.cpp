#include "core/sim_game_state.h"

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"

namespace {
constexpr int kFirstScene = 0;
}  // namespace

void SimGameState::ChooseSaveSlot(int slot) {
    SimManager& s = sim();
    // Only the device's choice is written. savedGameIndex keeps the slot in play until the reload
    // reads the choice back: timers of this scene that still fire before the frame ends (the
    // relationship snapshot) then write this slot's own state, never into the chosen one.
    store().SetInt(SaveKey::Global(stems::kSavedGameIndex), slot);
    if (s.settingsPanel) s.settingsPanel->SetActive(false);
    if (s.mapPanel) s.mapPanel->SetActive(false);
    s.ToggleHUDPanel();
    // The slot already in play reloads as well; the next scene start reads the slot back.
    s.world().LoadScene(kFirstScene);
}

void SimGameState::ResetData() {
    SimManager& s = sim();
    if (s.resetPromptPanel) s.resetPromptPanel->SetActive(false);
    auto& st = store();
    for (auto stem : {stems::kAnimalsKilled, stems::kCustomizedWolf, stems::kDenPrey, stems::kPounceCount,
                      stems::kTotalTreatsFed, stems::kCurrentDen})
        st.DeleteKey(SpeciesKey(stem));
    // The first-run pages show again and these four settings return to their defaults.
    for (auto stem : {stems::kSeenInstructions, stems::kQualitySettings, stems::kFloraQualitySettings,
                      stems::kFloraDistanceSettings, stems::kActivateShadows})
        st.DeleteKey(SlotKey(stem));
    for (int p = 0; p < kPackSize; ++p) {
        for (auto stem :
             {stems::kAnimalName, stems::kAvailableSkillPoints, stems::kAvailableStatPoints,
              stems::kWolfColor, stems::kWolfPitch, stems::kWolfTint, stems::kWolfGender, stems::kWolfAge,
              stems::kWolfExperience, stems::kWolfLevel, stems::kStartingAge, stems::kJoinDate})
            st.DeleteKey(MemberKey(p, stem));
        for (auto stem : stems::kSkillLevel) st.DeleteKey(MemberKey(p, stem));
        for (auto stem : stems::kStatEffectIncreaseAmount) st.DeleteKey(MemberKey(p, stem));
    }
    // With natural order entry 0 gone, the next start founds a new pack.
    for (int o = 0; o < kPackSize; ++o) st.DeleteKey(RosterKey(o, stems::kWolfPackIndex));
    for (int k = 0; k < kMateSpotCount; ++k) st.DeleteKey(SpeciesKey(stems::kHasMate, k));
    for (int t = 0; t < kTreatKindCount; ++t) st.DeleteKey(SpeciesKey(stems::kTreatCount, t));
    s.world().LoadScene(kFirstScene);
}

pl::KeyValueStore& SimGameState::store() const {
    return sim().world().store();
}

std::string SimGameState::SlotKey(std::string_view stem) const {
    return SaveKey::Slot(savedGameIndex, stem);
}

std::string SimGameState::SlotKey(std::string_view stem, int index) const {
    return SaveKey::Slot(savedGameIndex, stem, index);
}

std::string SimGameState::SpeciesKey(std::string_view stem) const {
    return SaveKey::Species(savedGameIndex, curAnimalIndex, stem);
}

std::string SimGameState::SpeciesKey(std::string_view stem, int index) const {
    return SaveKey::Species(savedGameIndex, curAnimalIndex, stem, index);
}

std::string SimGameState::MemberKey(int packId, std::string_view stem) const {
    return SaveKey::Member(savedGameIndex, curAnimalIndex, packId, stem);
}

std::string SimGameState::RosterKey(int orderOrFollowIndex, std::string_view stem) const {
    return SaveKey::Roster(savedGameIndex, curAnimalIndex, orderOrFollowIndex, stem);
}

void SimGameState::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("savedGameIndex", &SimGameState::savedGameIndex);
    t.Field("curAnimalIndex", &SimGameState::curAnimalIndex);
    t.Field("curPackIndex", &SimGameState::curPackIndex);
    t.Field("spawningComplete", &SimGameState::spawningComplete);
    t.Field("hasDoneLateStart", &SimGameState::hasDoneLateStart);
    t.Field("instructionMode", &SimGameState::instructionMode);
    t.Field("instructionIndex", &SimGameState::instructionIndex);
    t.Field("instructionsPanels", &SimGameState::instructionsPanels);
    t.Field("randomNameList", &SimGameState::randomNameList);
    t.Method("LoadSave1", &SimGameState::LoadSave1);
    t.Method("LoadSave2", &SimGameState::LoadSave2);
    t.Method("LoadSave3", &SimGameState::LoadSave3);
    t.Method("LoadSave4", &SimGameState::LoadSave4);
    t.Method("LoadSave5", &SimGameState::LoadSave5);
    t.Method("ResetData", &SimGameState::ResetData);
}
