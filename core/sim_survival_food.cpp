// Food rewards: each food switches hunger to gaining for a while and grants experience; kills that
// are eaten count toward the species' kill total.
#include <algorithm>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_survival.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"

namespace {

// Skill tree 2 from level 4 makes food worth 30% more experience.
int FoodExperience(const SimManager& s, int base) {
    return s.skillLevel2 >= 4 ? base * 13 / 10 : base;
}

}  // namespace

void SimSurvival::EatFood(float hungerGainSeconds, int experience) {
    SimManager& s = sim();
    GainHunger();
    s.Invoke("StopGainingHunger", hungerGainSeconds);
    s.GainExperience(experience, "");
}

void SimSurvival::CountAnimalKilled() {
    SimManager& s = sim();
    const std::string key = s.SpeciesKey(stems::kAnimalsKilled);
    // A saved count is outside input: below 0 it counts from 0, and at the limit it stays there.
    const int count = pl::SaturatingAdd(std::max(0, s.store().GetInt(key)), 1);
    s.store().SetInt(key, count);
    s.CheckAnimalKilledAchievement(count);
}

void SimSurvival::EatTreat() {
    EatFood(1, FoodExperience(sim(), 100));
}

void SimSurvival::EatSnackAnimal(const std::string& enemyName) {
    sim().CountMissionKill(enemyName);
    EatFood(1, FoodExperience(sim(), 100));
    CountAnimalKilled();
}

void SimSurvival::EatFish(pl::Vector3 fishPos) {
    if (sim().isBloodOn) PlayDeathParticleEffect(fishPos);
    PlayWaterExplosion(fishPos);
    CountAnimalKilled();
    EatFood(0.5f, FoodExperience(sim(), 50));
}

void SimSurvival::EatEnemy(pl::GameObject* enemyObject, bool removeEnemy) {
    if (removeEnemy) sim().ReturnDinosaur(enemyObject);
    EatFood(1.5f, FoodExperience(sim(), 150));
}

// Grass is worth more as the animal grows: 100 at level 1, nearly twice that at level 100.
void SimSurvival::EatGrass() {
    const float level = float(sim().curLevel);
    EatFood(0.5f, int(((level - 1) / 100 + 1) * 100));
}

void SimSurvival::EatCrop() {
    EatFood(0.5f, 100);
}

void SimSurvival::ScareCritter() {
    sim().GainExperience(100, "");
}
