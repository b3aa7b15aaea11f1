#include "wildlife/sim_wildlife.h"

#include "core/sim_manager.h"

void SimWildlife::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("forestAnimalList", &SimWildlife::forestAnimalList);
    t.Field("humanEnemiesList", &SimWildlife::humanEnemiesList);
    t.Field("critterEnemiesList", &SimWildlife::critterEnemiesList);
    t.Field("allEnemiesList", &SimWildlife::allEnemiesList);
    t.Field("toggleEnemiesList", &SimWildlife::toggleEnemiesList);
    t.Field("iceSpikeObjects", &SimWildlife::iceSpikeObjects);
    t.Field("tempEnemyInteractName", &SimWildlife::tempEnemyInteractName);
}
