// Swimming and diving: the swim sphere's relay starts and ends swimming, the submerged sphere's
// reports diving and surfacing. Wading (the body in shallow water) is the zones' business.
#include "core/sim_manager.h"
#include "platform/anim/animator.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {
constexpr float kSwimFadeSeconds = 0.3f;
constexpr float kDivingRunDrag = 5;
}  // namespace

void PlayerController::EnterWater() {
    if (!animal.canSwim || isSwimming) return;
    SimManager* sim = SimManager::instance.get();
    StopRunning();
    if (myCamController) myCamController->SetGrounded(false);
    if (sim) sim->ShowDrinkButton(false);
    isGrounded = false;
    isSwimming = true;
    HideRunButton();
    if (jumpButton) jumpButton->SetActive(false);
    if (myAnimator) {
        myAnimator->SetBool("isSwimming", true);
        myAnimator->CrossFade("Swimming", kSwimFadeSeconds);
    }
    if (modelHolder) modelHolder->SetLocalRotation(pl::Quaternion::identity());
    if (!splashSoundClip.empty())
        pl::AudioSource::PlayClipAtPoint(world(), splashSoundClip, transform().position());
    SetGravity(false);
    if (myRigidbody) {
        pl::Vector3 v = myRigidbody->velocity();
        v.y = 0;
        myRigidbody->SetVelocity(v);
    }
    PlayerSurfaceSplash();
    if (wakeParticles) wakeParticles->SetActive(true);
    if (myAudio) {
        myAudio->SetClip(swimSoundClip);
        myAudio->loop = true;
        myAudio->Play();
    }
    if (animal.animalsSounds) animal.animalsSounds->SetSwimmingState(true);
}

void PlayerController::LeaveWater() {
    SimManager* sim = SimManager::instance.get();
    if (animal.canWalk && !animal.canSwimUnderwater) {
        if (!animal.canFly || isGrounded) SetGravity(true);
        if (jumpButton) jumpButton->SetActive(true);
        isSwimming = false;
        if (myAnimator) myAnimator->SetBool("isSwimming", false);
        if (animal.animalsSounds) animal.animalsSounds->SetSwimmingState(false);
        StopSwimLoop();
        DeactivateMovementSplash();
        if (sim && isInWater) sim->ShowDrinkButton(true);
    } else if (animal.canSwim) {
        StopRunning();
        if (myCamController) myCamController->SetFreeFlight(false);
        SetGravity(true);
        isSwimming = false;
        StopSwimLoop();
        isFlyingUp = false;
    }
    if (wakeParticles) wakeParticles->SetActive(false);
    if (!animal.canFly) {
        if (flyUpButton) flyUpButton->SetActive(false);
        if (flyDownButton) flyDownButton->SetActive(false);
    }
}

// The body's gravity and the extra pull that keeps grounded species down: a swimmer feels neither.
void PlayerController::SetGravity(bool on) {
    if (myRigidbody) myRigidbody->useGravity = on;
    if (extraGravityForce) extraGravityForce->SetEnabled(on && animal.keepGrounded);
}

void PlayerController::StopSwimLoop() {
    if (!myAudio) return;
    myAudio->loop = false;
    myAudio->Stop();
}

void PlayerController::Submerged(bool isSubmerged) {
    if (SimManager* sim = SimManager::instance.get()) sim->SetAnimalUnderwater(isSubmerged);
    isSubmergedInWater = isSubmerged;
    if (myAnimator) myAnimator->SetBool("isSubmerged", isSubmerged);
    if (isSubmerged && isRunning && animal.canSwimUnderwater && myRigidbody)
        myRigidbody->drag = kDivingRunDrag;
    if (animal.canFly && !isGrounded && wooshSoundSource) {
        if (isSubmerged)
            wooshSoundSource->Stop();
        else if (isRunning)
            wooshSoundSource->Play();
    }
}

void PlayerController::RegisterWater(pl::TypeBuilder<PlayerController>& t) {
    t.Field("swimCollider", &PlayerController::swimCollider);
    t.Field("submergedCollider", &PlayerController::submergedCollider);
    t.Field("isSwimming", &PlayerController::isSwimming);
    t.Field("isSubmergedInWater", &PlayerController::isSubmergedInWater);
    t.Field("isInWater", &PlayerController::isInWater);
    t.Field("curWaterHeight", &PlayerController::curWaterHeight);
    t.Field("wakeParticles", &PlayerController::wakeParticles);
    t.Method("EnterWater", &PlayerController::EnterWater);
    t.Method("LeaveWater", &PlayerController::LeaveWater);
    t.Method("Submerged", &PlayerController::Submerged);
}
