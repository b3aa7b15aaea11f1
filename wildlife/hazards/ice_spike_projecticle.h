#pragma once
// A flying ice spike of the poison volleys and light bullets: 0.5 m along its own forward every
// frame, back to the pool 3 s after it was drawn or on the player it touches (50).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class IceSpikeProjecticle : public pl::Component {
public:
    PL_COMPONENT(IceSpikeProjecticle)
    static constexpr int kDamage = 50;
    static constexpr float kStepPerFrame = 0.5f;
    static constexpr float kLifeSeconds = 3;

    pl::Ref<pl::Transform> myTransform;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void DisableSpike();
    static void Register(pl::TypeBuilder<IceSpikeProjecticle>& t);
};
