#pragma once
// Game state of the manager: the save slot and species in play, the pack ID under control, the
// start-up flags and the first-run instruction pages; choosing and resetting a save slot; and the
// key helpers that compose keys of the slot and species in play.
#include <string>
#include <string_view>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/store/key_value_store.h"

class SimGameState : public SimFacet<SimGameState> {
public:
    static constexpr int kSaveSlotCount = 5;
    static constexpr int kMaxSpecies = 10;    // species index is one digit of the keys
    static constexpr int kPackSize = 10;      // pack IDs and natural order indexes 0..9
    static constexpr int kMateSpotCount = 9;  // mate spots 0..8
    static constexpr int kFollowSlotCount = 5;
    static constexpr int kEmptyFollowSlot = 10;
    static constexpr int kTreatKindCount = 3;
    static constexpr int kMaterialCount = 4;

    static constexpr bool IsPackId(int p) { return p >= 0 && p < kPackSize; }

    int savedGameIndex = 0;
    int curAnimalIndex = 0;
    int curPackIndex = 0;
    bool spawningComplete = false;
    bool hasDoneLateStart = false;
    bool instructionMode = false;
    int instructionIndex = 0;
    std::vector<pl::Ref<pl::GameObject>> instructionsPanels;
    std::vector<std::string> randomNameList;

    // The five slot buttons of the save page: the n-th chooses slot n - 1 and reloads the scene.
    void LoadSave1() { ChooseSaveSlot(0); }
    void LoadSave2() { ChooseSaveSlot(1); }
    void LoadSave3() { ChooseSaveSlot(2); }
    void LoadSave4() { ChooseSaveSlot(3); }
    void LoadSave5() { ChooseSaveSlot(4); }
    // The reset prompt's confirm button: forgets the pack of the slot and species in play.
    void ResetData();

    pl::KeyValueStore& store() const;
    // Keys of the slot and species in play (savedGameIndex, curAnimalIndex).
    std::string SlotKey(std::string_view stem) const;
    std::string SlotKey(std::string_view stem, int index) const;
    std::string SpeciesKey(std::string_view stem) const;
    std::string SpeciesKey(std::string_view stem, int index) const;
    std::string MemberKey(int packId, std::string_view stem) const;
    std::string RosterKey(int orderOrFollowIndex, std::string_view stem) const;

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void ChooseSaveSlot(int slot);
};
