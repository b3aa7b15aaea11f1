#pragma once
// A tornado that sets off along its forward: for 45 s it bites every wild animal in it (1 on entry
// and every 0.2 s) and hurts the player in it as often (dodgeable); then it dies down and is gone
// 5 s later.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "player/area_effect_contents.h"

class PlayerController;

class TornadoScript : public pl::Component {
public:
    PL_COMPONENT(TornadoScript)
    static constexpr float kTickSeconds = 0.2f;
    static constexpr float kBlowSeconds = 45;
    static constexpr float kFadeSeconds = 5;

    pl::Ref<pl::Rigidbody> myRigidbody;
    float projectileSpeed = 6;
    int projectileDamage = 1;
    area_effect::Contents enemyContents;
    pl::Ref<pl::ParticleSystem> myParticles;
    bool hurtPlayer = false;
    pl::Ref<PlayerController> myPlayerController;

    void Start() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;
    void DamageContents();
    void StopEffects();
    void DestroySelf();
    static void Register(pl::TypeBuilder<TornadoScript>& t);
};
