#pragma once
// The sunbeam: a column of light that glides after the player and sets it alight while it stands
// in it.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class PlayerController;

class VerticalLightBeamAttack : public pl::Component {
public:
    PL_COMPONENT(VerticalLightBeamAttack)

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Transform> target;
    float chaseSpeed = 0;  // the share of the way closed per second
    pl::Ref<PlayerController> myPlayer;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<VerticalLightBeamAttack>& t);
};
