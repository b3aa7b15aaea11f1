#pragma once
// Base of every facet of the GUI manager. A facet holds the fields and operations of one HUD feature;
// GUIManager derives from all of them, and a facet reaches the rest of the manager through gui().
#include "platform/core/type_registry.h"

class GUIManager;

template <class Facet>
class GuiFacet {
protected:
    // Defined in gui_manager.h, where GUIManager is complete.
    GUIManager& gui();
    const GUIManager& gui() const;
};
