#pragma once
// A drifting object (leaves, floating debris): each frame its yaw wanders by up to 2 degrees a
// second either way.
#include "platform/core/component.h"

class RandomlyRotatePeriodically : public pl::Component {
public:
    PL_COMPONENT(RandomlyRotatePeriodically)

    static constexpr float kMaxStep = 0.1f;
    static constexpr float kDegreesPerSecond = 20;

    void Update() override;
};
