/*
 * Passes the player's actions on to the pack: landing, eating, pausing, howling and sleeping. Each
 * command walks the mate spots and picks its members through one of two lookups, Follower for
 * living members that are following and Member for any that exist. Landing gives out places by
 * spot, in the den or in the tree the player is at, with the ground as the fallback. Howl and
 * sleep are locked by flags that delayed calls release, and sleep also chains a fast day and a
 * wake-up that puts the normal values back.
 */
#include "pack/sim_group_commands.h"

#include <algorithm>

#include "core/sim_manager.h"
#include "pack/landable_tree.h"
#include "pack/mate_behavior_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/sky/sky.h"
#include "platform/sky/sky_clock.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {
constexpr float kGroundRayLength = 100;
constexpr float kMealChance = 0.3f;
constexpr float kHowlLockSeconds = 0.5f;
// This delay and the next two all count from PackSleep: the day runs fast from second 1 to second
// 8, about 0.58 of a day at 12 s each, and sleep is free again at second 10. The cooldown must
// stay longer than the wake delay, or a new sleep could begin before the last one has ended.
constexpr float kSleepFastDayDelay = 1;
constexpr float kSleepWakeDelay = 8;
constexpr float kSleepCooldown = 10;
constexpr float kFastDayMinutes = 0.2f;  // a whole day in 12 s
constexpr float kNormalDayMinutes = 60;
constexpr float kNormalLightInterval = 4;
constexpr int kRestedExperience = 100;
constexpr int kFamilySleepAchievement = 18;
constexpr float kTreeTweenUnitsPerSecond = 10;
constexpr float kTreeTweenMin = 0.2f, kTreeTweenMax = 1;
}  // namespace

// Null for a spot past the list, for an empty spot and for a mate without the controller, so
// callers need just one test. Neither life nor following is checked.
MateBehaviorController* SimGroupCommands::Member(size_t spot) {
    const SimManager& s = sim();
    pl::GameObject* mate = spot < s.mateAnimals.size() ? s.mateAnimals[spot].get() : nullptr;
    return mate ? mate->GetComponent<MateBehaviorController>() : nullptr;
}

// Only the length of mateAliveStatus is checked before mateIsFollowing is read, so the two lists
// must be equally long.
MateBehaviorController* SimGroupCommands::Follower(size_t spot) {
    const SimManager& s = sim();
    if (spot >= s.mateAliveStatus.size() || !s.mateAliveStatus[spot] || !s.mateIsFollowing[spot])
        return nullptr;
    return Member(spot);
}

// Casts a ray 100 units straight down from the member against the layers in newMask. Where it hits
// nothing the member gets no order and goes on as before.
void SimGroupCommands::LandBelow(MateBehaviorController& member) {
    pl::RaycastHit hit;
    if (sim().world().Service<pl::PhysicsWorld>().Raycast(member.transform().position(), pl::Vector3::down(),
                                                          hit, kGroundRayLength,
                                                          std::uint32_t(sim().newMask)))
        member.LandOnGround(hit.point);
}

void SimGroupCommands::MakeFamilyLand() {
    SimManager& s = sim();
    // The den's landing spots count only while the player is inside; with no den chosen each
    // follower lands on the ground below it.
    const SimDens::DenInfo* den = s.isInDen && s.curDenIndex >= 0 && size_t(s.curDenIndex) < s.denList.size()
                                      ? &s.denList[size_t(s.curDenIndex)]
                                      : nullptr;
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot) {
        MateBehaviorController* member = Follower(spot);
        if (!member) continue;
        // The conditional yields a temporary, either a copy of the den's list or an empty one, and
        // the const reference keeps it alive for this pass.
        const auto& landSpots =
            den ? den->allDenEggSpots.denLandSpots : std::vector<pl::Ref<pl::Transform>>{};
        // A den serves only the spots its list reaches; the rest land on the ground.
        if (spot < landSpots.size() && landSpots[spot])
            member->LandOnGround(landSpots[spot]->position());
        else
            LandBelow(*member);
    }
}

// Remembers the tree for MakeFamilyLandInTree. A null tree clears it, which turns that call into a
// no-op until another tree is set.
void SimGroupCommands::SetTreeLandButtonDisplay(bool doShow, pl::GameObject* curTree) {
    curTreeScript = curTree ? curTree->GetComponent<LandableTree>() : nullptr;
    if (landInTreeButton) landInTreeButton->SetActive(doShow);
    if (sim().alternatActionsGrid) sim().alternatActionsGrid->Reposition();
}

// Element 0 of the chosen list is the player's place and the followers take the ones after it. A
// missing player or an empty first place skips only the player's part.
void SimGroupCommands::MakeFamilyLandInTree(bool doHang) {
    if (!curTreeScript) return;
    SimManager& s = sim();
    if (landInTreeButton) landInTreeButton->SetActive(false);
    const std::vector<pl::Ref<pl::Transform>>& spots =
        doHang ? curTreeScript->hangSpots : curTreeScript->landSpots;
    if (PlayerController* player = s.curPlayer.get(); player && !spots.empty() && spots[0]) {
        const pl::Vector3 to = spots[0]->position();
        player->transform().LookAt(to);
        // Ten units a second within limits: 5 units take 0.5 s, 1 unit is raised to 0.2 s and 30
        // units are cut to 1 s.
        const float seconds =
            std::clamp(pl::Vector3::Distance(player->transform().position(), to) / kTreeTweenUnitsPerSecond,
                       kTreeTweenMin, kTreeTweenMax);
        // The callback holds a bare pointer to this object, which must therefore still exist when
        // the move ends.
        sim().world().Service<pl::TweenSystem>().Move(player->gameObject(), to, seconds).OnComplete([this] {
            LandedInTree();
        });
    }
    // The lists' length bounds the members that find a place; spot i takes element i + 1.
    const size_t places = curTreeScript->landSpots.size();
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot) {
        MateBehaviorController* member = Follower(spot);
        if (!member) continue;
        if (spot + 1 < places && spot + 1 < spots.size() && spots[spot + 1])
            member->LandOnTree(spots[spot + 1]->position(), spots[spot + 1]->eulerAngles());
        else
            LandBelow(*member);
    }
}

// Runs when the player's move ends, by which time the tree may have been cleared, so it is looked
// up again. The list follows the player's own hanging state, as doHang is not passed along.
void SimGroupCommands::LandedInTree() {
    SimManager& s = sim();
    PlayerController* player = s.curPlayer.get();
    if (!player || !curTreeScript) return;
    const auto& spots = player->GetIsHanger() ? curTreeScript->hangSpots : curTreeScript->landSpots;
    if (spots.empty() || !spots[0]) return;
    const float yaw = spots[0]->eulerAngles().y;
    if (player->myCamController) player->myCamController->SetNewRotationY(yaw);
    // Keeps the yaw and drops pitch and roll, since LookAt tilts the player toward a place that is
    // higher or lower.
    player->transform().SetRotation(pl::Quaternion::Euler(0, player->transform().eulerAngles().y, 0));
}

void SimGroupCommands::PlayerTookFlight() {
    for (size_t spot = 0; spot < sim().mateAnimals.size(); ++spot)
        if (MateBehaviorController* member = Follower(spot)) member->Idle();
}

void SimGroupCommands::MakeFamilyEat(pl::GameObject* eatTarget) {
    for (size_t spot = 0; spot < sim().mateAnimals.size(); ++spot) {
        MateBehaviorController* member = Follower(spot);
        // Each bonded follower draws for itself, so one meal may be shared by none or by all; of
        // ten such members three join on average.
        if (member && member->isBonded && sim().world().random().value() < kMealChance)
            member->EatTreat(eatTarget, false);
    }
}

void SimGroupCommands::PauseMateFollowing() {
    for (size_t spot = 0; spot < sim().mateAnimals.size(); ++spot)
        if (MateBehaviorController* member = Follower(spot)) member->PauseFollowing();
}

// Goes through the same Follower test as the pause, so a member whose following flag was cleared
// in between is not resumed.
void SimGroupCommands::ResumeMateFollowing() {
    for (size_t spot = 0; spot < sim().mateAnimals.size(); ++spot)
        if (MateBehaviorController* member = Follower(spot)) member->ResumeFollowing();
}

// Every member with a controller howls, following or not. The lock is released by CanPackHowlAgain
// half a second later.
void SimGroupCommands::PackHowl() {
    SimManager& s = sim();
    const bool anyMember =
        std::any_of(s.mateAnimals.begin(), s.mateAnimals.end(), [](const auto& m) { return bool(m); });
    // Tested before the lock is taken, so a howl without any pack members does not use it up.
    if (!canPackHowl || !anyMember) return;
    canPackHowl = false;
    s.Invoke("CanPackHowlAgain", kHowlLockSeconds);
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot)
        if (MateBehaviorController* member = Member(spot)) member->Howl();
}

// Starts the whole sleep: the HUD goes, delayed calls are set for the fast day, the wake-up and
// the end of the cooldown, and then the player and every member lie down. It works without members
// too.
void SimGroupCommands::PackSleep() {
    if (!canPackSleep) return;
    SimManager& s = sim();
    if (s.allGUIObjects) s.allGUIObjects->SetActive(false);
    s.CheckAchievement(kFamilySleepAchievement);
    s.Invoke("SpeedUpTime", kSleepFastDayDelay);
    s.Invoke("PackWakeUp", kSleepWakeDelay);
    if (s.curPlayer) s.curPlayer->Sleep();
    if (familySleepCooldownSprite) familySleepCooldownSprite->Fire(kSleepCooldown);
    canPackSleep = false;
    s.Invoke("CanPackSleepAgain", kSleepCooldown);
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot)
        if (MateBehaviorController* member = Member(spot)) member->GoToSleep();
}

// Only PackWakeUp undoes these two settings, so a sleep that starts this must also have its
// wake-up scheduled.
void SimGroupCommands::SpeedUpTime() {
    SimManager& s = sim();
    if (s.mySkyController) s.mySkyController->lightUpdateInterval = 0;
    if (s.myTimeController) s.myTimeController->dayLengthMinutes = kFastDayMinutes;
}

// Puts back fixed normal values, not the ones in force before the sleep, so a different day length
// set earlier is lost here.
void SimGroupCommands::PackWakeUp() {
    SimManager& s = sim();
    if (s.mySkyController) s.mySkyController->lightUpdateInterval = kNormalLightInterval;
    if (s.myTimeController) s.myTimeController->dayLengthMinutes = kNormalDayMinutes;
    if (s.allGUIObjects) s.allGUIObjects->SetActive(true);
    if (s.curPlayer) s.curPlayer->WakeUp();
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot)
        if (MateBehaviorController* member = Member(spot)) member->WakeUp();
    s.GainExperience(kRestedExperience, " Pride Fully Rested!");
}

// The delayed calls find their targets by these names: CanPackHowlAgain, SpeedUpTime, PackWakeUp
// and CanPackSleepAgain must match the strings given to Invoke, which the compiler does not check.
void SimGroupCommands::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("landInTreeButton", &SimGroupCommands::landInTreeButton);
    t.Field("curTreeScript", &SimGroupCommands::curTreeScript);
    t.Field("canPackHowl", &SimGroupCommands::canPackHowl);
    t.Field("canPackSleep", &SimGroupCommands::canPackSleep);
    t.Field("familySleepCooldownSprite", &SimGroupCommands::familySleepCooldownSprite);
    t.Method("LeftMate", &SimGroupCommands::LeftMate);
    t.Method("MakeFamilyLand", &SimGroupCommands::MakeFamilyLand);
    t.Method("LandedInTree", &SimGroupCommands::LandedInTree);
    t.Method("PlayerTookFlight", &SimGroupCommands::PlayerTookFlight);
    t.Method("PauseMateFollowing", &SimGroupCommands::PauseMateFollowing);
    t.Method("ResumeMateFollowing", &SimGroupCommands::ResumeMateFollowing);
    t.Method("PackHowl", &SimGroupCommands::PackHowl);
    t.Method("CanPackHowlAgain", &SimGroupCommands::CanPackHowlAgain);
    t.Method("PackSleep", &SimGroupCommands::PackSleep);
    t.Method("SpeedUpTime", &SimGroupCommands::SpeedUpTime);
    t.Method("PackWakeUp", &SimGroupCommands::PackWakeUp);
    t.Method("CanPackSleepAgain", &SimGroupCommands::CanPackSleepAgain);
    t.Method("MakeFamilyLandInTree", &SimGroupCommands::MakeFamilyLandInTree);
}
