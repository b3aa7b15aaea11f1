#pragma once
// An ice spike that rises out of the ground where it was placed: each activation raises its spike
// part to its rest over 1 s. The player it touches takes 50 and the spike goes back to the pool.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class IceSpike : public pl::Component {
public:
    PL_COMPONENT(IceSpike)
    static constexpr int kDamage = 50;
    static constexpr float kRiseSeconds = 1;

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Transform> mySpike;  // the moving part

    void OnEnable() override;
    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<IceSpike>& t);
};
