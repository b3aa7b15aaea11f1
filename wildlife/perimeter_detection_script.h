#pragma once
// The perception trigger around a wild animal (its radius is the designer's): every body that
// enters it goes to the animal's controller.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class EnemyBehaviorController;

class PerimeterDetectionScript : public pl::Component {
public:
    PL_COMPONENT(PerimeterDetectionScript)

    pl::Ref<EnemyBehaviorController> myBehaviorController;

    void OnTriggerEnter(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<PerimeterDetectionScript>& t);
};
