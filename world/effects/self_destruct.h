#pragma once
// A one-off effect object that removes itself 20 s after it starts, whatever else holds it.
#include "platform/core/component.h"

class SelfDestruct : public pl::Component {
public:
    PL_COMPONENT(SelfDestruct)

    static constexpr float kLifeSeconds = 20;

    void Start() override;
};
