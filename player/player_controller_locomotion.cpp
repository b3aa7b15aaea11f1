// The animal's frame: the stick turned into forward, turn and a heading relative to the camera, the
// short rays that keep the body on the ground or on a climbable wall, the animator's movement
// parameters, and walking, idling and lying down.
#include <cmath>
#include <cstdlib>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {

using pl::Mathf::Clamp;

// A stick at 60 gives a force of 3; from 80 upwards kMaxForce holds it at 4.
constexpr float kStickToForce = 20;  // stick units per unit of force
constexpr float kMaxForce = 4;
constexpr float kMaxTempForce = 2;
constexpr float kAngleSmoothing = 0.15f;
constexpr float kTempForceEase = 3;       // per second, toward 0
constexpr float kTempForceSnap = 0.001f;  // below this the ease ends at 0
// In force units: the stick must pass 28 of its own units, since 28 / 20 = 1.4.
constexpr float kDodgeFlick = 1.4f;
constexpr float kClimbRayLength = 0.5f;
// Together with kStepDownLength this reaches 0.5 below the body: 2.5 of ray minus the 2 it starts
// above.
constexpr float kStepDownRise = 2;  // the second ground ray starts this far above the body
constexpr float kStepDownLength = 2.5f;
// Applied once per GroundRay call and not scaled by time: 100 calls lower the model by 0.3.
constexpr float kTarSinkPerFrame = 0.003f;
constexpr float kTarDeathRadii = 3;
// The parameters written every frame, by id.
const pl::AnimatorParameterId kMoveSpeed("moveSpeed"), kRotateSpeed("rotateSpeed"), kIsMoving("isMoving"),
    kOverallSpeed("overallSpeed"), kCanMove("canMove"), kIsRunning("isRunning");
constexpr float kLyingCameraHeight = 0.4f;
constexpr float kGrounderSeconds = 2;
constexpr float kAirborneFall = -9;  // force while airborne
constexpr float kMaxFallSpeed = -20;
constexpr float kOverallSpeedDamp = 0.3f;
constexpr float kOverallSpeedElapsed = 2.2f;  // per call, so the value arrives practically at once

bool IsOneOf(const std::string& tag, std::initializer_list<const char*> tags) {
    for (const char* t : tags)
        if (tag == t) return true;
    return false;
}

}  // namespace

// atan2 yields -180 to 180, and adding 360 to anything not positive gives a range above 0 up to
// and including 360. Zero itself therefore becomes 360. ReadStick passes x first, so stick up is
// 360, right is 90 and left is 270.
float PlayerController::ConvertTo360(float yPos, float xPos) {
    float a = std::atan2(yPos, xPos) * pl::Mathf::Rad2Deg;
    if (a <= 0) a += 360;
    return a;
}

// The result is in radians, from -PI to PI, unlike the degrees of ConvertTo360.
float PlayerController::CalculateAngle(float y, float x) {
    return std::atan2(y, x);
}

float PlayerController::DegreeToRadian(float a) {
    return a * pl::Mathf::PI / 180;
}

// Returns 0 for left, 1 for right, 2 for back and -1 for no flick; pushing forward is not a dodge.
// Sideways is tested first, so a diagonal of rotate -2 and force -2 counts as left.
int PlayerController::DodgeFlickDirection() const {
    if (rotateAmount < -kDodgeFlick) return 0;
    if (rotateAmount > kDodgeFlick) return 1;
    if (forceAmount < -kDodgeFlick) return 2;
    return -1;
}

float PlayerController::CameraYaw() const {
    return camTransform ? camTransform->eulerAngles().y : 0.0f;
}

// Input starts at zero every frame, so an animal that is dead or may not move reports none. The
// order matters: the stick is read, then damped, then the rays refresh isGrounded and isClimbing,
// and only then do the animator and WalkOrIdle use the results. The last call runs for a dead
// animal too.
void PlayerController::Update() {
    forceAmount = 0;
    rotateAmount = 0;
    if (isAlive) {
        const float dt = world().time().deltaTime();
        if (myAnimator) myAnimator->SetFloat("randomFloat", world().random().Range(0.0f, 1.0f));
        if (canMove) ReadStick(dt);
        // The reductions multiply: a full backward push of -4 becomes -2 here, and -1 if the
        // animal is also submerged. Turning is slowed by water only.
        if (IsBackingUpInFirstPerson()) forceAmount *= 0.5f;
        if (isSubmergedInWater) {
            forceAmount *= 0.5f;
            rotateAmount *= 0.5f;
        }
        // Prey can only be pulled backwards with the camera locked: any forward force becomes 0.
        // ReadStick already stops at -4, so the lower bound does not bite.
        if (isDragging && cameraIsLocked) forceAmount = Clamp(forceAmount, -5.0f, 0.0f);
        // While canJump is false no ray is cast, so the body is not drawn back to the ground and
        // isGrounded and isClimbing keep their last values.
        if (canMove && canJump) CastSurfaceRays();
        DriveAnimator();
        if (canAct && canAttack && canAttack2 && animal.canWalk && !isSwimming) WalkOrIdle();
    }
    UpdateAnimatorVariables();
}

// A missing joystick reads as a centred one, so the animal comes to rest instead of keeping its
// last input.
void PlayerController::ReadStick(float dt) {
    const pl::Vector2 stick = fullJoystick ? fullJoystick->position : pl::Vector2{};
    forceAmount = Clamp(stick.y / kStickToForce, -kMaxForce, kMaxForce);
    rotateAmount = Clamp(stick.x / kStickToForce, -kMaxForce, kMaxForce);
    // While locked on, a centred stick still takes the long path: curAngle eases towards -360, the
    // camera's own direction, tempForce becomes 0 at once and idles are interrupted every frame.
    if (forceAmount == 0 && rotateAmount == 0 && !lockedOnEnemy) {
        EaseTempForce(dt);
        HideRunButton();
        return;
    }
    // Forward and turn add up without regard to sign: 1.5 forward and -1 of turn make 2.5, held at
    // 2.
    tempForce = Clamp(std::fabs(forceAmount) + std::fabs(rotateAmount), 0.0f, kMaxTempForce);
    // The stick right gives -90 and forward -360, so camera yaw - curAngle is the stick's direction.
    curAngle = pl::Mathf::LerpAngle(curAngle, -ConvertTo360(stick.x, stick.y), kAngleSmoothing);
    InterruptIdles();
    if (!isDragging && !isSwimming) ShowRunButton();
    // Tested every frame, so a stick kept past the threshold reports its direction again on each
    // frame of the attack.
    if (enemyIsAttacking)
        if (const int flick = DodgeFlickDirection(); flick >= 0)
            if (SimManager* sim = SimManager::instance.get()) sim->PlayerReacted(flick);
}

// Each call removes a share of what is left: with dt = 0.02 that is 6 percent, so 2 becomes 1.88.
// Such a decay never quite reaches zero, and LayDown demands exactly 0, hence the snap.
void PlayerController::EaseTempForce(float dt) {
    tempForce = pl::Mathf::Lerp(tempForce, 0.0f, kTempForceEase * dt);
    if (std::fabs(tempForce) < kTempForceSnap) tempForce = 0;
}

// Halves the force in Update and holds back the splash in WalkOrIdle. Update asks before the rays
// are cast, so there isGrounded is still the previous frame's answer.
bool PlayerController::IsBackingUpInFirstPerson() const {
    return isGrounded && cameraIsLocked && forceAmount < 0 && !isTouchRotating && !lockedOnEnemy;
}

// Both fractions are shares of the remaining gap, so repeated calls ease the body on instead of
// snapping it. The caller must have checked myTransform.
void PlayerController::SettleOnSurface(const pl::RaycastHit& surface, float moveFraction,
                                       float turnFraction) {
    // This target holds only the tilt from world up to the surface normal; on level ground it is
    // the identity.
    const pl::Quaternion upright = pl::Quaternion::FromToRotation(pl::Vector3::up(), surface.normal);
    myTransform->SetPosition(pl::Vector3::Lerp(myTransform->position(), surface.point, moveFraction));
    myTransform->SetRotation(pl::Quaternion::Slerp(myTransform->rotation(), upright, turnFraction));
    // The surface sets the body's tilt: a spin picked up from ground friction is dropped, or it
    // would build up step after step and turn the body (and the heading with it) off the stick.
    if (myRigidbody) myRigidbody->SetAngularVelocity(pl::Vector3::zero());
}

// GroundRay calls this on every grounded frame. The animator's own isJumping flag makes the
// landing happen once per jump, and clearing it first closes the door for the next frame.
void PlayerController::LandJump() {
    if (myAnimator && myAnimator->GetBool("isJumping")) {
        myAnimator->SetBool("isJumping", false);
        PlayIdle();
        LandAirBite();
    }
}

// The wall ray goes first and the ground ray is cast only when the animal is not climbing.
// Otherwise both would pull the body towards different surfaces in one frame.
void PlayerController::CastSurfaceRays() {
    if (!myTransform) return;
    auto& physics = world().Service<pl::PhysicsWorld>();
    const auto mask = static_cast<std::uint32_t>(groundLayers);
    // Scales the settling, so at a time scale of 0 the body stays where it is. At 1, a wall 1 unit
    // away draws it 0.1 closer per call.
    const float timeScale = world().time().timeScale;
    if (animal.canClimb && climbRayPosition) {
        pl::RaycastHit wall;
        if (physics.Raycast(climbRayPosition->position(), climbRayPosition->forward(), wall, kClimbRayLength,
                            mask, pl::QueryTriggerInteraction::Ignore)) {
            hit = wall;
            curGroundTag = wall.tag();
            if (curGroundTag == "Wall" || curGroundTag == "Ground") {
                SettleOnSurface(wall, timeScale * 0.1f, timeScale * 0.2f);
                if (!isClimbing) {
                    isClimbing = true;
                    isGrounded = true;
                }
            }
        } else {
            // Clearing the flag here lets the ground ray below run in the same frame.
            isClimbing = false;
        }
    }
    if (!isClimbing) GroundRay();
}

// The ray follows the body's own down axis, not the world's, so it still meets the surface when
// the body is tilted on a slope. A hit settles, sinks or resets the model according to the tag; a
// miss means the animal is swimming or has left the ground.
void PlayerController::GroundRay() {
    auto& physics = world().Service<pl::PhysicsWorld>();
    const auto mask = static_cast<std::uint32_t>(groundLayers);
    const pl::Vector3 origin = rayPosition ? rayPosition->position() : myTransform->position();
    pl::RaycastHit ground;
    if (physics.Raycast(origin, -myTransform->up(), ground, rayLength, mask,
                        pl::QueryTriggerInteraction::Ignore)) {
        hit = ground;
        curGroundTag = ground.tag();
        const pl::GameObject* surface = ground.gameObject();
        // Mid-jump or in water the body must not be pulled down to the surface, so the tag alone
        // is not enough.
        if (IsOneOf(curGroundTag, {"Ground", "Wall", "Ice", "Enemy"}) && canJump && !isSwimming &&
            !isSubmergedInWater) {
            LandJump();
            const float f = world().time().timeScale * 0.5f;
            SettleOnSurface(ground, f, f);
            isGrounded = true;
            if (myAnimator) myAnimator->SetBool("isGrounded", true);
        } else if (!IsOneOf(curGroundTag, {"Ground", "Tarpit", "Enemy", "Mate"}) &&
                   !(surface && surface->CompareTag("Puppy"))) {
            // Undoes any sinking of the model. Wall and Ice also come here while the animal swims
            // or is submerged, because the branch above refuses them.
            if (modelHolder) modelHolder->SetLocalPosition(pl::Vector3::zero());
        } else if (curGroundTag == "Tarpit" && canJump) {
            // Tar swallows the model a little every frame; three body radii deep is death.
            if (modelHolder) {
                pl::Vector3 p = modelHolder->localPosition();
                p.y -= kTarSinkPerFrame;
                modelHolder->SetLocalPosition(p);
                // With no age level, the default radius of AgeLevel is used. A radius of 0.5 would
                // put death below -1.5, just past 500 calls from a model at 0.
                const AgeLevel* age = CurrentAgeLevel();
                const float radius = age ? age->colliderRadius : AgeLevel{}.colliderRadius;
                if (p.y < -kTarDeathRadii * radius && isAlive) FallDeath();
            }
            isGrounded = true;
            if (myAnimator) myAnimator->SetBool("isGrounded", true);
            LandJump();
        }
        // Any hit ends the method, even on a tag that changed nothing, so the step-down below is
        // only for a ray that found no surface.
        return;
    }
    if (!isSwimming) {
        isGrounded = false;
        if (myAudio) myAudio->Stop();
        // A short drop (a step, a ledge) puts the body straight on the surface below.
        pl::RaycastHit below;
        // Starting above the body also catches a surface slightly higher than it. For a body at y
        // = 3 the ray runs from 5 down to 2.5: ground at 2.6 is taken, ground at 2.4 is not.
        const pl::Vector3 from = myTransform->position() + pl::Vector3{0, kStepDownRise, 0};
        if (physics.Raycast(from, pl::Vector3::down(), below, kStepDownLength, mask,
                            pl::QueryTriggerInteraction::Ignore) &&
            (below.tag() == "Ground" || below.tag() == "Wall")) {
            // Only the height changes. isGrounded stays false for this frame, so WalkOrIdle may
            // still apply its falling force; a later ground ray sets the flag again.
            pl::Vector3 p = myTransform->position();
            p.y = below.point.y;
            myTransform->SetPosition(p);
        }
    } else if (isGrounded) {
        // The isGrounded test makes this run once on leaving the ground, so audio started later
        // while swimming is not stopped every frame.
        isGrounded = false;
        if (myAudio) myAudio->Stop();
    }
}

void PlayerController::DriveAnimator() {
    if (!myAnimator) return;
    const bool moving = forceAmount != 0 || rotateAmount != 0;
    myAnimator->SetFloat(kMoveSpeed, forceAmount);
    myAnimator->SetFloat(kRotateSpeed, rotateAmount);
    myAnimator->SetBool(kIsMoving, moving);
    // Walking halves the value, so a tempForce of 2 plays at 1. Running uses it whole but never
    // below 1, so a light push of 0.5 still plays at 1.
    const float speed = isRunning ? Clamp(std::fabs(tempForce), 1.0f, 2.2f) : std::fabs(tempForce) * 0.5f;
    myAnimator->SetFloat(kOverallSpeed, speed, kOverallSpeedDamp, kOverallSpeedElapsed);
    // Running ends the moment the stick is let go.
    if (isRunning && !moving) StopRunning();
}

// Expects this frame's isGrounded and isClimbing. On a surface it handles the change between
// walking and rest; off it, it pushes the body down.
void PlayerController::WalkOrIdle() {
    const bool input = forceAmount != 0 || rotateAmount != 0;
    SimManager* sim = SimManager::instance.get();
    if (isGrounded || isClimbing) {
        if (input) {
            isWalking = true;
            if (isInWater) {
                if (!IsBackingUpInFirstPerson()) SetRunningSplash(true);
                if (sim) sim->ShowDrinkButton(false);
            }
        } else if (!isDragging) {
            // isWalking marks the moment of stopping, so the timer starts once and is not
            // restarted on every idle frame.
            if (isWalking) {
                isWalking = false;
                // Cancelling first leaves a single pending call, counted from the latest stop.
                CancelInvoke("LayDown");
                Invoke("LayDown", kLayDownDelay);
            }
            if (isInWater) {
                if (isRunning && runWaterParticles && runWaterParticles->isEmitting())
                    SetRunningSplash(false);
                if (sim) sim->ShowDrinkButton(true);
            }
        }
    } else if (animal.canJump && myRigidbody) {
        myRigidbody->AddForce({0, kAirborneFall, 0});
        pl::Vector3 v = myRigidbody->velocity();
        // Cuts off upward speed as well as limiting the fall: 3 becomes 0 and -25 becomes -20.
        v.y = Clamp(v.y, kMaxFallSpeed, 0.0f);
        myRigidbody->SetVelocity(v);
    }
}

void PlayerController::SetRunningSplash(bool on) {
    if (!runWaterParticles) return;
    if (on) {
        // The object has to be active before its particles can play. Switching off leaves it
        // active and only ends the emission.
        runWaterParticles->gameObject().SetActive(true);
        runWaterParticles->Play();
    } else {
        runWaterParticles->StopEmitting();
    }
}

void PlayerController::UpdateAnimatorVariables() {
    if (!myAnimator) return;
    myAnimator->SetBool(kCanMove, canMove);
    myAnimator->SetBool(kIsRunning, isRunning);
}

void PlayerController::PlayRoarAnimation() {
    if (myAnimator) myAnimator->SetTrigger("roar");
}

// --- idling and lying ---

void PlayerController::PlayIdle() {
    if (myAnimator) {
        myAnimator->SetBool("isStanding", true);
        myAnimator->SetBool("isEating", false);
        myAnimator->SetBool("isDrinking", false);
        myAnimator->SetBool("isMoving", false);
    }
    // Restarts the wait, so the animal lies down a full delay after the latest return to idle.
    CancelInvoke("LayDown");
    Invoke("LayDown", kLayDownDelay);
}

// Runs after a delay, so the conditions are tested as they are now, not as they were when it was
// scheduled. A refusal schedules no new attempt here.
void PlayerController::LayDown() {
    // Only a body at rest lies down: tempForce must have eased all the way to 0.
    if (!canAct || isSwimming || !isGrounded || animal.canHang || carryingPrey || tempForce != 0) return;
    isLaying = true;
    if (myAnimator) {
        myAnimator->SetBool("isLying", true);
        myAnimator->SetBool("isStanding", false);
    }
    SetCameraYOffset(kLyingCameraHeight);
    // Scales with leg size: a heightMultiplier of 1.2 gives -0.1, 1 gives 0 and 0.8 gives 0.1.
    TweenGrounder((heightMultiplier - 1) / 0.2f * -0.1f);
}

// ReadStick calls this on every frame with input, even when the animal is not lying, so each step
// has to be harmless when repeated.
void PlayerController::InterruptIdles() {
    isLaying = false;
    if (myAnimator) myAnimator->SetBool("isLying", false);
    // "isStanding" comes back with the stand-up clip's SetIsStanding event, once the animator has
    // left the lying state.
    SetCameraYOffset(GetAnimalCameraHeight());
    TweenGrounder(0);
}

void PlayerController::LerpGrounderValues(float v) {
    if (myGrounder) myGrounder->SetHeightOffset(v);
}

void PlayerController::SetCameraYOffset(float v) {
    if (myCamController) myCamController->SetYOffset(v);
}

void PlayerController::TweenGrounder(float to) {
    if (!myGrounder) return;
    // Stick input asks for this every frame: a tween already heading there is left to finish its
    // 2 s, and a body already there needs none.
    if (grounderTween_.isRunning() ? grounderTweenTarget_ == to : myGrounder->heightOffset == to) return;
    // The old tween must stop first, or two of them would write the same offset. The new one
    // starts from the present offset, so a reversal halfway does not jump.
    grounderTween_.Cancel();
    grounderTweenTarget_ = to;
    grounderTween_ = world().Service<pl::TweenSystem>().Value(
        *this, myGrounder->heightOffset, to, kGrounderSeconds, [this](float v) { LerpGrounderValues(v); });
}

void PlayerController::RegisterLocomotion(pl::TypeBuilder<PlayerController>& t) {
    // movement
    t.Field("forceAmount", &PlayerController::forceAmount);
    t.Field("rotateAmount", &PlayerController::rotateAmount);
    t.Field("tempForce", &PlayerController::tempForce);
    t.Field("curAngle", &PlayerController::curAngle);
    t.Field("isGrounded", &PlayerController::isGrounded);
    t.Field("isClimbing", &PlayerController::isClimbing);
    t.Field("isWalking", &PlayerController::isWalking);
    t.Field("isRunning", &PlayerController::isRunning);
    t.Field("isLaying", &PlayerController::isLaying);
    t.Field("isTouchRotating", &PlayerController::isTouchRotating);
    t.Field("curGroundTag", &PlayerController::curGroundTag);
    t.Field("groundLayers", &PlayerController::groundLayers);
    t.Field("rayLength", &PlayerController::rayLength);
    t.Field("gustForces", &PlayerController::gustForces);
    t.Field("runButtonScale", &PlayerController::runButtonScale);
    t.Field("isRunButtonShown", &PlayerController::isRunButtonShown);
    t.Field("jumpButton", &PlayerController::jumpButton);
    t.Field("jumpCooldownSprite", &PlayerController::jumpCooldownSprite);
    t.Field("runWaterParticles", &PlayerController::runWaterParticles);
    t.Field("splashParticles", &PlayerController::splashParticles);
    t.Field("startFastSwimParticle", &PlayerController::startFastSwimParticle);

    // camera
    t.Field("myCamController", &PlayerController::myCamController);
    t.Field("playerCamera", &PlayerController::playerCamera);
    t.Field("camTransform", &PlayerController::camTransform);
    t.Field("camLookScript", &PlayerController::camLookScript);
    t.Field("cameraPanSpot", &PlayerController::cameraPanSpot);
    t.Field("targetCamFOV", &PlayerController::targetCamFOV);
    t.Field("cameraIsLocked", &PlayerController::cameraIsLocked);
    t.Field("isPOV", &PlayerController::isPOV);

    // by name; the bodies of some are in player_controller_motion.cpp
    t.Method("Run", &PlayerController::Run);
    t.Method("StopRunning", &PlayerController::StopRunning);
    t.Method("OutOfEnergy", &PlayerController::OutOfEnergy);
    t.Method("DonePanting", &PlayerController::DonePanting);
    t.Method("Jump", &PlayerController::Jump);
    t.Method("CanJumpAgain", &PlayerController::CanJumpAgain);
    t.Method("CheckIfGrounded", &PlayerController::CheckIfGrounded);
    t.Method("PlayIdle", &PlayerController::PlayIdle);
    // PlayIdle and WalkOrIdle schedule and cancel this by the string "LayDown", so the spelling
    // has to stay the same in all these places.
    t.Method("LayDown", &PlayerController::LayDown);
    t.Method("InterruptIdles", &PlayerController::InterruptIdles);
    t.Method("LerpGrounderValues", &PlayerController::LerpGrounderValues);
    t.Method("ShowRunButton", &PlayerController::ShowRunButton);
    t.Method("HideRunButton", &PlayerController::HideRunButton);
    t.Method("ChangeCameraFOV", &PlayerController::ChangeCameraFOV);
    t.Method("GrowCameraFOV", &PlayerController::GrowCameraFOV);
    t.Method("ShrinkCameraFOV", &PlayerController::ShrinkCameraFOV);
    t.Method("POVCamera", &PlayerController::POVCamera);
    t.Method("LockCamera", &PlayerController::LockCamera);
    t.Method("FinishedCameraTween", &PlayerController::FinishedCameraTween);
    t.Method("FallDeath", &PlayerController::FallDeath);
    t.Method("UpdateAnimatorVariables", &PlayerController::UpdateAnimatorVariables);
    t.Method("PlayRoarAnimation", &PlayerController::PlayRoarAnimation);
    t.Method("AllowMove", &PlayerController::AllowMove);
    t.Method("SetIsTouchRotating", &PlayerController::SetIsTouchRotating);
    t.Method("PlayerSurfaceSplash", &PlayerController::PlayerSurfaceSplash);
    t.Method("DisableSplashParticles", &PlayerController::DisableSplashParticles);
    t.Method("DeactivateMovementSplash", &PlayerController::DeactivateMovementSplash);
}
