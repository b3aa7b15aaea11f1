#pragma once
// Progression of the controlled animal: level, experience, integer health, the pack's experience
// boost and the highest level in the pack.
#include "core/sim_facet.h"

class SimProgression : public SimFacet<SimProgression> {
public:
    int curLevel = 1;
    int curExperience = 1;
    int experienceToNextLevel = 1000;
    int maxHealth = 100;
    int curHealth = 100;
    float packXPBoost = 1;
    int highestWolfLevel = 1;

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
