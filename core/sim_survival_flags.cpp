// The meters' switches: gains that fall back to losing after loseDelay, running and the energy
// drain, resting to heal, drinking and instant health.
#include <utility>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_survival.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {

constexpr float kEnergyRefillDelay = 0.1f;  // after the drain stops
constexpr float kDrinkSeconds = 2;
constexpr float kRestSeconds = 5;
constexpr float kQuickRestSeconds = 1;
constexpr float kQuickRestShare = 0.3f;  // of the maximum health, at skill tree 2 level 3
constexpr float kQuickRestEnergy = 0.2f;

}  // namespace

// A new gain cancels the pending switch back to losing, so eating twice never starts the loss early.
void SimSurvival::GainHunger() {
    sim().CancelInvoke("StartLosingHunger");
    gainHunger = true;
    loseHunger = false;
}

void SimSurvival::GainThirst() {
    sim().CancelInvoke("StartLosingThirst");
    gainThirst = true;
    loseThirst = false;
}

void SimSurvival::StopGainingHunger() {
    gainHunger = false;
    sim().Invoke("StartLosingHunger", loseDelay);
}

void SimSurvival::StopGainingThirst() {
    gainThirst = false;
    sim().Invoke("StartLosingThirst", loseDelay);
}

void SimSurvival::BeginMeterLoss() {
    SimManager& s = sim();
    if (hungerSlider) hungerSlider->SetValue(0.5f);
    s.Invoke("StartLosingHunger", loseDelay);
    if (thirstSlider) thirstSlider->SetValue(0.5f);
    s.Invoke("StartLosingThirst", loseDelay);
    if (energySlider) energySlider->SetValue(1);
}

void SimSurvival::RefillMetersAfterRespawn() {
    SimManager& s = sim();
    warmthAmount = 1;
    loseWarmth = false;
    ShowObjectOf(warmthSlider.get(), false);
    healthAmount = 1;
    hungerAmount = 0.5f;
    thirstAmount = 0.5f;
    energyAmount = 1;
    for (auto [slider, value] : {std::pair{&healthSlider, healthAmount},
                                 {&hungerSlider, hungerAmount},
                                 {&thirstSlider, thirstAmount},
                                 {&energySlider, energyAmount},
                                 {&warmthSlider, warmthAmount}})
        if (*slider) (*slider)->SetValue(value);
    s.CancelInvoke("StartLosingHunger");
    s.CancelInvoke("StartLosingThirst");
    s.Invoke("StartLosingHunger", loseDelay);
    s.Invoke("StartLosingThirst", loseDelay);
}

void SimSurvival::LoseEnergy() {
    sim().CancelInvoke("StopLosingEnergy");
    sim().CancelInvoke("StartGainingEnergy");
    gainEnergy = false;
    loseEnergy = true;
}

// Running keeps the drain on; otherwise energy starts refilling shortly after.
void SimSurvival::StopLosingEnergy() {
    if (isRunning) return;
    loseEnergy = false;
    sim().Invoke("StartGainingEnergy", kEnergyRefillDelay);
}

void SimSurvival::Run(float) {
    ShowObjectOf(runCooldownSprite.get(), true);
    LoseEnergy();
    if (energyPanel) energyPanel->SetActive(true);
    isRunning = true;
    sim().SetPackRunStatus(true);
}

void SimSurvival::StopRunning() {
    ShowObjectOf(runCooldownSprite.get(), false);
    isRunning = false;
    StopLosingEnergy();
    sim().SetPackRunStatus(false);
}

bool SimSurvival::HasEnergy() {
    if (energyAmount > 0.01f) return true;
    SimManager& s = sim();
    if (s.twoDimensionAudioSource && !outOfEnergySound.empty())
        s.twoDimensionAudioSource->PlayOneShot(outOfEnergySound);
    return false;
}

void SimSurvival::PlayerOutOfEnergy() {
    if (sim().curPlayer) sim().curPlayer->OutOfEnergy();
}

void SimSurvival::StartHealing() {
    SimManager& s = sim();
    if (s.skillLevel2 == 3) {
        // The quick rest heals at once, and neither gain stops at the maximum.
        s.curHealth = pl::SaturatingAdd(s.curHealth, int(float(s.maxHealth) * kQuickRestShare));
        for (size_t k = 0; k < s.mateCurrentHealth.size(); ++k)
            s.mateCurrentHealth[k] += int(float(s.mateMaxHealth[k]) * kQuickRestShare);
        energyAmount -= kQuickRestEnergy;
        s.UpdateHealthSliders();
        if (healParticles) {
            healParticles->loop = false;
            healParticles->Play();
        }
        s.Invoke("StopHealing", kQuickRestSeconds);
        return;
    }
    healCompletionAmount = 0;
    isHealing = true;
    if (healingPanel) healingPanel->SetActive(true);
    if (healParticles) {
        healParticles->loop = true;
        healParticles->Play();
    }
    s.Invoke("StopHealing", kRestSeconds);
}

void SimSurvival::StopHealing() {
    isHealing = false;
    healCompletionAmount = 0;
    if (healingSlider) healingSlider->SetValue(0);
    if (healingPanel) healingPanel->SetActive(false);
    if (healParticles) healParticles->Stop();
    StopLosingEnergy();
}

void SimSurvival::InstantHealthGain(int gainAmount) {
    // No upper limit, but the limit of an int: a call by name may bring any amount.
    sim().curHealth = pl::SaturatingAdd(sim().curHealth, gainAmount);
    sim().UpdateHealthSliders();
}

void SimSurvival::DrinkWater(float) {
    GainThirst();
    sim().Invoke("StopGainingThirst", kDrinkSeconds);
}

void SimSurvival::BeginLosingWarmth() {
    SimManager& s = sim();
    // Boss power 0 makes the animal cold-proof.
    if (s.store().GetInt(s.SlotKey(stems::kBossPowers, 0)) != 0) return;
    loseWarmth = true;
}
