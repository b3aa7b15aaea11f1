#pragma once
// The manager's part of dens, treats, eggs and building materials: the den table with egg and
// landing spots, the home den and going in and out of dens, treats carried, the egg objects of the
// mate spots, the hold-to-collect action, the material stock and building den objects. One file per
// concern: sim_dens_entry.cpp, _collecting.cpp, _materials.cpp, _building.cpp.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/capped_list.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/ui/follow_target.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_color.h"
#include "platform/ui/tween_position.h"
#include "world/buildable_object.h"

class ButtonStatus;
class NestScript;

class SimDens : public SimFacet<SimDens> {
public:
    // The den index and a site's build index are one digit each of the "BuildObject" keys.
    static constexpr size_t kMaxDens = 10;
    static constexpr size_t kMaxBuildSites = 10;
    static constexpr int kMaterialKinds = BuildableObject::kMaterialKinds;
    // A stock this high takes no more.
    static constexpr int kFullMaterialStock = 99;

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
        // The den's build sites, each at the place its myBuildIndex names.
        pl::CappedList<pl::Ref<BuildableObject>, kMaxBuildSites> allBuildableObjects;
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

    pl::CappedList<DenInfo, kMaxDens> denList;
    int curDenIndex = 0;
    bool denIsDiscovered = false;
    bool isInDen = false;
    int tempDenIndex = 0;  // the den the player stands in
    pl::Ref<pl::GameObject> markDenButton;
    // The nests' shared progress panel.
    pl::Ref<pl::FollowTarget> denCompletePanel;
    pl::Ref<pl::Label> denCompleteLabel;
    std::array<int, 3> treatCounts{};  // by treat kind
    int totalTreatsFed = 0;
    int statsPounceCount = 0;
    int denPreyCount = 0;
    std::vector<TreatTypes> treatTypeList;
    std::array<pl::Ref<pl::Label>, 3> treatCountLabels{};
    std::array<pl::Ref<pl::GameObject>, 9> eggObjects{};  // by mate spot
    std::array<int, 4> collectableMaterialAmounts{};      // 0 chitin, 1 wing, 2 feather, 3 leaf
    std::vector<pl::Ref<pl::Label>> collectedMaterialLabels;
    // The "+n" notification of a material collected.
    pl::Ref<pl::TweenColor> collectedNotificationColorTween;
    pl::Ref<pl::TweenPosition> collectedNotificationPositionTween;
    pl::Ref<pl::Label> collectedAmount;
    pl::Ref<pl::Sprite> collectedNotificationIcon;
    std::vector<std::string> collectMaterialSounds;  // by material

    // Hold-to-collect (the meter itself is the survival step's).
    pl::Ref<pl::GameObject> collectPanel;
    pl::Ref<pl::GameObject> curCollectObject;
    pl::Ref<pl::Grid> holdToCollectGrid;

    // Building den objects.
    pl::Ref<pl::Grid> buildMaterialGrid;
    pl::Ref<pl::FollowTarget> buildActionPanel;
    std::array<pl::Ref<pl::GameObject>, 4> buildMaterialPanels{};  // by material
    std::array<pl::Ref<pl::Label>, 4> buildMaterialLabels{};
    std::array<pl::Ref<pl::TweenColor>, 4> buildMaterialSprites{};  // flash a missing material
    pl::Ref<pl::Label> buildNameLabel;
    pl::Ref<ButtonStatus> buildButtonSprite;
    pl::Color buttonUsableColor = pl::Color::white();
    pl::Color buttonUnusableColor{0.5f, 0.5f, 0.5f, 1};
    int curBuildIndex = 0;
    pl::Ref<BuildableObject> curBuildObject;

    // --- dens (sim_dens_entry.cpp) ---
    // The player went into den i (its trigger's index): the first den found becomes home, any other
    // entered becomes home at once.
    void EnteredDen(int enteredDenIndex);
    void ExitDen();
    // The den the player stands in becomes home.
    void MarkDen();
    void SetPeeButtonDisplay(bool isShown);
    // The outside actions, unless a young body of another pack member is played.
    void ShowOutsideMenus();
    // Where members go home to; none without a home den.
    pl::Transform* GetDenCenter() const;
    void GetDenCompletePanel(NestScript& nest);

    // --- hold-to-collect (sim_dens_collecting.cpp) ---
    void ShowCollectAction(pl::GameObject* obj);
    void HideCollectAction(pl::GameObject* obj);
    // The meter full: what was held on is collected.
    void CollectingComplete();
    void RepositionCollectGrid();
    // The scent trail from a sniff spot to the wild animal nearest the player.
    void ActivateTracking(pl::Transform* startPos);

    // --- materials (sim_dens_materials.cpp) ---
    void CollectMaterial(int materialIndex, int amountCollected);
    void UpdateMaterialLabels();
    void DisableMaterialNotification();

    // --- building (sim_dens_building.cpp) ---
    void DisplayBuildActions(BuildableObject* b);
    void HideBuildActions();
    // Every stock covers its need (an empty list is buildable).
    bool CheckIfBuildable(std::span<const int> needs) const;
    void AttemptBuildObject();
    // Builds again what the save says was built, one site per 0.01 s.
    pl::Routine RestoreBuiltObjects();

    // One treat of kind t (0..2) more, shown and saved; another kind is ignored.
    void GainTreat(int treatIndex);
    // One treat of kind t (0..2) given away: one fewer of the kind and one more fed, shown and saved.
    void SpendTreat(int treatIndex);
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

private:
    static void RegisterEntry(pl::TypeBuilder<SimManager>& t);
    static void RegisterCollecting(pl::TypeBuilder<SimManager>& t);
    static void RegisterMaterials(pl::TypeBuilder<SimManager>& t);
    static void RegisterBuilding(pl::TypeBuilder<SimManager>& t);
    // A den of denList, or none.
    DenInfo* DenAt(int denIndex);
};
