// The player's death and the respawn. At zero health the strongest usable follower takes over the
// dying body's place; otherwise the player dies and 5 s later comes back as the founder at the
// home den or the spawn point.
#include <string>

#include "core/sim_damage.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {
constexpr float kFlashScreenDelay = 3;  // seconds after the death
constexpr float kRespawnDelay = 5;
const pl::Vector3 kDenFacing{0, 90, 0};
constexpr float kDropHeight = 4;  // members without a land spot drop from this far above the player

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::string SpeciesName(const SimManager& s) {
    return s.curPlayer ? s.curPlayer->GetAnimalName() : std::string("The animal");
}

}  // namespace

int SimDamage::GetSwapCandidate() const {
    const SimManager& s = sim();
    int candidate = -1;
    int bar = kMinSwapLevel;
    for (int k = SimGameState::kMateSpotCount - 1; k >= 0; --k) {
        const auto spot = size_t(k);
        if (!s.mateAnimals[spot] || !mateAliveStatus[spot] || !s.mateIsFollowing[spot]) continue;
        if (s.mateCurrentLevel[spot] < bar) continue;
        bar = s.mateCurrentLevel[spot];
        candidate = k;
    }
    return candidate;
}

void SimDamage::PlayerKilled(bool trySwap) {
    SimManager& s = sim();
    // The body is already dead (a fall, or the first of two deaths in one step): one respawn is due.
    if (s.curPlayer && !s.curPlayer->isAlive) return;
    const int candidate = GetSwapCandidate();
    if (bossUIPanel && bossUIPanel->activeSelf()) {
        EndBossFight();
    } else if (trySwap && candidate >= 0) {
        s.SetDog(candidate, s.GetFollowIndex(s.packIndexOrganization[size_t(candidate + 1)]));
        MateKilled(candidate);
        return;
    }
    if (s.curPlayer) s.curPlayer->PlayerKilled();
    // A headless run shows the player what the screen would.
    s.world().log().Notice("death", SpeciesName(s) + " died");
    s.HideTouchActions();
    s.HideBondPanel();
    SetShown(toggleablePlayerColliders, true);
    s.Invoke("FlashScreen", kFlashScreenDelay);
    s.Invoke("ResetGame", kRespawnDelay);
}

void SimDamage::ResetGame() {
    SimManager& s = sim();
    s.StopPackAttack();
    s.RaceFinished(true);
    if (s.curPackIndex != 0) {
        // The founder comes back; the body in use stays behind dead in the founder's spot.
        const int spot = s.GetNaturalOrderIndex(0) - 1;
        s.SetDog(spot, s.GetFollowIndex(0));
        // Only a body really left behind lies dead (an empty spot stays as it was).
        if (s.curPackIndex == 0) MateKilled(spot);
    }
    if (s.curPlayer) {
        pl::Transform& body = s.curPlayer->transform();
        const SimDens::DenInfo* den = s.HomeDen();
        if (den && den->denCenterTransform) {
            body.SetPosition(den->denCenterTransform->position());
            body.SetEulerAngles(kDenFacing);
            // The body's heading is the follow camera's: it turns to the den's facing too.
            if (s.curPlayer->myCamController) s.curPlayer->myCamController->SetNewRotationY(kDenFacing.y);
            s.curZoneIndex = den->denZoneIndex;
            s.world().log().Notice("death", SpeciesName(s) + " is back at the home den");
        } else if (s.playerSpawnPoint) {
            body.SetPosition(s.playerSpawnPoint->position());
            s.world().log().Notice("death", SpeciesName(s) + " is back at the spawn point");
        }
        // A body that died falling would land at the den still falling.
        if (s.curPlayer->myRigidbody) s.curPlayer->myRigidbody->SetVelocity(pl::Vector3::zero());
        s.curPlayer->ResetState();
        s.curPlayer->curTarget = nullptr;
    }
    s.StopPackAttack();
    s.curHealth = s.maxHealth;
    s.RefillMetersAfterRespawn();
    s.UpdateStatsPanel();
    PlaceLivingMembers();
    s.ResetDinosaurs();  // every hunt is called off
    SetShown(bossUIPanel, false);
    for (const auto& panel : bossFightHiddenPanels) SetShown(panel, true);
    SetShown(allGUIObjects, true);
}

void SimDamage::PlaceLivingMembers() {
    SimManager& s = sim();
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        const auto spot = size_t(k);
        const pl::Ref<pl::GameObject>& mate = s.mateAnimals[spot];
        if (!mate || !mateAliveStatus[spot]) continue;
        mate->transform().SetPosition(s.MateArrivalPoint(k, kDropHeight));
        if (MateBehaviorController* member = s.SpotMember(k)) member->SetDenMode(false);
    }
}

void SimDamage::ResetMateLives() {
    for (size_t k = 0; k < mateAliveStatus.size(); ++k) {
        mateAliveStatus[k] = true;
        SetShown(mateDeathTimers[k], false);
    }
}

void SimDamage::EndBossFight() {
    SimManager& s = sim();
    if (pl::AudioSource* fight = s.BossTrack(SimBossFights::fightTrack)) s.SoftStopAudio(fight, 1);
    SetShown(bossUIPanel, false);
}
