#pragma once
// The base of every facet of a manager built from facets (SimManager, GUIManager). A facet holds
// the fields and operations of one feature; the manager derives from all of its facets, and a facet
// reaches the rest of it through manager() (named sim() or gui() by the two facet bases).
#include "platform/core/type_registry.h"

template <class Manager, class Facet>
class ManagerFacet {
protected:
    // Manager must be complete where these are used: include the manager's header there.
    Manager& manager() { return static_cast<Manager&>(static_cast<Facet&>(*this)); }
    const Manager& manager() const { return static_cast<const Manager&>(static_cast<const Facet&>(*this)); }
};
