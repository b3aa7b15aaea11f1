#pragma once
// A marker on the electric matrices' beams: the hurt comes from what else the scene puts on them.
#include "platform/core/component.h"

class ElectricBeamDamage : public pl::Component {
public:
    PL_COMPONENT(ElectricBeamDamage)
    static void Register(pl::TypeBuilder<ElectricBeamDamage>&) {}
};
