#pragma once
// A flower over the lava whose collider bars the way; to an animal with the lava-walking power
// (boss power 1) it opens 5 s after the scene starts.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/box_collider.h"

class LavaFlower : public pl::Component {
public:
    PL_COMPONENT(LavaFlower)
    static constexpr float kCheckDelay = 5;
    static constexpr int kLavaWalkerPower = 1;

    pl::Ref<pl::BoxCollider> myCollider;

    void Start() override;
    void CheckForLavaWalker();
    void MakeWalkable();
    static void Register(pl::TypeBuilder<LavaFlower>& t);
};
