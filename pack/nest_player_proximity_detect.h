#pragma once
// The trigger round a nest that tells it when the player comes near and goes away.
#include "pack/nest_script.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"

class NestPlayerProximityDetect : public pl::Component {
public:
    PL_COMPONENT(NestPlayerProximityDetect)

    pl::Ref<NestScript> myNestScript;

    void OnTriggerEnter(pl::Collider& other) override {
        if (other.CompareTag("Player") && myNestScript) myNestScript->PlayerNearby();
    }
    void OnTriggerExit(pl::Collider& other) override {
        if (other.CompareTag("Player") && myNestScript) myNestScript->PlayerLeft();
    }

    static void Register(pl::TypeBuilder<NestPlayerProximityDetect>& t) {
        t.Field("myNestScript", &NestPlayerProximityDetect::myNestScript);
    }
};
