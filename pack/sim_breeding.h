#pragma once
// The manager's part of breeding: laying an egg in the home den for a free mate spot, the eggs'
// countdowns and hatch buttons, the start of hatching, the egg's removal when the pup is born, and
// the members growing up with the calendar.
#include <array>
#include <string>

#include "core/sim_facet.h"
#include "platform/core/ref.h"

class EggTimer;

class SimBreeding : public SimFacet<SimBreeding> {
public:
    static constexpr int kNoParentSpot = 9;  // the newborn is placed beside the player
    // Months of age at which a pup becomes young (may fight) and an adult.
    static constexpr int kYoungMonths = 6, kAdultMonths = 12;

    std::array<pl::Ref<EggTimer>, 9> eggTimerScripts{};  // by pack ID - 1
    int tempEggHatchID = 0;                              // pack ID of the egg being laid or hatched
    int tempPregnantAnimalIndex = 0;  // mate spot of the parent the newborn is placed beside
    bool isHatching = false;

    // The breed button: an egg for the lowest free mate spot, its parents' names saved under it.
    void BreedBaby(int pregnantMateID, const std::string& parent1Name, const std::string& parent2Name);
    void SpawnEgg(int eggPackID, int pregnantMateID);
    // The hatch buttons, one per pack ID 1..9: inside a den they start the hatching.
    void HatchEgg1() { HatchEgg(1); }
    void HatchEgg2() { HatchEgg(2); }
    void HatchEgg3() { HatchEgg(3); }
    void HatchEgg4() { HatchEgg(4); }
    void HatchEgg5() { HatchEgg(5); }
    void HatchEgg6() { HatchEgg(6); }
    void HatchEgg7() { HatchEgg(7); }
    void HatchEgg8() { HatchEgg(8); }
    void HatchEgg9() { HatchEgg(9); }
    void StartHatchingEgg(int eggID);
    // From the countdown of the egg of mate spot `eggIndex`: its hatch button shows, highlighted.
    void EggReadyToHatch(int eggIndex);
    // The egg of pack ID `eggPackId` is gone: its den position free, its object and keys removed,
    // its hatch button and panel hidden.
    void RemoveHatchedEgg(int eggPackId);
    // Each in-game month: members of exactly 6 months turn young, of exactly 12 adult.
    void CheckForAgeLevelIncrease();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void HatchEgg(int eggPackId);
    // The lowest mate spot holding neither a member nor a saved egg, or -1.
    int FreeEggSpot() const;
    // For a species that bears live young: the lowest spot with a grown living female, or kNoParentSpot.
    int LiveBirthParentSpot() const;
    void GrowUp(int spot, int packId, int ageIndex);
};
