#pragma once
// Base of every facet of the game manager. A facet holds the fields and operations of one feature;
// SimManager derives from all of them, and a facet reaches the rest of the manager through sim().
#include "platform/core/type_registry.h"

class SimManager;

template <class Facet>
class SimFacet {
protected:
    // Defined in sim_manager.h, where SimManager is complete.
    SimManager& sim();
    const SimManager& sim() const;
};
