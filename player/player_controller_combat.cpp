// The player's fighting: the bite and the swipe, their cooldowns, the damage dealt to wild animals
// and the one way damage reaches the player's animal.
#include <algorithm>
#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/camera_shake.h"
#include "platform/media/smooth_look_at.h"
#include "platform/ui/tween_system.h"
#include "player/bite_damage.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "wildlife/boss_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {
constexpr float kHurtNumberSeconds = 0.5f;
constexpr float kHealNumberSeconds = 0.5f;
// Used for both the mouth and the swipe, and as the time left to an air bite after landing.
constexpr float kColliderOpenSeconds = 0.1f;
// A bite in the air is a leap at the prey: the mouth stays open on the way down and for a grounded
// bite's time after the landing (the ground ray lands a jump before the body is down), so that it
// meets an animal lower than the jump, as a leap; a long fall closes it after this.
constexpr float kAirBiteSeconds = 1.5f;
// Divided by the attack speed: a modifier of 1.2 brings it down to 0.5 s.
constexpr float kBiteCooldown = 0.6f;
constexpr float kSwipeBlockSeconds = 1;
constexpr float kSwipeButtonSeconds = 2;  // the button cools twice as long as the swipe is blocked
constexpr float kLockedBiteStillSeconds = 1;
constexpr int kRabidLevel = 7;
// Added on each grounded bite from the rabid level on, so a streak starting at 1 reaches the cap
// of 1.5 with its fifth bite.
constexpr float kRabidStep = 0.1f;
constexpr float kRabidMax = 1.5f;
constexpr float kRabidResetSeconds = 3;
constexpr int kKillSprintLevel = 2;
constexpr float kKillSprintFactor = 1.2f;
constexpr float kKillSprintSeconds = 15;
constexpr int kTrackingSprintLevel = 7;  // tracking ran faster from this tree-2 level
constexpr int kTree3HealLevel = 8;
constexpr int kTree3BoostLevel = 9;
// Serves as the whole share for the tree-3 heal and as the base share for life steal.
constexpr double kHealShare = 0.05;
constexpr double kHealBoost = 1.2;
// Added on top of kHealShare: a strength of 10 gives 0.05 + 0.05, a tenth of the damage.
constexpr double kLifeStealPerPoint = 0.005;
constexpr int kNovaLevel = 2;
constexpr float kChargeTimeScale = 0.01f;
// Shrunk along with the time scale: 0.0002 / 0.01 is one physics step per 0.02 s of real time.
constexpr float kChargeFixedStep = 0.0002f;
constexpr float kChargeSeconds = 0.03f;  // scaled: 3 s of real time
constexpr float kSlowMotionFOV = 90;
constexpr float kChargeEndFOV = 55;
constexpr float kSlowMotionEndFOVSeconds = 0.7f;
constexpr float kCameraPanSeconds = 1;

// An attack-speed divider of 0 or below is ignored (the cooldown would be endless or negative).
float SpeedDivided(float seconds, float divider) {
    return divider > 0 ? seconds / divider : seconds;
}
}  // namespace

// --- attacks ---

void PlayerController::Attack() {
    // One button with three results, tried in order: the full bite, putting down what is held, and
    // the plain bite in the air.
    SimManager* sim = SimManager::instance.get();
    const bool carrying = carryingPrey || isCarryingObject;
    // An animal that cannot jump passes the ground test anywhere, so it gets the full bite in
    // water or in the air too.
    if (canAct && canAttack && (isGrounded || !animal.canJump) && !carrying && isAlive && sim &&
        sim->HasEnergy()) {
        if ((isSwimming || isSubmergedInWater) && startFastSwimParticle) startFastSwimParticle->Play();
        if (lockedOnEnemy) {
            // A bite on a locked enemy holds the animal in place for a second, which at normal
            // speed outlasts the 0.6 s bite cooldown.
            canMove = false;
            Invoke("AllowMove", kLockedBiteStillSeconds);
        }
        OpenMouth(kColliderOpenSeconds);
        canAttack = false;
        if (ability1Level >= kRabidLevel) {
            // Raised before the cooldown is worked out, so the first bite of a streak already
            // gains: 0.6 / 1.1 is about 0.55 s, and at the cap 0.4 s. The reset timer is restarted
            // by each such bite, so the streak ends 3 s after the last one.
            rabidAttackModifier = std::clamp(rabidAttackModifier + kRabidStep, 1.0f, kRabidMax);
            CancelInvoke("ResetRabidAttack");
            Invoke("ResetRabidAttack", kRabidResetSeconds);
        }
        const float cool = SpeedDivided(kBiteCooldown, attackSpeedModifier * rabidAttackModifier);
        // A timer left from an earlier bite would end the new cooldown too soon.
        CancelInvoke("CanAttack");
        Invoke("CanAttack", cool);
        sim->Attack(cool);
        sim->HideMateHoverPanel();
        return;
    }
    // Reached when the full bite was refused. A jumping species on the ground ends here also for
    // lack of energy, so the press empties the mouth instead of biting.
    if ((canJump && isGrounded) || !canAttack || carrying) {
        // The attack button while carrying puts it down.
        ReleasePhysicsObject();
        ReleasePrey();
        return;
    }
    // In the air with the bite ready; a dead animal does not bite.
    if (!isAlive) return;
    // The flags are known to be clear here, but curPrey may still hold prey that was kept without
    // being carried.
    ReleasePrey();
    PlainBite();
}

// Neither uses nor raises the rabid modifier, so its cooldown depends on attackSpeedModifier
// alone.
void PlayerController::PlainBite() {
    canAttack = false;
    const float cool = SpeedDivided(kBiteCooldown, attackSpeedModifier);
    CancelInvoke("CanAttack");
    Invoke("CanAttack", cool);
    if (SimManager* sim = SimManager::instance.get()) sim->Attack(cool);
    OpenMouth(isGrounded ? kColliderOpenSeconds : kAirBiteSeconds);
    // Must come after OpenMouth, which clears the flag; the other way round an air bite would
    // never be marked as one.
    isAirBite = !isGrounded;
}

void PlayerController::LandAirBite() {
    // Swaps what is left of the long air time for 0.1 s counted from the landing. The flag stays
    // set until the mouth closes, so BiteEnemy still takes a hit in that time as a leap.
    if (!isAirBite) return;
    CancelInvoke("DisableMouthCollider");
    Invoke("DisableMouthCollider", kColliderOpenSeconds);
}

void PlayerController::OpenMouth(float seconds) {
    if (myAnimator) myAnimator->SetTrigger("attack");
    if (mouthCollider) mouthCollider->SetEnabled(true);
    isAirBite = false;
    // The closing call of an earlier bite could otherwise shut the mouth in the middle of this
    // one.
    CancelInvoke("DisableMouthCollider");
    Invoke("DisableMouthCollider", seconds);
}

void PlayerController::Attack2() {
    SimManager* sim = SimManager::instance.get();
    // Unlike Attack, this does not ask whether something is carried; the prey is put down at the
    // end instead.
    if (!canAct || !canAttack2 || !isGrounded || !isAlive || !sim || !sim->HasEnergy()) return;
    canAttack2 = false;
    if (swipeCollider) swipeCollider->SetEnabled(true);
    Invoke("DisableSwipeCollider", kColliderOpenSeconds);
    CancelInvoke("CanAttack2");
    // Both times shrink by the same divider and keep their ratio: at a modifier of 1.25 the block
    // lasts 0.8 s and the button 1.6 s.
    Invoke("CanAttack2", SpeedDivided(kSwipeBlockSeconds, attackSpeedModifier));
    sim->Attack2(SpeedDivided(kSwipeButtonSeconds, attackSpeedModifier));
    if (isRunning) StopRunning();
    ReleasePrey();
}

void PlayerController::CanAttack2() {
    // The end of the swipe block also gives movement back, whatever had stopped it. Idle is played
    // only for an animal standing still, so it does not cut into a walk or a run.
    canMove = true;
    canAttack2 = true;
    if (!isRunning && !isWalking) PlayIdle();
}

void PlayerController::DisableMouthCollider() {
    // The flag ends with the collider, so code that needs to know about an air bite has to read it
    // before calling this.
    isAirBite = false;
    if (mouthCollider) mouthCollider->SetEnabled(false);
}

void PlayerController::DisableSwipeCollider() {
    if (swipeCollider) swipeCollider->SetEnabled(false);
}

// --- hits on wild animals ---

PlayerController::Bite PlayerController::RollBite(bool withTrackingAndPoison) {
    // Collects the player's stats and lets BiteDamage decide with one random number. Fields not
    // set here keep the defaults of BiteStats; with a false argument that includes tracking and
    // the boss power.
    SimManager* sim = SimManager::instance.get();
    BiteStats s;
    s.attackDamage = attackDamage;
    s.critChanceModifier = critChanceModifier;
    s.forceCrit = forceCrit;
    s.tree1Level = ability1Level;
    s.tree2Level = ability2Level;
    s.sharpFangsActive = sharpFangsActive;
    // Without a manager the animal counts as being at full health.
    s.healthPercentage = sim ? sim->GetHealthPercentage() : 1;
    if (withTrackingAndPoison) {
        s.isTracking = isTracking;
        s.bossPower0 = sim && sim->store().GetInt(sim->SlotKey(stems::kBossPowers, 0), 0) == 1;
    }
    const BiteOutcome out = BiteDamage(s, world().random().value());
    if (out.endsTracking) {
        // The bite itself can use up tracking. Speed is reset only from the level at which
        // tracking made the animal faster, so lower levels keep the speed they have.
        isTracking = false;
        if (ability2Level >= kTrackingSprintLevel) SetNormalSpeed();
    }
    // Poison is masked again here, so a caller that passed false gets none whatever BiteDamage
    // returned.
    return {out.damage, out.isCrit, withTrackingAndPoison && out.poisons};
}

void PlayerController::BiteEnemy(EnemyAggressiveScript* enemy) {
    // A contact ends in one of three ways: a dead animal is picked up, a leap becomes a pounce or
    // a ride, and anything else is a normal bite.
    if (!enemy) return;
    if (enemy->dead) {
        // A dead boss is never picked up. With prey already carried or a lock still on, the
        // contact empties the mouth instead of taking more.
        if (carryingPrey || lockedOnEnemy || enemy->isBoss) {
            ReleasePrey();
            ReleasePhysicsObject();
            return;
        }
        DisableMouthCollider();
        GrabPrey(&enemy->gameObject(), false, enemy->maxEatLevel);
        return;
    }
    // Read before the mouth is closed, because DisableMouthCollider clears isAirBite and the leap
    // would go unnoticed.
    const bool airborne = !isGrounded || isAirBite;
    DisableMouthCollider();
    const bool leaping =
        airborne || (myAnimator && myAnimator->GetBool("isJumping")) || (animal.knockbackPounce && isRunning);
    // Leaping alone is not enough. On the ground in first person only forward force counts, while
    // outside it backing up or turning does as well.
    const bool moving = forceAmount > 0 || airborne || (!isPOV && (forceAmount != 0 || rotateAmount != 0));
    if (!carryingPrey && !lockedOnEnemy && leaping && moving) {
        // The pounce wins when an animal allows both. One that allows neither takes no damage from
        // a leap, as the return below skips the normal bite.
        if (enemy->canInstaKill)
            BeginPounce(enemy);
        else if (enemy->canRide)
            BeginRiding(enemy);
        if (isRunning) StopRunning();
        return;
    }
    // An animal that dies of one bite is not worth a lock, and a lock is dropped by GrabPrey
    // anyway.
    if (!enemy->oneHitWonder) LockOnToEnemy(&enemy->gameObject());
    if (isRunning) StopRunning();
    const Bite bite = RollBite(true);
    // The heal and the target display follow only when Bitten returns true, and the heal is based
    // on the rolled damage.
    if (enemy->Bitten(bite.damage, bite.isCrit, false, false, bite.poisons, false, false, false, false, false,
                      nullptr)) {
        SkillTree3Heal(bite.damage, kTree3HealLevel);
        ReportHit(*enemy);
    }
    if (enemy->dead) {
        curTarget = &enemy->transform();
        ToggleEnemy();
        // Only a kill by this bite gets here, since an animal already dead has returned above.
        if (ability1Level >= kKillSprintLevel) {
            IncreaseRunSpeed(kKillSprintFactor);
            Invoke("SetNormalSpeed", kKillSprintSeconds);
        }
    }
    // Small prey dies of the first bite and is taken at once.
    if (enemy->oneHitWonder && enemy->dead) GrabPrey(&enemy->gameObject(), false, enemy->maxEatLevel);
    // Spent by any normal bite, even one for which Bitten returned false. A leap returns earlier
    // and keeps it.
    forceCrit = false;
}

void PlayerController::AttackBoss(BossController* boss) {
    // A null or dead boss skips the bite, but the mouth is still emptied below.
    if (boss && !boss->isDead) {
        DisableMouthCollider();
        LockOnToEnemy(&boss->gameObject());
        if (isRunning) StopRunning();
        // False leaves out tracking and poison, so a boss bite does not end tracking.
        const Bite bite = RollBite(false);
        if (boss->BossHit(float(bite.damage), bite.isCrit)) SkillTree3Heal(bite.damage, kTree3HealLevel);
        forceCrit = false;
    }
    ReleasePrey();
    ReleasePhysicsObject();
}

void PlayerController::SwipeEnemy(EnemyAggressiveScript* enemy) {
    if (!enemy || enemy->dead) return;
    if (!enemy->oneHitWonder) LockOnToEnemy(&enemy->gameObject());
    // Only damage and crit values are filled in: skill levels, sharp fangs and health do not
    // affect a swipe.
    BiteStats s;
    s.attackDamage = attackDamage;
    s.critChanceModifier = critChanceModifier;
    s.forceCrit = forceCrit;
    const BiteOutcome out = BiteDamage(s, world().random().value());
    if (enemy->Bitten(out.damage, out.isCrit, false, false, false, false, false, false, false, false,
                      nullptr)) {
        // Swipes heal through life steal, bites through the third skill tree.
        LifeStealHeal(out.damage);
        ReportHit(*enemy);
    }
}

void PlayerController::NovaBlastHit(EnemyAggressiveScript* enemy) {
    if (!enemy || enemy->dead) return;
    // The blast deals twice the attack damage without a crit roll, a lock or a heal. The level
    // changes only the two flags passed to Bitten, not the damage.
    const bool strong = ability3Level >= kNovaLevel;
    if (enemy->Bitten(ScaleDamage(attackDamage, 2), false, false, false, false, strong, false, false, strong,
                      false, nullptr))
        ReportHit(*enemy);
}

void PlayerController::StunEnemy(EnemyAggressiveScript* enemy) {
    if (enemy) enemy->StunEnemy();
}

void PlayerController::ReportHit(EnemyAggressiveScript& enemy) {
    // Called after Bitten, so the percentage sent is what the hit has left.
    if (SimManager* sim = SimManager::instance.get())
        sim->UpdateTargetEnemy(&enemy.gameObject(), enemy.enemyName, enemy.GetCurHealthPercentage(),
                               enemy.isBoss);
}

// --- heals ---

void PlayerController::HealShown(int amount) {
    // The number shown is the amount asked for, not what the health bar actually gained.
    if (SimManager* sim = SimManager::instance.get()) sim->InstantHealthGain(amount);
    if (floatingTextEmitter)
        floatingTextEmitter->Add("+" + std::to_string(amount), pl::Color::green(), kHealNumberSeconds);
}

void PlayerController::SkillTree3Heal(int base, int fromLevel) {
    if (ability3Level < fromLevel) return;
    // For 200 damage the heal is 10 at level 8 and 10 * 1.2 = 12 from level 9. The result is a
    // whole number after each scaling, so the boost works on the already converted heal.
    int heal = ScaleDamage(base, kHealShare);
    if (ability3Level >= kTree3BoostLevel) heal = ScaleDamage(heal, kHealBoost);
    HealShown(heal);
}

void PlayerController::LifeStealHeal(int damage) {
    if (!lifeStealActive) return;
    // Even a strength of 0 heals the base share: 200 damage gives 10, and with a strength of 10 it
    // gives 20.
    HealShown(ScaleDamage(damage, double(lifeStealEffectStrength) * kLifeStealPerPoint + kHealShare));
}

// --- hits on the player ---

void PlayerController::HurtPlayer(int dmgAmount, bool /*isDodgeable*/) {
    // Hits on a dead animal are dropped whole, so they show no number and do not shake the camera.
    if (!isAlive) return;
    // The flinch is left out for a flier in the air and while the animal cannot act; the damage
    // applies regardless.
    if (canAct && (isGrounded || !GetCanFly()) && myAnimator) myAnimator->SetTrigger("gotHit");
    if (SimManager* sim = SimManager::instance.get()) sim->PlayerHit(dmgAmount);
    // Negated through a wider type, so the lowest int keeps its digits.
    if (floatingTextEmitter)
        floatingTextEmitter->Add(std::to_string(-static_cast<long long>(dmgAmount)), pl::Color::red(),
                                 kHurtNumberSeconds);
    if (pl::CameraShake* shake = playerCamera ? playerCamera->GetComponent<pl::CameraShake>() : nullptr)
        shake->Shake();
    // Every hit abandons a meal (or an offered one), eating or not.
    CancelEating();
    EndStealth();
}

void PlayerController::HitForHealthPercentage(float p) {
    // Turns the share into points and goes through HurtPlayer, so the hit has the same side
    // effects as any other.
    if (SimManager* sim = SimManager::instance.get()) HurtPlayer(sim->GetHealthByPercentage(p), false);
}

void PlayerController::GetSlowMotionAttacked() {
    ChangeCameraFOV(kSlowMotionFOV);
    if (isRunning) StopRunning();
    canMove = canAct = false;
    // The follow camera is switched off because the look script and the pan below move the same
    // view. RestoreCameraAfterSlowMotion hands it back.
    if (myCamController) myCamController->SetEnabled(false);
    if (camLookScript) {
        camLookScript->target = swimCollider ? &swimCollider->transform() : myTransform.get();
        camLookScript->SetEnabled(true);
    }
    if (myRigidbody) {
        pl::Vector3 v = myRigidbody->velocity();
        // Only the rise or fall is stopped; the horizontal speed is kept.
        v.y = 0;
        myRigidbody->SetVelocity(v);
    }
    // Runs in real time: counted in scaled time, the one-second pan would take 100 s at a scale of
    // 0.01.
    if (camTransform && cameraPanSpot)
        world()
            .Service<pl::TweenSystem>()
            .Move(camTransform->gameObject(), cameraPanSpot->position(), kCameraPanSeconds)
            .SetEase(pl::Ease::InSine)
            .SetRealTime();
    world().time().timeScale = kChargeTimeScale;
    world().time().fixedDeltaTime = kChargeFixedStep;
    // Counted in scaled time, hence the tiny value. PlayerKilled looks for this pending call by
    // name and runs it at once, since cancelling it would leave time slowed.
    Invoke("EndSlowMotionAttacked", kChargeSeconds);
}

void PlayerController::EndSlowMotionAttacked() {
    // Comes before the field-of-view tween, which is not set to real time and would crawl under
    // the slow scale.
    if (SimManager* sim = SimManager::instance.get()) sim->NormalTime();
    RestoreCameraAfterSlowMotion(kChargeEndFOV, kSlowMotionEndFOVSeconds);
}

void PlayerController::RestoreCameraAfterSlowMotion(float fov, float seconds) {
    if (camLookScript) {
        camLookScript->SetEnabled(false);
        camLookScript->target = nullptr;
    }
    // Starts from the current field of view, so the change does not jump. Without a camera both
    // ends are the same value.
    world().Service<pl::TweenSystem>().Value(*this, playerCamera ? playerCamera->fieldOfView : fov, fov,
                                             seconds, [this](float v) { ChangeCameraFOV(v); });
    // First person leaves the follow camera disabled and sets up its own view instead.
    if (isPOV)
        POVCamera();
    else if (myCamController)
        myCamController->SetEnabled(true);
}

// Names such as CanAttack and DisableMouthCollider are also passed as strings to Invoke and
// CancelInvoke, so change them together.
void PlayerController::RegisterCombat(pl::TypeBuilder<PlayerController>& t) {
    t.Field("mouthCollider", &PlayerController::mouthCollider);
    t.Field("swipeCollider", &PlayerController::swipeCollider);
    t.Field("lockedOnEnemy", &PlayerController::lockedOnEnemy);
    t.Field("enemyIsAttacking", &PlayerController::enemyIsAttacking);
    t.Field("forceCrit", &PlayerController::forceCrit);
    t.Field("isRiding", &PlayerController::isRiding);
    t.Field("isChalleningMate", &PlayerController::isChalleningMate);
    t.Field("curTarget", &PlayerController::curTarget);
    t.Field("toggleEnemyButton", &PlayerController::toggleEnemyButton);
    t.Field("tempPounceObject", &PlayerController::tempPounceObject);
    t.Field("isAirBite", &PlayerController::isAirBite);
    t.Field("perfectPounceEffect", &PlayerController::perfectPounceEffect);
    t.Field("floatingTextEmitter", &PlayerController::floatingTextEmitter);
    t.Method("Attack", &PlayerController::Attack);
    t.Method("Attack2", &PlayerController::Attack2);
    t.Method("CanAttack", &PlayerController::CanAttack);
    t.Method("CanAttack2", &PlayerController::CanAttack2);
    t.Method("ResetRabidAttack", &PlayerController::ResetRabidAttack);
    t.Method("DisableMouthCollider", &PlayerController::DisableMouthCollider);
    t.Method("DisableSwipeCollider", &PlayerController::DisableSwipeCollider);
    t.Method("EndSlowMotionAttacked", &PlayerController::EndSlowMotionAttacked);
}
