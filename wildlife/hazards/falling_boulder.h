#pragma once
// A boulder the boss tosses or drops: it tumbles as it flies and breaks on the player (300), a
// wall or the ground, into debris, and goes back to the boss's pool.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class FallingBoulder : public pl::Component {
public:
    PL_COMPONENT(FallingBoulder)
    static constexpr int kDamage = 300;
    static constexpr float kTumbleDegreesPerFrame = 2;

    pl::Ref<pl::Transform> myTransform;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void Break();
    static void Register(pl::TypeBuilder<FallingBoulder>& t);
};
