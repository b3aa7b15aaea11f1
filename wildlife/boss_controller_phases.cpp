// The boss's two phases (each a growing shield and its element's hazard for 12 s, 10 s for the
// electric boss) and its death.
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/boss_controller.h"
#include "wildlife/hazards/rock_wall_twister.h"
#include "world/rotate_constantly.h"

namespace {
// Shares of maximum health. Both comparisons are strict, so health must fall below the share to
// start a phase.
constexpr float kPhaseOneShare = 0.6f;
constexpr float kPhaseTwoShare = 0.3f;
constexpr float kShieldStep = 0.2f;          // radius added ...
constexpr float kShieldStepSeconds = 0.05f;  // ... this often
constexpr float kShieldRadius = 4.5f;        // while below this
constexpr float kPhaseSeconds = 12;
constexpr float kMatrixPhaseSeconds = 10;
// Seconds between volleys, not volleys per second: 12 s at 0.3 s apart gives about 40 calls of
// SpikeAttack.
constexpr float kVolleyRate = 0.3f;
constexpr float kSpinDegrees = 720;
constexpr float kSpinDelay = 1;
constexpr float kDeathFade = 0.5f;
const pl::Vector3 kFirstWallAngles{0, 0, 0};
const pl::Vector3 kSecondWallAngles{0, 90, 0};

void StartSpinning(pl::GameObject& wall) {
    if (auto* twister = wall.GetComponent<RockWallTwister>()) twister->StartSpinning();
}
}  // namespace

// phaseInt makes each threshold work once, and one call starts at most one phase. A hit from full
// health down to 20% starts phase one; phase two waits for the next call. At phaseInt 2 neither
// condition can hold.
void BossController::CheckPhaseStatus() {
    const float r = curHealth / maxHealth;
    if ((phaseInt == 0 && r < kPhaseOneShare) || (phaseInt == 1 && r < kPhaseTwoShare)) StartNextPhase();
}

void BossController::StartNextPhase() {
    Howl();
    ++phaseInt;
    if (shieldPower) {
        if (!myShieldCollider) myShieldCollider = shieldPower->GetComponent<pl::SphereCollider>();
        // The growth loop runs only while the radius is below 4.5, so a collider left full-grown
        // by phase one would end it at once without this reset.
        if (myShieldCollider) myShieldCollider->radius = 0;
        StartRoutine("IncreaseColliderSize");
        shieldPower->SetActive(true);
    }
    // Read after the increment: the first phase arrives here with phaseInt 1 and gets the milder
    // hazard, the second with 2.
    const bool second = phaseInt >= 2;
    // The end of each phase is scheduled outside the battle manager checks, because that end also
    // hides the shield raised above.
    switch (myElement) {
        case ElementType::poison:
            SpikeSpin();
            if (second && myBattleManager) myBattleManager->SpawnPoisonOrbs();
            Invoke("EndSpikeSpin", kPhaseSeconds);
            break;
        case ElementType::lava:
            if (myBattleManager) {
                myBattleManager->RaiseLava();
                if (second) myBattleManager->SpawnLavaPours();
            }
            Invoke("EndLavaPhase", kPhaseSeconds);
            break;
        case ElementType::swamp:
            if (second)
                RockwallPhaseTwo();
            else
                RockwallPhaseOne();
            Invoke("EndRockwall", kPhaseSeconds);
            break;
        case ElementType::electric:
            if (myBattleManager) {
                if (second)
                    myBattleManager->ActivateMatrixDouble();
                else
                    myBattleManager->ActivateMatrixSingle();
            }
            Invoke("EndMatrixPhase", kMatrixPhaseSeconds);
            break;
    }
}

// Grows the shield by 0.2 every 0.05 s. The test comes before the step, so the radius passes the
// limit slightly: 22 steps give 4.4, still below 4.5, and the 23rd gives 4.6, after about 1.15 s.
pl::Routine BossController::IncreaseColliderSize() {
    while (myShieldCollider && myShieldCollider->radius < kShieldRadius) {
        co_await pl::WaitForSeconds{kShieldStepSeconds};
        // Checked again because the collider may have gone during the wait.
        if (myShieldCollider) myShieldCollider->radius += kShieldStep;
    }
}

void BossController::HideShield() {
    if (shieldPower) shieldPower->SetActive(false);
}

// --- poison: the spike spin ---

void BossController::SpikeSpin() {
    canAttack = false;
    // The first volley comes after 0.3 s, not at once, and the calls repeat until EndSpikeSpin
    // cancels them by the same name.
    InvokeRepeating("SpikeAttack", kVolleyRate, kVolleyRate);
    SpinCircle();
}

// Two full turns in 12 s, or 60 degrees a second, starting after a 1 s delay. The lock on the
// player is released first, and EndSpikeSpin sets it again.
void BossController::SpinCircle() {
    lockedOnPlayer = false;
    world()
        .Service<pl::TweenSystem>()
        .RotateAround(gameObject(), pl::Vector3::up(), kSpinDegrees, kPhaseSeconds)
        .SetDelay(kSpinDelay);
}

void BossController::EndSpikeSpin() {
    CancelInvoke("SpikeAttack");
    // An end still pending from the last volley would otherwise run after this clean-up.
    CancelInvoke("EndSpikeAttack");
    lockedOnPlayer = true;
    // BossKilled does not cancel this timer itself, so it can fire after death; a dead boss must
    // not get its attacks back.
    if (!isDead) canAttack = true;
    HideShield();
}

// --- lava ---

void BossController::EndLavaPhase() {
    if (myBattleManager) myBattleManager->LowerLava();
    HideShield();
}

// --- swamp: the rock walls ---

void BossController::RockwallPhaseOne() {
    pl::GameObject* wall = ReuseOrCopy(rockwallOne, rockWallPrefab);
    if (!wall) return;
    wall->transform().SetPosition(transform().position());
    wall->transform().SetEulerAngles(kFirstWallAngles);
    StartSpinning(*wall);
}

void BossController::RockwallPhaseTwo() {
    // Must be read before ReuseOrCopy, which is handed the slot and may fill it. A wall kept from
    // phase one stays where it was, even if the boss has moved since.
    const bool firstWallExisted = bool(rockwallOne);
    if (pl::GameObject* one = ReuseOrCopy(rockwallOne, rockWallPrefab)) {
        // A first wall made only now has no place from phase 1 yet: it stands at the boss too.
        if (!firstWallExisted) one->transform().SetPosition(transform().position());
        one->transform().SetEulerAngles(kFirstWallAngles);
        StartSpinning(*one);
    }
    if (pl::GameObject* two = ReuseOrCopy(rockwallTwo, rockWallPrefab)) {
        two->transform().SetPosition(transform().position());
        // Turned 90 degrees from the first wall, so the two stand at right angles.
        two->transform().SetEulerAngles(kSecondWallAngles);
        StartSpinning(*two);
    }
}

// The walls are only switched off and their references kept, so the next rock wall phase can reuse
// them.
void BossController::EndRockwall() {
    if (rockwallOne) rockwallOne->SetActive(false);
    if (rockwallTwo) rockwallTwo->SetActive(false);
    HideShield();
}

// --- electric: the matrices ---

void BossController::EndMatrixPhase() {
    HideShield();
    if (myBattleManager) myBattleManager->DeactivateMatrixes();
    canAttack = true;
}

// --- death ---

void BossController::BossKilled() {
    canAttack = false;
    if (myAnimator) myAnimator->CrossFade("Death", kDeathFade);
    if (myAudio && !deathSound.empty()) myAudio->PlayOneShot(deathSound);
    if (myElement == ElementType::electric) EndMatrixPhase();
    if (myBattleManager) {
        if (myElement == ElementType::lava) myBattleManager->EndLavaPours();
        myBattleManager->BossDefeated();
    }
    if (SimManager* sim = SimManager::instance.get()) sim->DefeatedBoss(bossName, bossIndex);
    lockedOnPlayer = false;
    // Set before the final check, so whatever that check reads of this boss already shows it as
    // dead.
    isDead = true;
    // No player is shut in after a victory: with the last boss down the gate and the chest open.
    if (myBattleManager) myBattleManager->CheckIfAllBosssesDead();
}

// IncreaseColliderSize is registered as a routine, not a method, to match its start through
// StartRoutine.
void BossController::RegisterPhases(pl::TypeBuilder<BossController>& t) {
    t.Method("CheckPhaseStatus", &BossController::CheckPhaseStatus);
    t.Method("StartNextPhase", &BossController::StartNextPhase);
    t.Routine("IncreaseColliderSize", &BossController::IncreaseColliderSize);
    t.Method("SpikeSpin", &BossController::SpikeSpin);
    t.Method("SpinCircle", &BossController::SpinCircle);
    t.Method("EndSpikeSpin", &BossController::EndSpikeSpin);
    t.Method("EndLavaPhase", &BossController::EndLavaPhase);
    t.Method("RockwallPhaseOne", &BossController::RockwallPhaseOne);
    t.Method("RockwallPhaseTwo", &BossController::RockwallPhaseTwo);
    t.Method("EndRockwall", &BossController::EndRockwall);
    t.Method("EndMatrixPhase", &BossController::EndMatrixPhase);
    t.Method("HideShield", &BossController::HideShield);
    t.Method("BossKilled", &BossController::BossKilled);
}
