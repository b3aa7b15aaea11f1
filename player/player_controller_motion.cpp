// The animal's physics step (the rigid body's velocity from this frame's input), running with its
// energy and field-of-view zoom, jumping, the first-person view, death by falling and the splashes.
#include <algorithm>
#include <cmath>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/smooth_follow.h"
#include "platform/ui/tween_system.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {

using pl::Mathf::Clamp;

// StepSpeed divides by this, so force 1 with forceMultiplier 0.4 gives 1 * 1.4 / 1.4 = 1 unit per
// second.
constexpr float kWalkDivider = 1.4f;
constexpr float kBodyDivider = 1.2f;  // moving along the body when no other case holds
constexpr float kMinStepForce = 0.3f;
// tempForce must exceed this before StepMoving runs, except when running off the ground. Between
// 0.1 and 0.3 the animal still moves, at the kMinStepForce floor.
constexpr float kMovingThreshold = 0.1f;
constexpr float kAirborneDecay = 1.4f;  // tempForce is divided by this each step in the air
constexpr float kLockOnTurnSpeed = 1.5f;
constexpr float kLockOnCloseDistance = 2;
constexpr float kRunSpeedFactor = 6;
constexpr float kRunEnergyCoolTime = 3;
constexpr float kRunFOV = 45;
constexpr float kWalkFOV = 35;
constexpr float kFOVSeconds = 1;
constexpr float kRunFOVDelay = 0.3f;
constexpr float kSwimmerRunDrag = 5;
constexpr float kJumpSpeedFactor = 7.5f;
constexpr float kJumpCooldown = 0.8f;
// Runs apart from the 0.8 s given to the cooldown sprite: canJump returns after 0.5 s, but Jump
// still refuses while the sprite reports isCooling.
constexpr float kCanJumpAgainDelay = 0.5f;
constexpr float kCheckGroundedDelay = 0.13f;
constexpr float kTarLift = 0.5f;
constexpr float kPantingSeconds = 8;
constexpr float kSplashSeconds = 2;
constexpr float kSplashEffectsOffSeconds = 0.5f;
constexpr int kFirstPersonStyle = 2;
const pl::Vector3 kPovLocalPosition{0, 0.1f, 0};
const pl::Vector3 kPovLocalEuler{0, 270, 90};

constexpr int kUprightConstraints =
    pl::RigidbodyConstraints::FreezeRotationX | pl::RigidbodyConstraints::FreezeRotationZ;

}  // namespace

// The result is never backwards: a negative force is raised to 0.3 as well. That is why dragging
// prey in StepMoving does its own clamp instead of calling this.
float PlayerController::StepSpeed(float force, float divider) const {
    return Clamp(force, kMinStepForce, 2.0f) * (forceMultiplier + 1) / divider;
}

void PlayerController::FixedUpdate() {
    if (isAlive && myRigidbody && modelHolder) {
        if (lockedOnEnemy) {
            // A lock without a target writes no velocity this step and does not fall through to
            // free movement.
            if (curTarget) StepLockedOn();
        } else if (canMove && (tempForce > kMovingThreshold || (isRunning && !isGrounded))) {
            StepMoving();
        }
    }
    // The hold bars fill and drain for the living and the dead alike.
    StepActionBars();
}

void PlayerController::StepLockedOn() {
    modelHolder->LookAt(*curTarget);
    const float vy = myRigidbody->velocity().y;
    // On the ground a steady -1 presses the body down. During a jump canJump is false, so the old
    // vertical speed is kept less 0.2 (3 becomes 2.8); otherwise the jump would be cancelled at
    // once.
    const float y = isGrounded && canJump ? -1.0f : vy - 0.2f;
    // Within 2 units the forward part is clamped to -5..0: a push of 1 becomes 0, while -1 still
    // backs away. Sideways circling is not limited.
    float f = forceAmount;
    // Close in no further than the target.
    if (pl::Vector3::Distance(myTransform->position(), curTarget->position()) < kLockOnCloseDistance)
        f = Clamp(f, -5.0f, 0.0f);
    myRigidbody->SetVelocity(modelHolder->TransformDirection({rotateAmount * kLockOnTurnSpeed, y, f}));
    if (SimManager* sim = SimManager::instance.get()) sim->SetHighlightSprite(rotateAmount, forceAmount);
}

void PlayerController::StepMoving() {
    const float vy = myRigidbody->velocity().y;
    const float camYaw = CameraYaw();
    if (isRunning && !isGrounded) {
        // Flying or falling while running steers straight from the stick; swimming is left alone.
        if (isSwimming) return;
        // The stick is turned into a yaw relative to the camera. Full right (rotate 1, forward 0)
        // is 90 degrees, so a camera at 30 steers to 120. A stick at rest gives 0, so the animal
        // heads where the camera looks, at the minimum step.
        const float yaw = std::atan2(rotateAmount, forceAmount) * pl::Mathf::Rad2Deg + camYaw;
        modelHolder->SetLocalEulerAngles({0, yaw, 0});
        pl::Vector3 v = modelHolder->forward() *
                        StepSpeed(std::fabs(forceAmount) + std::fabs(rotateAmount), kWalkDivider);
        // Replaces the vertical part with the speed read at the start, less 0.3, so fall speed
        // builds up from step to step.
        v.y = vy - 0.3f;
        myRigidbody->SetVelocity(v);
        return;
    }
    // The loss is stored in the member, so it compounds: from 1, seven steps bring it to about
    // 0.095, under the moving threshold, unless the input sets it again.
    if (!isGrounded && !animal.canFly) tempForce /= kAirborneDecay;
    float heading = camYaw - curAngle;
    // Dragging faces the animal the other way and makes the force negative, 1 becoming -0.5, so it
    // walks backwards. The negative value stays in tempForce, so FixedUpdate's threshold test
    // fails until the input sets a new one.
    if (isDragging) {
        heading = camYaw - (curAngle + 180);
        tempForce = -0.5f * tempForce;
    }
    // Applied before the speed floor: 0.4 becomes 0.2, which StepSpeed raises back to 0.3, so tar
    // slows but does not stop the animal.
    if (curGroundTag == "Tarpit") tempForce *= 0.5f;
    if (!myAnimator || !myAnimator->GetBool("isStanding")) return;

    const bool input = forceAmount != 0 || rotateAmount != 0;
    // With no input the yaw is kept, while pitch and roll are still levelled to 0.
    modelHolder->SetLocalEulerAngles({0, input ? heading : modelHolder->localEulerAngles().y, 0});
    if (isGrounded) {
        // Prey being dragged pulls the animal backwards.
        const float speed = isDragging ? Clamp(tempForce, -2.0f, -0.2f) * (forceMultiplier + 1) / kWalkDivider
                                       : StepSpeed(tempForce, kWalkDivider);
        myRigidbody->SetVelocity(modelHolder->TransformDirection({0, vy, speed}) + gustForces);
        myRigidbody->AddRelativeForce({0, -2, 0});
    } else if (!isSwimming && !isClimbing) {
        // The direction is taken from the model, then y is set again below, so a tilted model
        // cannot alter the fall.
        pl::Vector3 v = modelHolder->TransformDirection({0, vy - 0.2f, StepSpeed(tempForce, kWalkDivider)});
        v.y = vy - 0.2f;
        myRigidbody->SetVelocity(v);
    } else if (canJump && animal.canJump) {
        // Vertical speed is zero here because the height is set through the position below.
        myRigidbody->SetVelocity(modelHolder->TransformDirection({0, 0, StepSpeed(tempForce, kWalkDivider)}));
        // Swimming holds the body at its depth under the surface.
        const AgeLevel* age = CurrentAgeLevel();
        const float offset = age ? age->swimColliderOffsetY : 0.0f;
        pl::Vector3 p = myTransform->position();
        // Moves a deltaTime share of the gap each step, about 2% at 0.02 s. With water at 10,
        // offset 0.5 and multiplier 1 the target is 10 - 0.6 = 9.4.
        p.y = pl::Mathf::Lerp(p.y, curWaterHeight + offset * -1.2f * heightMultiplier * heightMultiplier,
                              world().time().deltaTime());
        myTransform->SetPosition(p);
    } else {
        myRigidbody->SetVelocity(myTransform->TransformDirection({0, 0, StepSpeed(tempForce, kBodyDivider)}) +
                                 gustForces);
    }
}

// --- running ---

void PlayerController::Run() {
    SimManager* sim = SimManager::instance.get();
    if (!isAlive || (isSwimming && !animal.canSwimUnderwater)) return;
    if (!sim || !sim->HasEnergy()) return;
    if (!myAnimator || !myAnimator->GetBool("isStanding")) return;
    // Run is a toggle: a second call while running stops, provided the checks above still pass.
    if (isRunning) {
        StopRunning();
    } else {
        // Scales the value in place, and StopRunning undoes it by recomputing rather than
        // dividing. A forceMultiplier of 0.5 with modifier 1 becomes 3, so a step at force 1 rises
        // from 1.5 / 1.4 to 4 / 1.4.
        forceMultiplier *= runSpeedModifier * kRunSpeedFactor;
        isRunning = true;
        if (animal.animalsSounds) animal.animalsSounds->SetRunState(true);
        sim->Run(kRunEnergyCoolTime);
        // Starts from the last zoom value applied, so a reversal halfway does not make the view
        // jump.
        world()
            .Service<pl::TweenSystem>()
            .Value(*this, targetCamFOV, kRunFOV, kFOVSeconds, [this](float v) { GrowCameraFOV(v); })
            .SetDelay(kRunFOVDelay)
            .SetEase(pl::Ease::InOutSine);
        if (isGrounded && isInWater) SetRunningSplash(true);
        if (isSwimming && startFastSwimParticle) startFastSwimParticle->Play();
        if (myAnimator->GetBool("isFighting")) myAnimator->Play("Run");
        // FixedUpdate puts lock-on before free movement, and StepLockedOn ignores forceMultiplier,
        // so running has no effect while locked.
        UnlockFromEnemy(nullptr, true);
        SetPupAnchorKinematic(true);
        DropPreyToMove();
        if ((!isGrounded && animal.canFly) || (isSwimming && animal.canSwimUnderwater && isPOV)) {
            if (myCamController) myCamController->SetFreeFlight(true);
            if (animal.canFly) {
                if (wooshSoundSource) wooshSoundSource->Play();
            } else if (myRigidbody) {
                myRigidbody->drag = kSwimmerRunDrag;
            }
        }
    }
    if (animal.animator) animal.animator->transform().SetLocalRotation(pl::Quaternion::identity());
}

void PlayerController::StopRunning() {
    // Rebuilds the walking value from dogSpeed and level, so this is also correct when the animal
    // was not running; PauseMovement and Sleep call it without asking.
    CalculateRunSpeed();
    // Must be cleared before the zoom tween below, because ShrinkCameraFOV ignores values while
    // isRunning is set.
    isRunning = false;
    if (animal.animalsSounds) animal.animalsSounds->SetRunState(false);
    auto& tweens = world().Service<pl::TweenSystem>();
    tweens.Cancel(*this);
    tweens.Value(*this, targetCamFOV, kWalkFOV, kFOVSeconds, [this](float v) { ShrinkCameraFOV(v); })
        .SetEase(pl::Ease::InOutSine);
    DeactivateMovementSplash();
    if (SimManager* sim = SimManager::instance.get()) sim->StopRunning();
    SetPupAnchorKinematic(false);
    // Unlike Run, this does not ask for isPOV, so free flight also ends if the player left first
    // person during the swim.
    if ((!isGrounded && animal.canFly) || (isSwimming && animal.canSwimUnderwater)) {
        if (myCamController) myCamController->SetFreeFlight(false);
        if (modelHolder) modelHolder->SetLocalRotation(pl::Quaternion::identity());
    }
}

void PlayerController::OutOfEnergy() {
    StopRunning();
    if (myAnimator) myAnimator->SetBool("isPanting", true);
    Invoke("DonePanting", kPantingSeconds);
}

void PlayerController::DonePanting() {
    if (myAnimator) myAnimator->SetBool("isPanting", false);
}

void PlayerController::ShowRunButton() {
    // BeginChallenge sets isChalleningMate before hiding the button, so it cannot be brought back
    // until EndChallenge.
    if (!isRunButtonShown && !isChalleningMate) {
        isRunButtonShown = true;
        if (runButtonScale) runButtonScale->PlayForward();
    }
    if (animal.animator) animal.animator->transform().SetLocalRotation(pl::Quaternion::identity());
}

void PlayerController::HideRunButton() {
    if (isRunButtonShown) {
        isRunButtonShown = false;
        if (runButtonScale) runButtonScale->PlayReverse();
    }
    if (animal.animator) animal.animator->transform().SetLocalRotation(pl::Quaternion::identity());
}

void PlayerController::ChangeCameraFOV(float v) {
    if (playerCamera) playerCamera->fieldOfView = v;
}

void PlayerController::GrowCameraFOV(float v) {
    // Run starts its zoom without cancelling a shrink still under way. This test and its opposite
    // in ShrinkCameraFOV let only the tween matching the current state write to the camera.
    if (!isRunning) return;
    ChangeCameraFOV(v);
    targetCamFOV = v;
}

void PlayerController::ShrinkCameraFOV(float v) {
    if (isRunning) return;
    ChangeCameraFOV(v);
    targetCamFOV = v;
}

// --- jumping ---

void PlayerController::Jump() {
    if (!canJump || !canAct || !canAttack || !isAlive) return;
    SimManager* sim = SimManager::instance.get();
    if (!sim || !sim->HasEnergy()) return;
    if (jumpCooldownSprite && jumpCooldownSprite->isCooling) return;
    if (!isGrounded && !isSwimming) return;
    // Both flags stay off until CanJumpAgain. Clearing isGrounded and isSwimming here makes the
    // next physics step take the airborne path, which keeps the upward speed set below.
    canAct = false;
    canJump = false;
    isGrounded = false;
    isSwimming = false;
    if (myAnimator) {
        myAnimator->SetTrigger("jump");
        myAnimator->SetBool("isGrounded", false);
        myAnimator->SetBool("isJumping", true);
    }
    if (myAudio) myAudio->Stop();
    DeactivateMovementSplash();
    if (modelHolder && modelHolder->localPosition().y < 0) {
        // A jump pulls a model sunk in tar part of the way out.
        pl::Vector3 p = modelHolder->localPosition();
        // Capped at 0 so the model never rises above its normal place: -0.8 becomes -0.3, and -0.2
        // becomes 0.
        p.y = std::min(p.y + kTarLift, 0.0f);
        modelHolder->SetLocalPosition(p);
    }
    if (myRigidbody) {
        pl::Vector3 v = myRigidbody->velocity();
        // Set, not added, so a jump has the same strength whatever the vertical speed was; the
        // horizontal speed is kept.
        v.y = animal.jumpModifier * kJumpSpeedFactor;
        myRigidbody->SetVelocity(v);
    }
    Invoke("CheckIfGrounded", kCheckGroundedDelay);
    Invoke("CanJumpAgain", kCanJumpAgainDelay);
    if (jumpCooldownSprite) jumpCooldownSprite->Fire(kJumpCooldown);
    EndStealth();
    DropPreyToMove();
    if (isInWater) PlayerSurfaceSplash();
}

// Ends the lockout begun in Jump and restarts the running splash that Jump turned off.
void PlayerController::CanJumpAgain() {
    canAct = true;
    canJump = true;
    if (isRunning && isInWater) SetRunningSplash(true);
}

// --- views ---

void PlayerController::LockCamera() {
    if (camTransform) camTransform->SetParent(nullptr, true);
    cameraIsLocked = true;
    isPOV = false;
    if (myCamController) {
        myCamController->SetEnabled(true);
        myCamController->SetPOV(false);
    }
    if (animal.dogRenderer) animal.dogRenderer->SetEnabled(true);
    if (myRigidbody) myRigidbody->constraints = kUprightConstraints;
}

// LockCamera comes first because it resets to third person: it clears isPOV, detaches the camera
// and shows the renderer. Everything after it would be undone if the order were reversed.
void PlayerController::POVCamera() {
    LockCamera();
    if (myCamController) {
        myCamController->LockCamera();
        myCamController->SetPOV(true);
    }
    isPOV = true;
    world().store().SetInt(SaveKey::Global(stems::kCameraStyle), kFirstPersonStyle);
    if (camTransform && animal.povTransform) {
        camTransform->SetParent(animal.povTransform.get(), false);
        camTransform->SetLocalPosition(kPovLocalPosition);
        camTransform->SetLocalEulerAngles(kPovLocalEuler);
    }
    if (myRigidbody) myRigidbody->constraints = kUprightConstraints;
    if (animal.dogRenderer) animal.dogRenderer->SetEnabled(false);
}

void PlayerController::FinishedCameraTween() {
    // Applies the whole first-person setup again, so the camera returns to its fixed local pose
    // after a tween.
    if (isPOV) POVCamera();
}

void PlayerController::FallDeath() {
    // The controller is switched off before SmoothFollow is switched on, so that two scripts do
    // not drive the same camera.
    if (myCamController) myCamController->SetEnabled(false);
    if (camTransform) {
        if (auto* follow = camTransform->gameObject().GetComponent<pl::SmoothFollow>()) {
            if (!follow->target) follow->target = myTransform;
            follow->SetEnabled(true);
        }
    }
    // A fall never hands the body to a follower.
    if (SimManager::instance) SimManager::instance->PlayerKilled(false);
    // Releases the upright lock so the dead body can tip over.
    if (myRigidbody) myRigidbody->constraints = pl::RigidbodyConstraints::None;
    if (myAnimator) {
        myAnimator->SetBool("isAlive", false);
        myAnimator->SetBool("canMove", false);
        myAnimator->SetBool("isFighting", false);
    }
}

// --- splashes ---

void PlayerController::PlayerSurfaceSplash() {
    if (!splashParticles) return;
    splashParticles->gameObject().SetActive(true);
    splashParticles->Play();
    // Restarts the timer: a second splash 1.5 s after the first still gets its full 2 s.
    CancelInvoke("DisableSplashParticles");
    Invoke("DisableSplashParticles", kSplashSeconds);
}

void PlayerController::DisableSplashParticles() {
    if (splashParticles) splashParticles->gameObject().SetActive(false);
}

void PlayerController::DeactivateMovementSplash() {
    // Only emission stops at once; particles already in the air have half a second before the
    // effects are turned off.
    if (runWaterParticles) runWaterParticles->StopEmitting();
    Invoke("DeactivateSplashingEffects", kSplashEffectsOffSeconds);
}
