#pragma once
// The manager's orders to the whole family at once: landing with the player on the ground or in a
// tree, idling when the player takes off, joining its meal, pausing by a boss area, howling after
// its roar, and the family sleep that hurries a day past. Each order walks the mate spots and calls
// the member's own command; most reach only the following members (alive, following).
#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "player/skill_button.h"

class LandableTree;
class MateBehaviorController;

class SimGroupCommands : public SimFacet<SimGroupCommands> {
public:
    pl::Ref<pl::GameObject> landInTreeButton;
    pl::Ref<LandableTree> curTreeScript;  // the tree the player may land in
    bool canPackHowl = true;
    bool canPackSleep = true;
    pl::Ref<SkillButton> familySleepCooldownSprite;

    void LeftMate() {}  // kept for the calls by name; it has no effect
    // Following members land at the den's land spots in a den, else on the ground under them.
    void MakeFamilyLand();
    void SetTreeLandButtonDisplay(bool doShow, pl::GameObject* curTree);
    // The player and the following members into the current tree (hanging or standing).
    void MakeFamilyLandInTree(bool doHang);
    void LandedInTree();
    void PlayerTookFlight();
    // Each bonded following member joins the meal with a chance of 0.3; the food stays.
    void MakeFamilyEat(pl::GameObject* eatTarget);
    void PauseMateFollowing();
    void ResumeMateFollowing();
    // Every member howls, at most once each half second; no members, no lock.
    void PackHowl();
    void CanPackHowlAgain() { canPackHowl = true; }
    // The family sleeps: a day passes in 12 s, waking 8 s after the press, the button locked 10 s.
    void PackSleep();
    void SpeedUpTime();
    void PackWakeUp();
    void CanPackSleepAgain() { canPackSleep = true; }

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // The member in mate spot i when it is alive and following, else none.
    MateBehaviorController* Follower(size_t spot);
    // The member in mate spot i, whatever it does, else none.
    MateBehaviorController* Member(size_t spot);
    // Lands the member on the ground under it, when there is ground within 100.
    void LandBelow(MateBehaviorController& member);
};
