#include "core/sim_missions.h"

#include "core/sim_manager.h"

void SimMissions::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("currentMissions", &SimMissions::currentMissions);
    t.Field("availableAnimalIndexes", &SimMissions::availableAnimalIndexes);
    t.Field("gameAchievements", &SimMissions::gameAchievements);
}
