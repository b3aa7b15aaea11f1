#pragma once
// The pack roster: which pack ID is under control and in each mate spot, who follows in the five
// follow slots, the members' levels, health, weights and names, and the pack ranks.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class MateBehaviorController;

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

    // One follower's panel on the hunters strip; its button takes over the follower (PlayAsDog1..5).
    struct HunterPanel {
        pl::Ref<pl::GameObject> panel;
        pl::Ref<pl::Label> levelLabel;
        pl::Ref<pl::Sprite> portraitSprite;
        pl::Ref<pl::Sprite> maneSprite;
        static void Describe(pl::RecordBuilder<HunterPanel>& r) {
            r.Field("panel", &HunterPanel::panel);
            r.Field("levelLabel", &HunterPanel::levelLabel);
            r.Field("portraitSprite", &HunterPanel::portraitSprite);
            r.Field("maneSprite", &HunterPanel::maneSprite);
        }
    };

    static constexpr int kNoFollowSlot = -1;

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
    // The hunters strip: the controlled animal's portrait and mane, and one panel per follow slot.
    pl::Ref<pl::Sprite> playerHunterSprite;
    pl::Ref<pl::Sprite> playerHunterManeSprite;
    std::array<HunterPanel, 5> hunterPanels{};

    // The first natural order index holding `packId`; 0 when none does, so an unknown pack ID
    // answers like the controlled animal.
    int GetNaturalOrderIndex(int packId) const;
    // The controller of the member in mate spot `spot`, or none (an empty spot, or outside 0..8).
    MateBehaviorController* SpotMember(int spot) const;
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

    int GetCurAnimalIndex() const;
    // "WolfGender" of the pack ID: 0 male, 1 female.
    int GetMateGender(int packIndex) const;
    // The largest of curLevel and every saved level of species 0..9, pack IDs 0..5, in this slot.
    int CheckHighestGameLevel() const;

    // --- ages, join dates, portraits and weights (sim_pack_roster_ages.cpp) ---
    // Months of age: the founder from 12 months at its join date, a member from its "StartingAge";
    // always at least one month more than that.
    int GetAnimalAge(int packId);
    // month + 12 x year of a "MM/dd/yyyy ..." date; a text that does not read so is replaced by
    // 3 May of last calendar year and saved as the pack ID's join date.
    int GetDateInMonths(const std::string& longDate, int packId);
    // "3y 6m", "2y ", " 5m".
    std::string GetAnimalAgeString(int packId);
    // "MM/dd/yyyy".
    std::string GetDateJoined(int packId);
    // "cat" + age index + "_" + colour ("mane" ... for the mane); a pack ID whose spot is empty: "cat".
    std::string GetAnimalPic(int packId) const;
    std::string GetManePic(int packId) const;
    int GetAnimalWeight(int packId) const;
    void CalculateWeights();
    // The age index (0 adult, 1 young, 2 baby) a pack ID has in the controlled body: the founder is
    // adult; another is a baby under 6 months, young under 12, else `ownAgeIndex`.
    int ControlledAgeIndex(int packId, int ownAgeIndex);

    // --- the hunters strip and following (sim_pack_roster_hunters.cpp) ---
    void RefreshHuntersInfo();
    void UpdateFollowingIndex(int followIndex, int packId);
    // The first empty follow slot goes to the pack ID; kNoFollowSlot when all five are taken.
    int FollowInFirstFreeSlot(int packId);
    void HunterRemoved(int followIndex);
    // The follow slot holding the pack ID (the last one, should two), or kNoFollowSlot.
    int GetFollowIndex(int animID) const;
    // The strip's buttons: take over the follower of that slot, when it lives.
    void PlayAsDog1() { PlayAsDog(0); }
    void PlayAsDog2() { PlayAsDog(1); }
    void PlayAsDog3() { PlayAsDog(2); }
    void PlayAsDog4() { PlayAsDog(3); }
    void PlayAsDog5() { PlayAsDog(4); }

    // Each pack ID's rank by its level; the three highest ranks go to one animal each.
    void RefreshRanks();
    // All ten natural order entries to the save.
    void WriteRoster();

    // --- banishing (sim_pack_roster_banish.cpp) ---
    void ReleaseDog(int mateIndex);

    // --- the body swap (sim_pack_roster_swap.cpp) ---
    // The player takes over the member in mate spot `dogSwapIndex`; the body the player leaves goes
    // to that spot and, when `followIndex` is a follow slot, to that follow slot. An empty spot or one
    // outside 0..8 changes nothing.
    void SetDog(int dogSwapIndex, int followIndex);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void PlayAsDog(int followIndex);
    // The member key's join date, replaced and saved when it does not read as month/day/year.
    std::string CheckedJoinDate(const std::string& longDate, int packId);
    // The member controller of a pack ID in a mate spot, or none.
    const MateBehaviorController* PackIdMember(int packId) const;
    // A member's age index (0..2): its controller's, else the saved one.
    int MemberAgeIndex(int packId) const;
    std::string Portrait(int packId, std::string_view stem, bool mane) const;
    static void RegisterAges(pl::TypeBuilder<SimManager>& t);
    static void RegisterHunters(pl::TypeBuilder<SimManager>& t);
};
