#pragma once
// The swamp boss's spinning wall of rocks: two arms of rocks turning about the wall's centre, each
// arm with one gap to slip through, the rocks tumbling as they go.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class RockWallTwister : public pl::Component {
public:
    PL_COMPONENT(RockWallTwister)
    static constexpr float kWallDegreesPerFrame = 2;

    pl::Ref<pl::Transform> myTransform;
    std::vector<pl::Ref<pl::GameObject>> leftRocks;
    std::vector<pl::Ref<pl::GameObject>> rightRocks;

    void Awake() override;
    // Every rock up, then one random rock of each arm gone: a new gap per arm at each call.
    void StartSpinning();
    void Update() override;
    static void Register(pl::TypeBuilder<RockWallTwister>& t);
};
