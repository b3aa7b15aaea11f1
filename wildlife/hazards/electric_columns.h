#pragma once
// The electric boss's column, moved under the player and fired: it crackles for a second, then
// its collider is live for 0.2 s, and the player in it then (or stepping in) takes 150.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/physics/capsule_collider.h"

class ElectricColumns : public pl::Component {
public:
    PL_COMPONENT(ElectricColumns)
    static constexpr int kDamage = 150;
    static constexpr float kChargeSeconds = 1;
    static constexpr float kLiveSeconds = 0.2f;

    pl::Ref<pl::ParticleSystem> myParticles;
    pl::Ref<pl::CapsuleCollider> myCollider;
    pl::Ref<pl::AudioSource> myAudio;

    void Fire();
    void TurnOnCollider();
    void TurnOffCollider();
    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<ElectricColumns>& t);
};
