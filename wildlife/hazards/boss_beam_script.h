#pragma once
// A boss's beam or flames: the player standing in it burns.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class PlayerController;

class BossBeamScript : public pl::Component {
public:
    PL_COMPONENT(BossBeamScript)

    pl::Ref<PlayerController> myPlayer;

    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<BossBeamScript>& t);
};
