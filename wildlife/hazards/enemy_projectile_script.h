#pragma once
// An arrow: shot along its forward when it first starts, parked after 5 s; it hurts the player it
// meets (dodgeable, leaving an explosion when it has one) and stops on walls.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

class EnemyProjectileScript : public pl::Component {
public:
    PL_COMPONENT(EnemyProjectileScript)
    static constexpr float kLifeSeconds = 5;

    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::GameObject> explosionPrefab;
    float projectileSpeed = 20;
    int projectileDamage = 10;

    void Start() override;
    void SetStats(float newSpeed, int newDamage);
    void OnTriggerEnter(pl::Collider& other) override;
    void DestroySelf();
    static void Register(pl::TypeBuilder<EnemyProjectileScript>& t);
};
