#pragma once
// A fire tornado: it rises as it starts, and every 0.2 s burns and lifts the wild animals inside it;
// after 10 s its flames die down and 2 s later it is gone.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "player/area_effect_contents.h"

class PlayerController;

class FireTornadoScript : public pl::Component {
public:
    PL_COMPONENT(FireTornadoScript)

    pl::Ref<pl::Rigidbody> myRigidbody;
    float projectileSpeed = 1.3f;
    int projectileDamage = 1;
    area_effect::Contents enemyContents;
    pl::Ref<pl::ParticleSystem> myParticles;
    pl::Ref<PlayerController> myPlayerController;

    void Start() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    void DamageContents();
    void StopEffects();
    void DestroySelf();

    static void Register(pl::TypeBuilder<FireTornadoScript>& t);

private:
    void Rise();
};
