/*
 * Binds the bond actions, formations and quest icon sets to their names on SimManager's type; no
 * methods are bound.
 */
#include "pack/sim_pack_life.h"

#include "core/sim_manager.h"

void SimPackLife::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("possibleBondActions", &SimPackLife::possibleBondActions);
    t.Field("flightFormations", &SimPackLife::flightFormations);
    t.Field("allQuestIcons", &SimPackLife::allQuestIcons);
    t.Field("mini_allQuestIcons", &SimPackLife::mini_allQuestIcons);
}
