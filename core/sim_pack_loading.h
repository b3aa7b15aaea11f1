#pragma once
// Building the controlled animal and its pack from the save of the slot and species in play: the
// roster (or a new pack), the animal's level and experience, its home den and where it stands, the
// treats and counters, and the second start-up step 0.1 s later.
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "core/sim_game_state.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/material.h"

class SimPackLoading : public SimFacet<SimPackLoading> {
public:
    // Looks of one species: coat texture names by colour index, mane mesh names by mane index and
    // the materials of each mate spot.
    struct ColorStuff {
        std::vector<std::string> alternateAdultColors;
        std::vector<std::string> alternateManeColors;
        std::vector<pl::Ref<pl::Material>> mateMaterials;
        std::vector<pl::Ref<pl::Material>> mateManeMaterials;
        static void Describe(pl::RecordBuilder<ColorStuff>& r) {
            r.Field("alternateAdultColors", &ColorStuff::alternateAdultColors);
            r.Field("alternateManeColors", &ColorStuff::alternateManeColors);
            r.Field("mateMaterials", &ColorStuff::mateMaterials);
            r.Field("mateManeMaterials", &ColorStuff::mateManeMaterials);
        }
    };

    std::vector<ColorStuff> animalColorStuff;          // by species index
    std::vector<pl::Ref<pl::GameObject>> matePrefabs;  // member template by species index
    pl::Ref<pl::GameObject> eggPrefab;
    pl::Ref<pl::GameObject> carcassPrefab;
    pl::Ref<pl::Transform> playerSpawnPoint;
    int newMask = -1;  // ground layers of the placement rays
    std::array<pl::Ref<pl::GameObject>, 9> mateFilledPanels{};
    std::array<pl::Ref<pl::GameObject>, 9> mateHatchButtons{};
    std::array<pl::Ref<pl::GameObject>, 9> mateEggPanels{};

    // How many playable species the scene offers (at least 1, at most the one key digit allows).
    int SpeciesCount() const;
    void SetupPlayerAnimal();
    // SetDog with the saved looks of the pack ID under control, then tint, level stats, pitch and
    // body-part sizes (at load and after a body swap). A grown animal takes `ownAgeIndex` (a swapped-in
    // member's own growth stage), or its saved "WolfAge" when that is kNoAgeIndex.
    static constexpr int kNoAgeIndex = -1;
    void DressControlledAnimal(int ownAgeIndex = kNoAgeIndex);
    // The looks of the member in mate spot `spot` as the save says for `packId`: coat, mane, age,
    // gender and level through SetMateDetails, then its tint and body-part sizes (at load and after
    // a body swap).
    void DressMember(int spot, int packId, int level, int ageIndex, int genderIndex, int colorIndex,
                     int maneIndex);
    // A member joining the pack in mate spot `spot` as `packId`, saved: "HasMate", gender, coat, mane
    // (and its age unless kNoAgeIndex), a drawn voice pitch and body-part sizes, no tint, and today
    // as its join date. Returns the pitch.
    float SaveJoiningMember(int spot, int packId, int genderIndex, int ageIndex, int colorIndex,
                            int maneIndex);
    // Where a member of mate spot `spot` comes to stand: the home den's land spot, or a point near
    // the player dropped onto the ground from `dropHeight` above it.
    pl::Vector3 MateArrivalPoint(int spot, float dropHeight);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void RestoreRoster();
    static bool IsPermutationOfPackIds(const std::array<int, SimGameState::kPackSize>& order);
    void FoundNewPack();
    // The level of the animal under control, or a new animal's level and random looks.
    void LoadControlledAnimal();
    void LoadHomeDen();
    void PlaceControlledAnimal();
    // The follow camera's yaw becomes the place's heading.
    void TurnCameraTo(const pl::Transform& place);
    void LoadTreatsAndCounters();
    // The looks table of the species in play, or none.
    const ColorStuff* SpeciesLooks() const;
    std::string CoatTexture(int colorIndex) const;
    std::string ManeMesh(int maneIndex) const;

    // --- the nine mate spots and the den's prey (sim_pack_loading_members.cpp) ---
    // Hides the spot's HUD rows and destroys what an earlier build left in it.
    void ClearMateSpot(int spot);
    void LoadEgg(int spot);
    void LoadMember(int spot);
    void LoadDenPrey();
    // The object of the animal under control.
    pl::GameObject* PlayerObject() const;
};
