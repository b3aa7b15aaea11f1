// Timed states a wild animal can be put in (stunned, paralysed, frozen, slowed, lowered defence,
// thrown into the air or tumbling), each ended by a delayed call by name; and the charge, a run at
// the player that hits it in slow motion when it lands.
#include "core/sim_manager.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {
constexpr float kStunAnimatorSpeed = 0.1f;
constexpr float kHeldAnimatorSpeed = 0.01f;  // paralysed or frozen: all but still
constexpr float kSlowFactor = 0.3f;
constexpr float kIceTurnMax = 0.5f;  // degrees
constexpr float kLaunchSide = 10;
constexpr float kLaunchUpMin = 10, kLaunchUpMax = 30;
constexpr float kLaunchTorque = 10;
constexpr float kBuildUpSeconds = 3;
constexpr float kChargeRunSeconds = 2;
constexpr float kChargeSpeed = 1.5f;
// Long enough to defer the damage past the landing itself, which first starts the slow motion.
constexpr float kChargeHitSeconds = 0.03f;  // scaled, in the slow motion of the hit
constexpr int kChargeDamageFactor = 3;
constexpr float kAfterChargeSeconds = 1;

void SetSpeed(pl::Animator* animator, float speed) {
    if (animator) animator->speed = speed;
}

// The charge acts on the player's animal of the moment, whoever the fight was with.
PlayerController* CurrentPlayer() {
    SimManager* sim = SimManager::instance.get();
    return sim ? sim->curPlayer.get() : nullptr;
}
}  // namespace

// Shared by stun, paralysis and freeze. PauseAction drops the pending AllowAction, which would
// otherwise let the animal act too early, and stunned stops both the reaction cycle and
// FixedUpdate. SetStill comes before the velocity is zeroed because it makes the body
// non-kinematic.
void EnemyAggressiveScript::Immobilise(float animatorSpeed) {
    PauseAction();
    stunned = true;
    SetStill();
    if (myRigidbody) myRigidbody->SetVelocity(pl::Vector3::zero());
    SetSpeed(myAnimator.get(), animatorSpeed);
}

// --- stun, paralysis, freeze ---

void EnemyAggressiveScript::StunEnemy() {
    if (dead || isBoss) return;
    world().log().Debug("stunning enemy");
    // The look-at stays on during a stun; paralysis and freezing switch it off.
    Immobilise(kStunAnimatorSpeed);
    if (SimManager* sim = SimManager::instance.get(); sim && myDamageTextPosition)
        sim->PlayStunnedParticleEffect(myDamageTextPosition->position());
    Invoke("UnstunEnemy", kStateSeconds);
}

void EnemyAggressiveScript::UnstunEnemy() {
    if (dead) return;
    canDoAction = true;
    stunned = isFrozen = false;
    SetSpeed(myAnimator.get(), 1);
}

// A second call while paralysed is ignored, so it neither extends the state nor adds another end.
void EnemyAggressiveScript::ParalyzeEnemy() {
    if (dead || isBoss || isParalyzed) return;
    isParalyzed = true;
    Immobilise(kHeldAnimatorSpeed);
    SetLookAt(nullptr, false);
    Invoke("UnparalyzeEnemy", kStateSeconds);
}

// The common end of paralysis and freezing. The null target makes the animal look at its earlier
// target again.
void EnemyAggressiveScript::Recover() {
    stunned = isFrozen = false;
    canDoAction = true;
    SetLookAt(nullptr, true);
    SetSpeed(myAnimator.get(), 1);
}

void EnemyAggressiveScript::UnparalyzeEnemy() {
    // The flag turns away an end that comes after the state is already over.
    if (dead || !isParalyzed) return;
    isParalyzed = false;
    Recover();
}

void EnemyAggressiveScript::FreezeEnemy() {
    if (dead || isBoss || isFrozen) return;
    isFrozen = true;
    Immobilise(kHeldAnimatorSpeed);
    SetLookAt(nullptr, false);
    if (myIceObject) {
        pl::Transform& ice = myIceObject->transform();
        // The shell is moved to the animal and turned before it is shown, so it does not appear at
        // its last place.
        ice.SetPosition(transform().position());
        ice.SetEulerAngles({0, world().random().Range(0.0f, kIceTurnMax), 0});
        myIceObject->SetActive(true);
    }
    Invoke("UnfreezeEnemy", kStateSeconds);
}

// Called by the timer and by OnEnable for a freeze left from before. A dead animal is skipped here
// because Killed hides the shell itself.
void EnemyAggressiveScript::UnfreezeEnemy() {
    if (dead || !isFrozen) return;
    Recover();
    HideIceShell();
}

void EnemyAggressiveScript::HideIceShell() {
    if (myIceObject) myIceObject->SetActive(false);
}

// --- slow, defence ---

void EnemyAggressiveScript::SlowEnemy() {
    if (isSlowed) return;
    isSlowed = true;
    // The two fields work in opposite ways: movement is multiplied by 0.3, while the pause after
    // an attack is divided by it and grows to about 3.3 times its length.
    attackSpeedModifier = moveSpeedMod = kSlowFactor;
    SetSpeed(myAnimator.get(), kSlowFactor);
    Invoke("EndSlowEffect", kStateSeconds);
}

void EnemyAggressiveScript::EndSlowEffect() {
    // Both the timer and OnDisable can end the slowing; whichever comes second finds the flag
    // cleared and leaves the speeds alone.
    if (!isSlowed) return;
    isSlowed = false;
    attackSpeedModifier = moveSpeedMod = 1;
    SetSpeed(myAnimator.get(), 1);
}

// The flag does its work in Bitten, where damage is raised by a fifth while it is set.
void EnemyAggressiveScript::ReduceDefense() {
    defenseIsReduced = true;
    Invoke("ResumeNormalDefense", kReducedDefenseSeconds);
}

// --- thrown and tumbling ---

void EnemyAggressiveScript::SetRagdollDynamic(bool dynamic) {
    // The colliders are left as they are, unlike in SetRagdoll.
    for (const pl::Ref<pl::Rigidbody>& body : ragdollRigidbodies)
        if (body) body->isKinematic = !dynamic;
}

// stunned matters for the flight: without it FixedUpdate would zero the sideways speed of a still
// animal or walk a moving one through the air. A carcass needs no switch, as Killed has already
// loosened its bodies.
void EnemyAggressiveScript::StartFalling() {
    if (myAnimator) myAnimator->StopPlayback();
    if (!dead) SetRagdollDynamic(true);
    stunned = true;
}

// Throws the body up at 10 to 30, with up to 10 sideways on each axis and a random spin. It works
// on living animals and carcasses alike.
void EnemyAggressiveScript::LaunchIntoTheAir() {
    StartFalling();
    pl::Random& random = world().random();
    if (myRigidbody) {
        const float x = random.Range(-kLaunchSide, kLaunchSide);
        const float y = random.Range(kLaunchUpMin, kLaunchUpMax);
        const float z = random.Range(-kLaunchSide, kLaunchSide);
        myRigidbody->SetVelocity({x, y, z});
        const float tx = random.Range(-kLaunchTorque, kLaunchTorque);
        const float ty = random.Range(-kLaunchTorque, kLaunchTorque);
        const float tz = random.Range(-kLaunchTorque, kLaunchTorque);
        myRigidbody->AddTorque({tx, ty, tz});
    }
    // On a carcass this call does nothing, so its bodies stay loose after the throw.
    Invoke("RegainFooting", kStateSeconds);
}

void EnemyAggressiveScript::RegainFooting() {
    if (dead) return;
    stunned = false;
    SetRagdollDynamic(false);
    // The pose was held while it tumbled; it must not stay frozen once up again.
    if (myAnimator) myAnimator->StartPlayback();
}

void EnemyAggressiveScript::StopFalling() {
    RegainFooting();
}

// --- the charge ---

void EnemyAggressiveScript::ChargePlayer() {
    PauseAction();
    SetStill();
    if (chargeParticles) chargeParticles->SetActive(true);
    // Here isFrozen serves as a lock: UpdateReactions stops choosing actions, but FixedUpdate
    // checks just dead and stunned, so the animal can still run its charge.
    isFrozen = true;
    chargeSuccessful = false;
    Invoke("BeginChargeAttack", kBuildUpSeconds);
}

// With the look-at off, the run follows the direction the animal faces at this moment. At
// movementSpeed 4 it covers 4 * 1.5 * 2 = 12 units if nothing stops it.
void EnemyAggressiveScript::BeginChargeAttack() {
    moveSpeedMod = kChargeSpeed;
    enemyMovementState = Directions::forward;
    if (chargeParticles) chargeParticles->SetActive(false);
    if (chargeCollider) chargeCollider->SetEnabled(true);
    SetLookAt(nullptr, false);
    Invoke("FinishCharge", kChargeRunSeconds);
}

// Stops the run and marks the hit, but deals no damage itself. The 2 s end is cancelled and
// replaced by a near one, so FinishCharge runs once and applies the hit.
void EnemyAggressiveScript::ChargeLanded() {
    PauseAction();
    SetStill();
    if (myAnimator) myAnimator->SetTrigger("attack");
    if (PlayerController* player = CurrentPlayer()) player->GetSlowMotionAttacked();
    chargeSuccessful = true;
    CancelInvoke("FinishCharge");
    Invoke("FinishCharge", kChargeHitSeconds);
}

// The common end of a hit and a miss. A hit deals three times the normal damage, 25 becoming 75,
// multiplied in double so that a huge figure is clamped and does not overflow.
void EnemyAggressiveScript::FinishCharge() {
    if (chargeSuccessful)
        if (PlayerController* player = CurrentPlayer())
            player->HurtPlayer(pl::SaturatingToInt(double(curAttackDamage) * kChargeDamageFactor), false);
    if (chargeCollider) chargeCollider->SetEnabled(false);
    moveSpeedMod = 1;
    SetStill();
    SetLookAt(nullptr, true);
    // AllowAction clears isFrozen too, so reactions start again 1 s after the charge.
    Invoke("AllowAction", kAfterChargeSeconds);
}

// Puts out the effects of either stage of the charge. The stage timers are not touched;
// ReturnToIdle has cancelled them before it gets here through EndAllStates.
void EnemyAggressiveScript::DisableCharge() {
    if (chargeParticles) chargeParticles->SetActive(false);
    if (chargeCollider) chargeCollider->SetEnabled(false);
}

// Resets the states directly, because ReturnToIdle has already cancelled the calls that would have
// ended them one by one. canDoAction is not restored here; OnEnable sets it when the next fight
// begins.
void EnemyAggressiveScript::EndAllStates() {
    SetSpeed(myAnimator.get(), 1);
    if (myAnimator) myAnimator->StartPlayback();
    stunned = isFrozen = isParalyzed = isSlowed = false;
    defenseIsReduced = false;
    attackSpeedModifier = moveSpeedMod = 1;
    SetRagdollDynamic(false);
    HideIceShell();
    DisableCharge();
}

// The timed ends and the charge stages are started by these names, so a renamed method also needs
// its Invoke and CancelInvoke strings changed.
void EnemyAggressiveScript::RegisterStatus(pl::TypeBuilder<EnemyAggressiveScript>& t) {
    t.Method("StunEnemy", &EnemyAggressiveScript::StunEnemy);
    t.Method("UnstunEnemy", &EnemyAggressiveScript::UnstunEnemy);
    t.Method("ParalyzeEnemy", &EnemyAggressiveScript::ParalyzeEnemy);
    t.Method("UnparalyzeEnemy", &EnemyAggressiveScript::UnparalyzeEnemy);
    t.Method("FreezeEnemy", &EnemyAggressiveScript::FreezeEnemy);
    t.Method("UnfreezeEnemy", &EnemyAggressiveScript::UnfreezeEnemy);
    t.Method("SlowEnemy", &EnemyAggressiveScript::SlowEnemy);
    t.Method("EndSlowEffect", &EnemyAggressiveScript::EndSlowEffect);
    t.Method("ReduceDefense", &EnemyAggressiveScript::ReduceDefense);
    t.Method("ResumeNormalDefense", &EnemyAggressiveScript::ResumeNormalDefense);
    t.Method("LaunchIntoTheAir", &EnemyAggressiveScript::LaunchIntoTheAir);
    t.Method("RegainFooting", &EnemyAggressiveScript::RegainFooting);
    t.Method("StartFalling", &EnemyAggressiveScript::StartFalling);
    t.Method("StopFalling", &EnemyAggressiveScript::StopFalling);
    t.Method("ApplyStaticCharge", &EnemyAggressiveScript::ApplyStaticCharge);
    t.Method("ChargePlayer", &EnemyAggressiveScript::ChargePlayer);
    t.Method("BeginChargeAttack", &EnemyAggressiveScript::BeginChargeAttack);
    t.Method("ChargeLanded", &EnemyAggressiveScript::ChargeLanded);
    t.Method("FinishCharge", &EnemyAggressiveScript::FinishCharge);
    t.Method("DisableCharge", &EnemyAggressiveScript::DisableCharge);
}
