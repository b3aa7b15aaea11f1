#include "core/sim_progression.h"

#include "core/sim_manager.h"

void SimProgression::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("curLevel", &SimProgression::curLevel);
    t.Field("curExperience", &SimProgression::curExperience);
    t.Field("experienceToNextLevel", &SimProgression::experienceToNextLevel);
    t.Field("maxHealth", &SimProgression::maxHealth);
    t.Field("curHealth", &SimProgression::curHealth);
    t.Field("packXPBoost", &SimProgression::packXPBoost);
    t.Field("highestWolfLevel", &SimProgression::highestWolfLevel);
}
