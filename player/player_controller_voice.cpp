// Roaring, growling, barking, the sound-button panel and scent marking.
#include "core/sim_manager.h"
#include "player/player_controller.h"

namespace {
constexpr float kVoiceCooldown = 3;          // roar and growl, before attack speed
constexpr float kVoiceActPause = 0.5f;       // the animal acts again long before it voices again
constexpr float kRoarTriggerSeconds = 0.2f;  // the roar sphere stuns what is inside this long
constexpr float kBarkCooldown = 1;
constexpr float kSoundPanelSeconds = 5;  // an open panel closes by itself
constexpr float kMarkingSeconds = 1.5f;
}  // namespace

// The three calls share their start: the act gate closes for a moment, stealth ends, prey drops and
// the panel closes.
void PlayerController::BeginVoice(const char* trigger) {
    canAct = false;
    if (myAnimator) myAnimator->SetTrigger(trigger);
    Invoke("AllowAct", kVoiceActPause / attackSpeedModifier);
    EndStealth();
    DropPreyToMove();
    HideSoundButtons();
}

// Roar and growl: a gate of their own for the cooldown, the roar sphere open for a moment (it stuns
// what is inside), and the manager's reaction of the animals around with the button's cooldown.
void PlayerController::LoudCall(bool& gate, const char* trigger, const char* reopen,
                                void (SimBattle::*react)(float)) {
    if (!canAct || !gate || !isAlive) return;
    gate = false;
    BeginVoice(trigger);
    if (roarCollider) {
        roarCollider->SetEnabled(true);
        Invoke("DisableRoarCollider", kRoarTriggerSeconds);
    }
    const float cooldown = kVoiceCooldown / attackSpeedModifier;
    if (SimManager* s = SimManager::instance.get()) (s->*react)(cooldown);
    Invoke(reopen, cooldown);
}

void PlayerController::Roar() {
    LoudCall(canRoar, "roar", "SetCanRoar", &SimBattle::Roar);
}

void PlayerController::Growl() {
    LoudCall(canGrowl, "growl", "SetCanGrowl", &SimBattle::Growl);
}

void PlayerController::Bark() {
    if (!canAct || !isAlive || (barkCooldownSprite && barkCooldownSprite->isCooling)) return;
    BeginVoice("bark");
    if (barkCooldownSprite) barkCooldownSprite->Fire(kBarkCooldown);
}

void PlayerController::DisableRoarCollider() {
    if (roarCollider) roarCollider->SetEnabled(false);
}

void PlayerController::ShowSoundButtons() {
    if (soundPanelActive) {
        HideSoundButtons();
        return;
    }
    if (soundsScaleTween) {
        soundsScaleTween->gameObject().SetActive(true);
        soundsScaleTween->PlayForward();
    }
    CancelInvoke("HideSoundButtons");
    Invoke("HideSoundButtons", kSoundPanelSeconds);
    soundPanelActive = true;
}

void PlayerController::HideSoundButtons() {
    CancelInvoke("HideSoundButtons");
    if (soundsScaleTween && soundPanelActive) soundsScaleTween->PlayReverse();
    soundPanelActive = false;
}

void PlayerController::Pee() {
    SimManager* s = SimManager::instance.get();
    if (!canAct || !canPee || !isGrounded || !isAlive || isSwimming || !s || !s->HasEnergy()) return;
    if (peeParticleEffect) peeParticleEffect->SetActive(true);
    if (!peeSoundClip.empty())
        pl::AudioSource::PlayClipAtPoint(world(), peeSoundClip, transform().position());
    if (myAnimator) myAnimator->SetTrigger("pee");
    if (peeCollider) peeCollider->SetEnabled(true);
    canMove = canPee = canAct = false;
    if (myRigidbody) myRigidbody->SetVelocity(pl::Vector3::zero());
    CancelInvoke("CanPeeAgain");
    Invoke("CanPeeAgain", kMarkingSeconds);
    StopRunning();
    DropPreyToMove();
    EndStealth();
}

void PlayerController::CanPeeAgain() {
    if (peeParticleEffect) peeParticleEffect->SetActive(false);
    if (peeCollider) peeCollider->SetEnabled(false);
    canMove = canPee = canAct = true;
}

void PlayerController::Whimper() {
    if (animal.animator) animal.animator->SetTrigger("whimper");
}

void PlayerController::RegisterVoice(pl::TypeBuilder<PlayerController>& t) {
    t.Field("roarCollider", &PlayerController::roarCollider);
    t.Field("peeCollider", &PlayerController::peeCollider);
    t.Field("peeSoundClip", &PlayerController::peeSoundClip);
    t.Field("peeParticleEffect", &PlayerController::peeParticleEffect);
    t.Field("barkCooldownSprite", &PlayerController::barkCooldownSprite);
    t.Field("soundsScaleTween", &PlayerController::soundsScaleTween);
    t.Field("soundPanelActive", &PlayerController::soundPanelActive);
    t.Method("Roar", &PlayerController::Roar);
    t.Method("Growl", &PlayerController::Growl);
    t.Method("Bark", &PlayerController::Bark);
    t.Method("ShowSoundButtons", &PlayerController::ShowSoundButtons);
    t.Method("HideSoundButtons", &PlayerController::HideSoundButtons);
    t.Method("SetCanRoar", &PlayerController::SetCanRoar);
    t.Method("SetCanGrowl", &PlayerController::SetCanGrowl);
    t.Method("DisableRoarCollider", &PlayerController::DisableRoarCollider);
    t.Method("Pee", &PlayerController::Pee);
    t.Method("CanPeeAgain", &PlayerController::CanPeeAgain);
    t.Method("Whimper", &PlayerController::Whimper);
}
