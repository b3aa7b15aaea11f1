// The death of the player's body and the reset to a fresh, standing animal at the respawn.
#include "platform/core/world.h"
#include "platform/media/smooth_follow.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {
// The species whose grounded state the reset leaves alone.
constexpr int kUngroundedSpecies = 9;

void SetAnimatorBools(pl::Animator* animator, std::initializer_list<std::pair<const char*, bool>> bools) {
    if (!animator) return;
    for (const auto& [name, value] : bools) animator->SetBool(name, value);
}
}  // namespace

void PlayerController::PlayerKilled() {
    if (!isAlive) return;
    // Cancelling every call would leave a charge's slow motion on for good.
    if (IsInvoking("EndSlowMotionAttacked")) EndSlowMotionAttacked();
    CancelInvoke();
    StopRunning();
    isAlive = false;
    SetAnimatorBools(myAnimator.get(), {{"isAlive", false}, {"canMove", false}, {"isFighting", false}});
    DisableMouthCollider();
    if (myAnimator) myAnimator->SetTrigger("gotKilled");
}

void PlayerController::ResetState() {
    world().Service<pl::TweenSystem>().CancelAll();
    SetAnimatorBools(myAnimator.get(), {{"isAlive", true},
                                        {"canMove", true},
                                        {"isFighting", false},
                                        {"isGrounded", true},
                                        {"isJumping", false},
                                        {"isLying", true},
                                        {"isStanding", false}});
    if (myAnimator) myAnimator->Play("Idle");
    canAct = canMove = canAttack = canAttack2 = canJump = canRoar = canGrowl = canPee = canGoStealth = true;
    isAlive = true;
    isSleeping = false;
    isWalking = isRunning = isFlying = isClimbing = isSwimming = false;
    isLaying = true;
    rabidAttackModifier = 1;
    if (curAnimalIndex != kUngroundedSpecies) isGrounded = true;
    ReleasePrey();
    UnlockFromEnemy(nullptr, true);
    EndStealth();
    EndRage();
    CalculateRunSpeed();
    if (bodyCollider) bodyCollider->SetEnabled(true);
    DisableMouthCollider();
    if (roarCollider) roarCollider->SetEnabled(false);
    // A death in the eat sphere's short rest after a meal cancelled the call that turns it on.
    EatColliderOn();
    if (camTransform)
        if (auto* follow = camTransform->gameObject().GetComponent<pl::SmoothFollow>())
            follow->SetEnabled(false);
    if (myCamController) myCamController->SetEnabled(true);
    if (myRigidbody)
        myRigidbody->constraints =
            pl::RigidbodyConstraints::FreezeRotationX | pl::RigidbodyConstraints::FreezeRotationZ;
}

void PlayerController::RegisterDeath(pl::TypeBuilder<PlayerController>& t) {
    t.Method("PlayerKilled", &PlayerController::PlayerKilled);
    t.Method("ResetState", &PlayerController::ResetState);
}
