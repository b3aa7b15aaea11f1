#pragma once
// An explosion: for a hundredth of a second its sphere trigger hurts every wild animal and the player
// it meets, harder as the pack grows.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/physics/sphere_collider.h"

class ExplosionScript : public pl::Component {
public:
    PL_COMPONENT(ExplosionScript)

    pl::Ref<pl::AudioSource> myAudio;
    pl::Ref<pl::SphereCollider> myCollider;  // a trigger, on only while the blast goes off
    pl::Ref<pl::ParticleSystem> myParticles;
    int initialDamage = 5;
    int projectileDamage = 5;
    bool instaKill = false;
    bool slowEnemy = false;
    bool chainEffect = false;

    // The blast: its damage from the pack's highest level, the sound and the trigger.
    void Fire(bool didSlow);
    void FireCollider();
    void TurnOffCollider();
    void PlayParticles();

    void OnTriggerEnter(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<ExplosionScript>& t);
};
