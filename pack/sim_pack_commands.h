#pragma once
// The manager's part of commanding pack members: which member the player last tapped. The hover
// actions set it; the care, race and contest handlers act on the member in that mate spot.
#include "core/sim_facet.h"

class SimPackCommands : public SimFacet<SimPackCommands> {
public:
    int mateTouchIndex = 0;  // mate spot of the tapped member (0..8)

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
