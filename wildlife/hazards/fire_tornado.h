#pragma once
// A fire tornado of the boss: its funnel drops into place a second after it appears and spins;
// the player inside it burns.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class FireTornado : public pl::Component {
public:
    PL_COMPONENT(FireTornado)
    static constexpr float kSettleDelay = 1;
    static constexpr float kSettleSeconds = 1;
    static constexpr float kSpinRadiansPerFrame = -0.05f;

    pl::Ref<pl::Transform> tornadoBody;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<FireTornado>& t);
};
