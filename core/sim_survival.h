#pragma once
// Survival meters: hunger, thirst, warmth, energy and oxygen (0 empty .. 1 full) and the health
// ratio, driven each physics step by the lose and gain flags at the rates below.
#include <array>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"

class SimSurvival : public SimFacet<SimSurvival> {
public:
    float healthAmount = 1;
    float hungerAmount = 0.5f;
    float thirstAmount = 0.5f;
    float energyAmount = 1;
    float oxygenAmount = 1;
    float warmthAmount = 1;

    bool loseHunger = false;
    bool gainHunger = false;
    bool loseThirst = false;
    bool gainThirst = false;
    bool loseWarmth = false;
    bool gainWarmth = false;
    bool loseEnergy = false;
    bool gainEnergy = false;
    bool loseOxygen = false;
    bool gainHealth = false;
    bool isHealing = false;
    bool isRunning = false;
    bool isCollecting = false;
    float healCompletionAmount = 0;
    float collectCompletionAmount = 0;

    float loseDelay = 10;          // seconds before hunger and thirst start to fall
    float loseSpeed = 0.0000175f;  // meter units per physics step
    float energyLoseSpeed = 0.00055f;
    float gainSpeed = 0.0015f;

    pl::Ref<pl::Slider> healthSlider;
    pl::Ref<pl::Slider> hungerSlider;
    pl::Ref<pl::Slider> thirstSlider;
    pl::Ref<pl::Slider> warmthSlider;
    pl::Ref<pl::Slider> energySlider;
    pl::Ref<pl::Slider> oxygenSlider;
    std::array<pl::Ref<pl::Slider>, 9> mateHealthSliders{};  // by mate spot

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
