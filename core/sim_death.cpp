// The player's death and the respawn. At zero health the strongest usable follower takes over the
// dying body's place; otherwise the player dies and 5 s later comes back as the founder at the
// home den or the spawn point.
#include <string>

#include "core/sim_damage.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {
constexpr float kFlashScreenDelay = 3;  // seconds after the death
constexpr float kRespawnDelay = 5;
const pl::Vector3 kDenFacing{0, 90, 0};
constexpr float kScatter = 2;          // members land within this of the player in x and z
constexpr float kDropHeight = 4;       // and are dropped from this far above the player
constexpr float kDropRayLength = 300;  // onto the ground

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::string SpeciesName(const SimManager& s) {
    return s.curPlayer ? s.curPlayer->GetAnimalName() : std::string("The animal");
}

// The home den, when there is one to stand in.
const SimDens::DenInfo* HomeDen(const SimManager& s) {
    if (!s.denIsDiscovered || s.curDenIndex < 0 || size_t(s.curDenIndex) >= s.denList.size()) return nullptr;
    return &s.denList[size_t(s.curDenIndex)];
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
    // TODO(pack commands): StopPackAttack.
    // TODO(races): RaceFinished(true) loses a running race.
    if (s.curPackIndex != 0) {
        // The founder comes back; the body in use stays behind dead in the founder's spot.
        const int spot = s.GetNaturalOrderIndex(0) - 1;
        s.SetDog(spot, s.GetFollowIndex(0));
        // Only a body really left behind lies dead (an empty spot stays as it was).
        if (s.curPackIndex == 0) MateKilled(spot);
    }
    if (s.curPlayer) {
        pl::Transform& body = s.curPlayer->transform();
        const SimDens::DenInfo* den = HomeDen(s);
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
    // TODO(pack commands): StopPackAttack again, now the player stands at home.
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
    const SimDens::DenInfo* den = HomeDen(s);
    const pl::Vector3 playerPos = s.curPlayer ? s.curPlayer->transform().position() : pl::Vector3::zero();
    auto& random = s.world().random();
    auto& physics = s.world().Service<pl::PhysicsWorld>();
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        const auto spot = size_t(k);
        const pl::Ref<pl::GameObject>& mate = s.mateAnimals[spot];
        if (!mate || !mateAliveStatus[spot]) continue;
        // A den with fewer land spots than the pack has members drops the rest beside the player.
        const pl::Transform* land = nullptr;
        if (den && spot < den->allDenEggSpots.denLandSpots.size())
            land = den->allDenEggSpots.denLandSpots[spot].get();
        if (land) {
            mate->transform().SetPosition(land->position());
        } else {
            const pl::Vector3 from{playerPos.x + random.Range(-kScatter, kScatter), playerPos.y + kDropHeight,
                                   playerPos.z + random.Range(-kScatter, kScatter)};
            pl::RaycastHit hit;
            const bool landed = physics.Raycast(from, pl::Vector3::down(), hit, kDropRayLength,
                                                static_cast<std::uint32_t>(s.newMask));
            mate->transform().SetPosition(landed ? hit.point : playerPos);
        }
        // TODO(family member controller): SetDenMode(false) on the member.
    }
}

void SimDamage::EndBossFight() {
    SimManager& s = sim();
    if (pl::AudioSource* fight = s.BossTrack(SimBossFights::fightTrack)) s.SoftStopAudio(fight, 1);
    SetShown(bossUIPanel, false);
}
