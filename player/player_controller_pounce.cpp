// The player's side of the pounce, the ride on a wild animal and the dodge.
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/smooth_look_at.h"
#include "platform/ui/tween_system.h"
#include "player/bite_damage.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr float kPounceFOV = 90;
constexpr float kPounceEndFOV = 45;
constexpr float kPounceEndFOVSeconds = 0.7f;
constexpr float kCameraZoomSeconds = 1;
constexpr float kAllowActSeconds = 0.2f;
constexpr float kPounceParticlesSeconds = 2;
constexpr int kGrabbableEatLevel = 2;
constexpr int kPartialPounceScale = 10;  // completion x attack x 10
}  // namespace

// --- pounce ---

void PlayerController::BeginPounce(EnemyAggressiveScript* enemy) {
    if (!enemy) return;
    // An enemy without pounce targets leaves spot null: the player is not turned, but the pounce
    // still goes ahead.
    pl::Transform* spot = enemy->pounceTargets.empty() ? nullptr : enemy->pounceTargets.front().get();
    if (spot && myTransform) {
        pl::Vector3 at = spot->position();
        // Aiming at the player's own height keeps the turn level, so the body does not pitch
        // towards the spot.
        at.y = myTransform->position().y;
        myTransform->LookAt(at);
    }
    ChangeCameraFOV(kPounceFOV);
    if (isRunning) StopRunning();
    canMove = canAct = false;
    // Held until PounceFinished, which looks the enemy up again from here. EndRiding uses the same
    // field, so a pounce and a ride cannot overlap.
    tempPounceObject = &enemy->gameObject();
    if (myCamController) myCamController->SetEnabled(false);
    if (camLookScript) {
        camLookScript->target = spot;
        camLookScript->SetEnabled(true);
    }
    SimManager* sim = SimManager::instance.get();
    if (sim) sim->ShowPounceTargets(enemy->pounceTargets);
    if (myRigidbody) {
        pl::Vector3 v = myRigidbody->velocity();
        v.y = 0;
        myRigidbody->SetVelocity(v);
    }
    // The zoom runs on real time because the game is slowed just below; on game time its one
    // second would stretch with it.
    if (camTransform && enemy->camZoomPosition)
        world()
            .Service<pl::TweenSystem>()
            .Move(camTransform->gameObject(), enemy->camZoomPosition->position(), kCameraZoomSeconds)
            .SetEase(pl::Ease::InOutSine)
            .SetRealTime();
    if (sim) sim->SlowTime();
    if (myAnimator) myAnimator->Play("Pounce");
}

void PlayerController::PounceFinished(float completion) {
    SimManager* sim = SimManager::instance.get();
    if (sim) sim->NormalTime();
    ToggleEatCollider();
    // Prey hanging from a flyer's feet is let go (it falls upright).
    if (curPrey && animal.legTreatPosition && curPrey->transform().parent() == animal.legTreatPosition.get())
        ReleasePrey();
    // A null or inactive object leaves enemy null, which skips the damage and grab but not the
    // clean-up at the end.
    pl::GameObject* pounced = tempPounceObject.get();
    EnemyAggressiveScript* enemy =
        pounced && pounced->activeInHierarchy() ? pounced->GetComponent<EnemyAggressiveScript>() : nullptr;
    // The animal may have gone back to its pool while time was slowed: no damage, no grab.
    if (enemy && completion != 0) {
        // A perfect pounce passes attackDamage unscaled with the third argument set; a partial one
        // scales it first. Completion 0 is a miss and does not get here.
        const bool perfect = completion >= 1;
        bool hit = false;
        int d = attackDamage;
        if (perfect) {
            if (perfectPounceEffect) {
                perfectPounceEffect->transform().SetPosition(enemy->transform().position());
                perfectPounceEffect->SetActive(true);
            }
            hit = enemy->Bitten(d, false, true, false, false, false, false, false, false, false, nullptr);
        } else {
            // The factor is completion times 10, so a half-complete pounce scales by 5. The scaled
            // d is also what the life steal uses.
            d = ScaleDamage(d, double(completion) * kPartialPounceScale);
            // A partial pounce always counts as critical.
            hit = enemy->Bitten(d, true, false, false, false, false, false, false, false, false, nullptr);
        }
        if (hit) {
            LifeStealHeal(d);
            ReportHit(*enemy);
        }
        // A launched enemy is not grabbed. Otherwise the grab depends only on maxEatLevel being 2
        // or less, not on whether the bite hit.
        if (perfect && animal.knockbackPounce) {
            enemy->LaunchIntoTheAir();
        } else if (enemy->maxEatLevel <= kGrabbableEatLevel) {
            GrabPrey(&enemy->gameObject(), false, enemy->maxEatLevel);
        }
    }
    // From here on everything runs after a miss too, so the camera and controls taken by
    // BeginPounce are given back.
    RestoreCameraAfterSlowMotion(kPounceEndFOV, kPounceEndFOVSeconds);
    tempPounceObject = nullptr;
    Invoke("AllowAct", kAllowActSeconds);
    Invoke("DisablePounceParticles", kPounceParticlesSeconds);
    // Run toggles, but BeginPounce already stopped any running, so this call starts it, if Run's
    // own energy and standing checks pass.
    if (isAlive) Run();
}

void PlayerController::DisablePounceParticles() {
    if (perfectPounceEffect) perfectPounceEffect->SetActive(false);
}

// --- riding ---

void PlayerController::BeginRiding(EnemyAggressiveScript* enemy) {
    if (!enemy) return;
    if (myAnimator) {
        myAnimator->SetTrigger("attack");
        myAnimator->SetTrigger("cling");
        myAnimator->SetBool("isClinging", true);
    }
    if (myTransform && enemy->rideTransform) {
        // Parenting without keeping the world pose, then zeroing position and rotation, seats the
        // player exactly on the ride point.
        myTransform->SetParent(enemy->rideTransform.get(), false);
        myTransform->SetLocalPosition({0, 0, 0});
        myTransform->SetLocalRotation(pl::Quaternion::identity());
    }
    // Physics must not move the body while the parent carries it; EndRiding turns this off again.
    if (myRigidbody) myRigidbody->isKinematic = true;
    isRiding = true;
    canMove = canAct = false;
    tempPounceObject = &enemy->gameObject();
    if (enemy->myBehaviorController) enemy->myBehaviorController->Flee(false);
    if (SimManager* sim = SimManager::instance.get()) sim->BeginRiding();
}

void PlayerController::EndRiding(float damagePercent) {
    // The world pose is kept, so the player gets off where the ride has brought it.
    if (myTransform) myTransform->SetParent(nullptr, true);
    if (myRigidbody) myRigidbody->isKinematic = false;
    isRiding = false;
    if (myAnimator) myAnimator->SetBool("isClinging", false);
    // Control returns before the enemy is looked up, so the player is freed even if the ridden
    // animal is gone.
    canMove = canAct = true;
    pl::GameObject* ridden = tempPounceObject.get();
    EnemyAggressiveScript* enemy = ridden ? ridden->GetComponent<EnemyAggressiveScript>() : nullptr;
    if (!enemy) return;
    // Same scale as a partial pounce: 0.3 gives a factor of 3. Here the bite is not marked
    // critical.
    const int d = ScaleDamage(attackDamage, double(damagePercent) * kPartialPounceScale);
    if (enemy->Bitten(d, false, false, false, false, false, false, false, false, false, nullptr)) {
        LifeStealHeal(d);
        ReportHit(*enemy);
    }
}

void PlayerController::PlayBiteAnimation() {
    if (myAnimator) myAnimator->SetTrigger("attack");
}

// --- dodge ---

void PlayerController::SuccessfulDodge(int maxHealth) {
    DodgePeriodEnded();
    SkillTree3Heal(maxHealth, 1);
    if (myAnimator) myAnimator->SetTrigger("dodge");
}

// Makes these methods reachable by name. DisablePounceParticles is started through Invoke with the
// same string, so the two spellings must match; the AllowAct that PounceFinished schedules is
// registered in RegisterSocial.
void PlayerController::RegisterPounce(pl::TypeBuilder<PlayerController>& t) {
    t.Method("PounceFinished", &PlayerController::PounceFinished);
    t.Method("DisablePounceParticles", &PlayerController::DisablePounceParticles);
    t.Method("EndRiding", &PlayerController::EndRiding);
    t.Method("PlayBiteAnimation", &PlayerController::PlayBiteAnimation);
    t.Method("ToggleGrounder", &PlayerController::ToggleGrounder);
    t.Method("CheckForDodge", &PlayerController::CheckForDodge);
    t.Method("DodgePeriodEnded", &PlayerController::DodgePeriodEnded);
}
