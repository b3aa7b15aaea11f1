/*
 * Publishes the survival meters' values, flags, rates and sliders under string names on the
 * SimManager type; no meter logic runs here.
 */
#include "core/sim_survival.h"

#include "core/sim_manager.h"

// Each string equals the name of its member, so renaming a member means deciding whether its
// registered name, and whatever uses it, changes too.
void SimSurvival::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("healthAmount", &SimSurvival::healthAmount);
    t.Field("hungerAmount", &SimSurvival::hungerAmount);
    t.Field("thirstAmount", &SimSurvival::thirstAmount);
    t.Field("energyAmount", &SimSurvival::energyAmount);
    t.Field("oxygenAmount", &SimSurvival::oxygenAmount);
    t.Field("warmthAmount", &SimSurvival::warmthAmount);
    t.Field("loseHunger", &SimSurvival::loseHunger);
    t.Field("gainHunger", &SimSurvival::gainHunger);
    t.Field("loseThirst", &SimSurvival::loseThirst);
    t.Field("gainThirst", &SimSurvival::gainThirst);
    t.Field("loseWarmth", &SimSurvival::loseWarmth);
    t.Field("gainWarmth", &SimSurvival::gainWarmth);
    t.Field("loseEnergy", &SimSurvival::loseEnergy);
    t.Field("gainEnergy", &SimSurvival::gainEnergy);
    t.Field("loseOxygen", &SimSurvival::loseOxygen);
    t.Field("gainHealth", &SimSurvival::gainHealth);
    t.Field("isHealing", &SimSurvival::isHealing);
    t.Field("isRunning", &SimSurvival::isRunning);
    t.Field("isCollecting", &SimSurvival::isCollecting);
    t.Field("healCompletionAmount", &SimSurvival::healCompletionAmount);
    t.Field("collectCompletionAmount", &SimSurvival::collectCompletionAmount);
    // This delay is in seconds, while the three speeds after it are amounts per physics step: with
    // gainSpeed at 0.0015, hunger gains three times that, 0.0045 a step.
    t.Field("loseDelay", &SimSurvival::loseDelay);
    t.Field("loseSpeed", &SimSurvival::loseSpeed);
    t.Field("energyLoseSpeed", &SimSurvival::energyLoseSpeed);
    t.Field("gainSpeed", &SimSurvival::gainSpeed);
    t.Field("healthSlider", &SimSurvival::healthSlider);
    t.Field("hungerSlider", &SimSurvival::hungerSlider);
    t.Field("thirstSlider", &SimSurvival::thirstSlider);
    t.Field("warmthSlider", &SimSurvival::warmthSlider);
    t.Field("energySlider", &SimSurvival::energySlider);
    t.Field("oxygenSlider", &SimSurvival::oxygenSlider);
    // Registered as one array field, so the order of its nine entries matters: the index is the
    // mate spot.
    t.Field("mateHealthSliders", &SimSurvival::mateHealthSliders);
}
