/*
 * Burns a player who enters the slime and runs an explosion in two steps: Explode starts the
 * swelling, and a timer then calls HideBody for the burst. The animator's object is the body, and
 * its active flag links the two halves: once it is off, entries no longer burn.
 */
#include "wildlife/hazards/slime_controller.h"

#include "player/player_controller.h"
#include "wildlife/boss_controller.h"
#include "wildlife/hazards/burning_area.h"
#include "wildlife/hazards/hazard_contact.h"

void SlimeController::SetBoss(BossController* boss) {
    myBoss = boss;
}

void SlimeController::Explode() {
    if (myAudio && !expandingSound.empty()) myAudio->PlayOneShot(expandingSound);
    if (myAnimator) myAnimator->SetTrigger("explode");
    if (explodeParticles) explodeParticles->SetActive(true);
    // The body stays active during the delay, so stepping into it still burns.
    Invoke("HideBody", kSwellSeconds);
}

void SlimeController::HideBody() {
    // Without an animator there is no body to measure from: the particles and sound still play,
    // but no one is hurt.
    pl::GameObject* body = myAnimator ? &myAnimator->gameObject() : nullptr;
    if (body) body->SetActive(false);
    if (explodeParticles) explodeParticles->SetActive(true);
    if (myAudio && !explodeSound.empty()) myAudio->PlayOneShot(explodeSound);
    PlayerController* player = hazard::CurrentPlayer();
    // The body's position can still be read after it is hidden. The test is strict, so a player at
    // exactly 5 m is spared.
    if (body && player &&
        pl::Vector3::Distance(player->transform().position(), body->transform().position()) < kBlastRadius)
        player->HitForHealthPercentage(kBlastShare);
}

void SlimeController::OnTriggerEnter(pl::Collider& other) {
    // Once the body has burst, the puddle left burns no one.
    if (myAnimator && myAnimator->gameObject().activeSelf()) hazard::BurnOnEntry(other);
}

void SlimeController::OnTriggerExit(pl::Collider& other) {
    // Not tied to the body being active, so a burn that began before the burst can still be ended
    // after it.
    hazard::StopBurningOnExit(other);
}

void SlimeController::Register(pl::TypeBuilder<SlimeController>& t) {
    t.Field("myAnimator", &SlimeController::myAnimator);
    t.Field("explodeParticles", &SlimeController::explodeParticles);
    t.Field("expandingSound", &SlimeController::expandingSound);
    t.Field("explodeSound", &SlimeController::explodeSound);
    t.Field("myBoss", &SlimeController::myBoss);
    t.Field("myAudio", &SlimeController::myAudio);
    t.Method("SetBoss", &SlimeController::SetBoss);
    t.Method("Explode", &SlimeController::Explode);
    t.Method("HideBody", &SlimeController::HideBody);
}
