#pragma once
// The manager's part of dens, treats, eggs and building materials: the den table with egg and
// landing spots, the home den, treats carried, the egg objects of the mate spots and the material
// stock.
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"

class SimDens : public SimFacet<SimDens> {
public:
    struct DenEggSpots {
        std::vector<pl::Ref<pl::Transform>> denEggPositions;  // by egg position index
        std::vector<pl::Ref<pl::Transform>> denLandSpots;     // one per mate spot
        std::vector<bool> eggPositionIsOccupied;              // by egg position index
        static void Describe(pl::RecordBuilder<DenEggSpots>& r) {
            r.Field("denEggPositions", &DenEggSpots::denEggPositions);
            r.Field("denLandSpots", &DenEggSpots::denLandSpots);
            r.Field("eggPositionIsOccupied", &DenEggSpots::eggPositionIsOccupied);
        }
    };

    struct DenInfo {
        int denZoneIndex = 0;
        pl::Ref<pl::Collider> denEnterTrigger;
        pl::Ref<pl::Transform> denCenterTransform;
        DenEggSpots allDenEggSpots;
        // The den's buildable objects (their objects; the building feature reads its component there).
        std::vector<pl::Ref<pl::GameObject>> allBuildableObjects;
        static void Describe(pl::RecordBuilder<DenInfo>& r) {
            r.Field("denZoneIndex", &DenInfo::denZoneIndex);
            r.Field("denEnterTrigger", &DenInfo::denEnterTrigger);
            r.Field("denCenterTransform", &DenInfo::denCenterTransform);
            r.Field("allDenEggSpots", &DenInfo::allDenEggSpots);
            r.Field("allBuildableObjects", &DenInfo::allBuildableObjects);
        }
    };

    struct TreatTypes {
        std::string treatSpriteName;
        std::vector<pl::Ref<pl::GameObject>> treatPrefabs;  // templates
        static void Describe(pl::RecordBuilder<TreatTypes>& r) {
            r.Field("treatSpriteName", &TreatTypes::treatSpriteName);
            r.Field("treatPrefabs", &TreatTypes::treatPrefabs);
        }
    };

    std::vector<DenInfo> denList;
    int curDenIndex = 0;
    bool denIsDiscovered = false;
    bool isInDen = false;
    std::array<int, 3> treatCounts{};  // by treat kind
    int totalTreatsFed = 0;
    int statsPounceCount = 0;
    int denPreyCount = 0;
    std::vector<TreatTypes> treatTypeList;
    std::array<pl::Ref<pl::Label>, 3> treatCountLabels{};
    std::array<pl::Ref<pl::GameObject>, 9> eggObjects{};  // by mate spot
    std::array<int, 4> collectableMaterialAmounts{};      // 0 chitin, 1 wing, 2 feather, 3 leaf
    std::vector<pl::Ref<pl::Label>> collectedMaterialLabels;

    // One treat of kind t (0..2) more, shown and saved; another kind is ignored.
    void GainTreat(int treatIndex);
    // The kind's label: the count followed by "x".
    void ShowTreatCount(int treatIndex);

    // The home den, when there is one to stand in.
    const DenInfo* HomeDen() const {
        if (!denIsDiscovered || curDenIndex < 0 || size_t(curDenIndex) >= denList.size()) return nullptr;
        return &denList[size_t(curDenIndex)];
    }
    // Every egg position of every den free again (no egg stands anywhere before a pack loads).
    void FreeEggPositions() {
        for (DenInfo& den : denList)
            den.allDenEggSpots.eggPositionIsOccupied.assign(den.allDenEggSpots.denEggPositions.size(), false);
    }

    // --- the eggs of the mate spots (sim_dens_eggs.cpp) ---
    // The den eggs lie in: the home den, or the first den while the pack has none yet; none without dens.
    DenInfo* EggDen();
    const DenInfo* EggDen() const;
    // The highest egg position of that den not taken, or 0 when every one is (-1 without a den).
    int FreeEggPosition() const;
    // A copy of `prefab` for the egg of mate spot `spot` at egg position `position`, which is marked
    // taken. A position the den does not have (a saved index is outside input) places nothing.
    void PlaceEgg(int spot, int position, const pl::GameObject& prefab);
    // Destroys the egg of mate spot `spot` and frees egg position `position` (nothing for a position
    // the den does not have).
    void RemoveEgg(int spot, int position);

    // No home den and not inside one (a pack of another species is about to load).
    void ForgetHomeDen() {
        curDenIndex = 0;
        denIsDiscovered = false;
        isInDen = false;
    }

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
