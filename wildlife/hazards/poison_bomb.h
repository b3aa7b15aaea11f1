#pragma once
// A poison orb of the arena: it swells for 3 s, is live for its last 0.3 s (50 to the player in it
// then, or stepping in) and is gone.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/sphere_collider.h"

class PoisonBomb : public pl::Component {
public:
    PL_COMPONENT(PoisonBomb)
    static constexpr int kDamage = 50;
    static constexpr float kArmSeconds = 3;
    static constexpr float kLifeSeconds = 3.3f;

    pl::Ref<pl::SphereCollider> myCollider;

    void Start() override;
    void EnableCollider();
    void DestroySelf();
    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<PoisonBomb>& t);
};
