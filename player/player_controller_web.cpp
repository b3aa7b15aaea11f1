// The web zip of web-spinning species, and the flight and landing buttons of flying ones.
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "player/web_manager.h"

namespace {
constexpr float kWebRange = 80;
constexpr float kWebMinDistance = 2;  // closer than this is no zip
constexpr float kWebSecondsPerUnit = 0.125f;
}  // namespace

void PlayerController::FireWeb() {
    if (!canAct) return;
    const pl::Transform* origin = climbRayPosition ? climbRayPosition.get() : &transform();
    const pl::Vector3 aim = myCamController ? myCamController->transform().forward() : transform().forward();
    pl::RaycastHit webHit;
    if (!world().Service<pl::PhysicsWorld>().Raycast(origin->position(), aim, webHit, kWebRange,
                                                     std::uint32_t(webShootMask)))
        return;
    if (curGroundTag != "Wall" && curGroundTag != "Ground") return;
    const float distance = pl::Vector3::Distance(transform().position(), webHit.point);
    if (distance <= kWebMinDistance) return;

    canAct = canMove = false;
    pl::Vector3 toward = webHit.point - transform().position();
    if (toward.sqrMagnitude() > 0) transform().SetForward(toward.normalized());
    if (modelHolder) modelHolder->SetLocalRotation(pl::Quaternion::identity());
    if (myAnimator) {
        myAnimator->SetBool("isWebbing", true);
        myAnimator->SetBool("canMove", false);
        myAnimator->Play("Trot");
    }
    if (myWebManager) myWebManager->StartWeb(transform().position(), webHit.point);
    const float seconds = distance * kWebSecondsPerUnit;
    world().Service<pl::TweenSystem>().Move(gameObject(), webHit.point, seconds);
    Invoke("WebRunFinished", seconds);
}

void PlayerController::WebRunFinished() {
    canAct = canMove = true;
    if (myAnimator) {
        myAnimator->SetBool("canMove", true);
        myAnimator->SetBool("isWebbing", false);
    }
}

void PlayerController::StartFlyUp() {
    isFlyingUp = true;
    isFlyingDown = false;
}

void PlayerController::StartFlyDown() {
    isFlyingDown = true;
    isFlyingUp = false;
}

void PlayerController::ShowGroundButton() {
    if (landButton && !landButton->activeSelf() && animal.canFly) landButton->SetActive(true);
}

void PlayerController::HideGroundButton() {
    if (!landButton || !landButton->activeSelf()) return;
    landButton->SetActive(false);
    HideEatAction(nullptr);
}

void PlayerController::RegisterWeb(pl::TypeBuilder<PlayerController>& t) {
    t.Field("isFlying", &PlayerController::isFlying);
    t.Field("isFlyingUp", &PlayerController::isFlyingUp);
    t.Field("isFlyingDown", &PlayerController::isFlyingDown);
    t.Field("canGetGrounded", &PlayerController::canGetGrounded);
    t.Field("landButton", &PlayerController::landButton);
    t.Field("takeFlightButton", &PlayerController::takeFlightButton);
    t.Field("flyUpButton", &PlayerController::flyUpButton);
    t.Field("flyDownButton", &PlayerController::flyDownButton);
    t.Field("flyModeIcon", &PlayerController::flyModeIcon);
    t.Field("wooshSoundSource", &PlayerController::wooshSoundSource);
    t.Field("myWebManager", &PlayerController::myWebManager);
    t.Field("webShootMask", &PlayerController::webShootMask);
    t.Method("FireWeb", &PlayerController::FireWeb);
    t.Method("WebRunFinished", &PlayerController::WebRunFinished);
    t.Method("StartFlyUp", &PlayerController::StartFlyUp);
    t.Method("StopFlyUp", &PlayerController::StopFlyUp);
    t.Method("StartFlyDown", &PlayerController::StartFlyDown);
    t.Method("StopFlyDown", &PlayerController::StopFlyDown);
    t.Method("ShowGroundButton", &PlayerController::ShowGroundButton);
    t.Method("HideGroundButton", &PlayerController::HideGroundButton);
    t.Method("CanGroundAgain", &PlayerController::CanGroundAgain);
    t.Method("LandOnTree", &PlayerController::LandOnTree);
    t.Method("TakeFlight", &PlayerController::TakeFlight);
}
