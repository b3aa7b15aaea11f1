#pragma once
// Base of every facet of the GUI manager: a facet reaches the rest of GUIManager through gui().
#include "core/manager_facet.h"

class GUIManager;

template <class Facet>
class GuiFacet : public ManagerFacet<GUIManager, Facet> {
protected:
    GUIManager& gui() { return this->manager(); }
    const GUIManager& gui() const { return this->manager(); }
};
