#pragma once
// Damage and revival state: the damage-to-healing ability and whether each mate spot's member is
// alive, with its revival countdown.
#include <array>

#include "core/sim_facet.h"

class SimDamage : public SimFacet<SimDamage> {
public:
    bool ability3_2IsActive = false;
    std::array<bool, 9> mateAliveStatus{true, true, true, true, true, true, true, true, true};
    std::array<float, 9> mateDeathTimers{};

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
