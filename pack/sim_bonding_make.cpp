// The bond: a wild animal of the player's kind becomes a pack member in the lowest free mate spot,
// with its own looks, level and name, its first relationships and the points its level brings.
#include <algorithm>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/faction_member_component.h"
#include "pack/mate_behavior_controller.h"
#include "pack/sim_bonding.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr int kStartingAgeMin = 12, kStartingAgeMax = 60;  // months, the upper one excluded

// An index the species' looks table does not have shows (and is saved as) its first entry.
int LookOrFirst(pl::World& world, int index, size_t count, const char* what) {
    if (index >= 0 && size_t(index) < count) return index;
    world.log().Debug(std::string("the bonded animal's ") + what + " " + std::to_string(index) +
                      " is not in its kind's table; it takes the first");
    return 0;
}
}  // namespace

int SimBonding::JoinStatPoints(int level) {
    return level < 3 ? 0 : std::clamp((level - 3) / 3 + 1, 1, 30);
}

int SimBonding::JoinBuffPoints(int level) {
    return level < 5 ? 0 : std::clamp((level - 2) / 3 + 1, 1, 20);
}

int SimBonding::JoinSkillPoints(int level) {
    return level < 10 ? 0 : std::clamp(level / 5, 1, 10);
}

void SimBonding::MakeBond() {
    SimManager& s = sim();
    pl::GameObject* wild = curBondTarget ? &curBondTarget->gameObject() : nullptr;
    EnemyBehaviorController* w = wild ? wild->GetComponent<EnemyBehaviorController>() : nullptr;
    // Nothing to bond with: no animal, or one already back in its pool.
    if (!w || !wild->activeInHierarchy()) return;
    const int a = s.curAnimalIndex;
    const pl::GameObject* prefab =
        a >= 0 && size_t(a) < s.matePrefabs.size() ? s.matePrefabs[size_t(a)].get() : nullptr;
    if (!prefab) {
        s.world().log().Warning("the scene has no member template for species " + std::to_string(a) +
                                "; the bond cannot be made");
        return;
    }
    currentBondIndex = LowestOpenSpot();
    if (currentBondIndex == kNoBondSpot) {
        // The room went while the mission ran (a hatching, a level lost to a body swap): the animal
        // stays as it is and the player may only leave.
        ShowNoRoom();
        return;
    }
    const int k = currentBondIndex;
    const auto spot = size_t(k);
    s.HideBondPanel();

    const int p = s.GetPackID(k + 1);
    pl::GameObject& joined =
        s.world().Instantiate(*prefab, wild->transform().position(), wild->transform().rotation());
    // Named by its spot, as the loaded members are, so that scripts can tell the members apart.
    joined.SetName(prefab->name() + std::to_string(k));
    joined.SetActive(true);
    s.mateAnimals[spot] = &joined;
    MateBehaviorController* m = joined.GetComponent<MateBehaviorController>();
    const bool follows = s.FollowInFirstFreeSlot(p) != SimPackRoster::kNoFollowSlot;

    const SimManager::ColorStuff* looks =
        size_t(a) < s.animalColorStuff.size() ? &s.animalColorStuff[size_t(a)] : nullptr;
    const int coat =
        LookOrFirst(s.world(), w->myMatIndex, looks ? looks->alternateAdultColors.size() : 0, "coat");
    const int mane =
        LookOrFirst(s.world(), w->myManeMatIndex, looks ? looks->alternateManeColors.size() : 0, "mane");
    const float pitch = s.SaveJoiningMember(k, p, w->genderIndex, w->ageIndex, coat, mane);
    auto& store = s.store();
    auto key = [&](std::string_view stem) { return s.MemberKey(p, stem); };
    store.SetInt(key(stems::kStartingAge), s.world().random().Range(kStartingAgeMin, kStartingAgeMax));

    s.JoinBonded(k, p);

    const EnemyAggressiveScript* fight = w->myAgressiveBehavior.get();
    const int level = std::clamp(fight ? fight->myLevel : kMinJoinLevel, kMinJoinLevel, kMaxJoinLevel);
    s.mateCurrentLevel[spot] = level;
    store.SetInt(key(stems::kWolfLevel), level);
    if (m) {
        m->SetBondedMode(true, k, follows);
        s.UpdateMemberFightStats(k, p, level);
        m->GetLoved();
        s.DressMember(k, p, level, w->ageIndex, w->genderIndex, coat, mane);
        m->SetPitch(pitch);
        m->FollowPlayer();
    }
    s.MakeAnnouncement(SpeciesName() + " added to family!");

    s.ReturnDinosaur(wild);
    if (s.curTarget == curBondTarget)
        s.LoseTarget();
    else
        s.StopPackAttack();
    curBondTarget = nullptr;
    if (s.curPlayer) s.curPlayer->UnlockFromEnemy(nullptr, true);

    const std::string name = s.tempEnemyInteractName.empty() ? SpeciesName() : s.tempEnemyInteractName;
    s.SetNewName(name, k + 1);
    s.RefreshHuntersInfo();

    store.SetInt(key(stems::kAvailableStatPoints), JoinStatPoints(level));
    store.SetInt(key(stems::kAvailableBuffPoints), JoinBuffPoints(level));
    store.SetInt(key(stems::kAvailableSkillPoints), JoinSkillPoints(level));

    s.HideBondPanel();
    bondCompletion = 0;
    s.IncreasePackTrust(1);
    if (FactionMemberComponent* member = s.mateFactionMembers[spot].get()) s.ReportDeed("Bond", *member);
    s.ShowSharePopup("NEW PACK " + SpeciesName() + "!", name + " joined my brood!");
    if (GUIManager* gui = GUIManager::instance.get())
        gui->ShowTooltipOnce(s.SlotKey(stems::kToolTipMakeBond), "Pack Interactions",
                             "Tap on any spider in your brood to display all interactions!");
}
