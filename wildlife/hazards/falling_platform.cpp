/*
 * Runs a platform through a timed cycle: StartShaking schedules Fall, and Fall schedules
 * Reposition, which makes it ready to shake again. The flags isShaking and hasFallen tell the
 * stages apart and keep a second call from starting an overlapping cycle. StopShaking can break
 * the cycle off only before the drop.
 */
#include "wildlife/hazards/falling_platform.h"

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/tween_system.h"

namespace {
// Normalized before use, so only the direction counts: {2, 0, 2} becomes about {0.71, 0, 0.71}, a
// level diagonal.
const pl::Vector3 kShakeAxis{2, 0, 2};

void SetCollider(pl::Component& c, bool on) {
    if (auto* box = c.GetComponent<pl::BoxCollider>()) box->SetEnabled(on);
}
}  // namespace

void FallingPlatform::Start() {
    if (!myTransform) myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    initPos = myTransform->position();
    initRot = myTransform->eulerAngles();
    myAudio = GetComponent<pl::AudioSource>();
    // Set last: StartShaking refuses to run before the rest pose is stored, since Reposition would
    // otherwise move the platform to a pose that was never recorded.
    started_ = true;
}

void FallingPlatform::StartShaking() {
    if (isShaking || hasFallen || !started_) return;
    isShaking = true;
    shake_ = world()
                 .Service<pl::TweenSystem>()
                 .RotateAround(gameObject(), kShakeAxis.normalized(), kShakeDegrees, kShakeSeconds,
                               pl::Space::Self)
                 .SetEase(pl::Ease::Shake)
                 .SetDelay(kShakeDelay)
                 .SetLoop(pl::LoopStyle::PingPong);
    // The drop comes 2 s after this call, not after the 0.1 s tween delay; the looping shake runs
    // until Fall cancels it.
    Invoke("Fall", kFallDelay);
    if (myAudio) myAudio->Play();
}

void FallingPlatform::Fall() {
    shake_.Cancel();
    isShaking = false;
    hasFallen = true;
    SetCollider(*this, false);
    // A kinematic body ignores gravity, so clearing this is what lets the platform drop.
    if (myRigidbody) myRigidbody->isKinematic = false;
    Invoke("Reposition", kRestoreDelay);
    if (myAudio && !fallAudioClip.empty()) myAudio->PlayOneShot(fallAudioClip);
}

void FallingPlatform::Reposition() {
    hasFallen = false;
    if (myRigidbody) {
        myRigidbody->isKinematic = true;
        // Clears the speed gained in the fall, so that the next drop starts from rest.
        myRigidbody->SetVelocity(pl::Vector3::zero());
    }
    if (myTransform) {
        myTransform->SetPosition(initPos);
        myTransform->SetEulerAngles(initRot);
    }
    SetCollider(*this, true);
}

void FallingPlatform::StopShaking() {
    // After the drop this does nothing, and the pending Reposition still brings the platform back.
    if (!isShaking || hasFallen) return;
    isShaking = false;
    world().Service<pl::TweenSystem>().Cancel(gameObject());
    CancelInvoke("Fall");
}

void FallingPlatform::Register(pl::TypeBuilder<FallingPlatform>& t) {
    t.Field("myTransform", &FallingPlatform::myTransform);
    t.Field("myRigidbody", &FallingPlatform::myRigidbody);
    t.Field("initPos", &FallingPlatform::initPos);
    t.Field("initRot", &FallingPlatform::initRot);
    t.Field("myAudio", &FallingPlatform::myAudio);
    t.Field("fallAudioClip", &FallingPlatform::fallAudioClip);
    t.Field("isShaking", &FallingPlatform::isShaking);
    t.Field("hasFallen", &FallingPlatform::hasFallen);
    t.Method("StartShaking", &FallingPlatform::StartShaking);
    t.Method("Fall", &FallingPlatform::Fall);
    t.Method("Reposition", &FallingPlatform::Reposition);
    t.Method("StopShaking", &FallingPlatform::StopShaking);
}
