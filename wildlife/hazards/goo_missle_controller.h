#pragma once
// A goo missile: where it meets the ground it leaves a slime (facing the way it flew) that
// belongs to the same boss, and is gone.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class BossController;

class GooMissleController : public pl::Component {
public:
    PL_COMPONENT(GooMissleController)

    pl::Ref<pl::GameObject> spawnOnImpactObject;  // the slime template
    pl::Ref<BossController> myBoss;

    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<GooMissleController>& t);
};
