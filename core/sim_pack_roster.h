#pragma once
// The pack roster: which pack ID is under control and in each mate spot, who follows in the five
// follow slots, the members' levels, health, weights and names, and the pack ranks.
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class SimPackRoster : public SimFacet<SimPackRoster> {
public:
    // A pack rank; the three highest go to one animal each.
    struct Ranks {
        std::string rankName;
        bool isAvailable = true;
        static void Describe(pl::RecordBuilder<Ranks>& r) {
            r.Field("rankName", &Ranks::rankName);
            r.Field("isAvailable", &Ranks::isAvailable);
        }
    };

    // Entry 0: the pack ID under control; entry k + 1: the pack ID in mate spot k.
    std::array<int, 10> packIndexOrganization{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array<int, 5> mateFollowingIDs{10, 10, 10, 10, 10};  // 10: the follow slot is empty
    std::array<bool, 9> mateIsFollowing{};
    std::array<pl::Ref<pl::GameObject>, 9> mateAnimals{};
    std::array<int, 9> mateCurrentLevel{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 9> mateCurExperience{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 9> mateExperienceToNextLevel{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    std::array<int, 9> mateMaxHealth{200, 200, 200, 200, 200, 200, 200, 200, 200};
    std::array<int, 9> mateCurrentHealth{200, 200, 200, 200, 200, 200, 200, 200, 200};
    std::array<int, 9> mateWeight{1, 1, 1, 1, 1, 1, 1, 1, 1};
    int playerWeight = 1;
    std::array<std::string, 10> animalNames{};  // by pack ID
    std::array<int, 10> packRanks{};            // rank index by pack ID
    std::array<int, 7> packRankLevels{0, 10, 20, 30, 45, 60, 75};
    std::array<int, 9> mateunlockLevels{5, 10, 15, 20, 25, 30, 40, 50, 60};
    std::vector<Ranks> possiblePackRanks;
    std::array<pl::Ref<pl::Label>, 10> animalNameLabels{};  // by natural order index
    pl::Ref<pl::Label> customizationNameLabel;

    // The first natural order index holding `packId`; 0 when none does, so an unknown pack ID
    // answers like the controlled animal.
    int GetNaturalOrderIndex(int packId) const;
    int GetPackID(int natOrderIndex) const;
    // The controlled animal, or a pack ID standing in a follow slot.
    bool CheckIfFollowing(int packId) const;
    int GetFollowerPackID(int hunterSpot) const;
    const std::string& GetPlayerName() const;
    // highestWolfLevel = the highest of curLevel and the nine mate levels (empty spots hold 1).
    void CheckHighestWolfLevel();
    void UpdateNames();
    // Names the animal at a natural order index and saves the name; the founder's name also names
    // the save slot.
    void SetNewName(const std::string& newName, int indexToSet);
    void SetSaveName(const std::string& nameToSet);
    // Every mate spot and follow slot back to its start: the founding order, nobody following,
    // the per-spot levels, experience and health at their defaults (before another pack loads).
    void ClearSpots();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
