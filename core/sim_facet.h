#pragma once
// Base of every facet of the game manager: a facet reaches the rest of SimManager through sim().
#include "core/manager_facet.h"

class SimManager;

template <class Facet>
class SimFacet : public ManagerFacet<SimManager, Facet> {
protected:
    SimManager& sim() { return this->manager(); }
    const SimManager& sim() const { return this->manager(); }
};
