// The survival meters' physics step: health, hunger, thirst, warmth, energy, oxygen, rest and
// collecting, in that order. A block whose flags are all off does nothing.
#include <cmath>

#include "core/sim_manager.h"
#include "core/sim_survival.h"
#include "player/player_controller.h"

namespace {

constexpr float kLowMeter = 0.25f;  // below: the meter pulses and the animal whimpers
constexpr float kShowMeter = 0.5f;  // below: the meter's slider shows; above, while gaining, it hides
// Fills the rest bar in about 167 steps. The bar does not end the rest; the delayed StopHealing
// call does.
constexpr float kRestProgressPerStep = 0.006f;
constexpr float kRestMateGain = 0.003f;  // of a mate's maximum health per step of rest
// Holding fills the meter in about 100 steps; after release it drains ten times more slowly.
constexpr float kCollectPerStep = 0.01f;
constexpr float kCollectDecayPerStep = 0.001f;

void ShowSlider(const pl::Ref<pl::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

// Switching off acts only on a running pulse, so it can be called every step. The reset comes
// before the disabling, so the slider is not left at a scale from mid-pulse.
void SetPulse(const pl::Ref<pl::TweenScale>& pulse, bool on) {
    if (!pulse) return;
    if (on) {
        pulse->PlayForward();
    } else if (pulse->isRunning()) {
        pulse->ResetToBeginning();
        pulse->SetEnabled(false);
    }
}

}  // namespace

void SimSurvival::SurvivalStep() {
    SimManager& s = sim();
    StepHealth();
    // The halved rate from tree 3 level 5 goes to hunger and thirst; warmth below uses the plain
    // loseSpeed.
    const float lose = s.skillLevel3 >= 5 ? loseSpeed / 2 : loseSpeed;
    if (loseHunger)
        StepLosingMeter(hungerAmount, lose, {hungerSlider, hungerSliderTween});
    else if (gainHunger)
        StepGainingMeter(hungerAmount, gainHunger, 3 * gainSpeed, {hungerSlider, hungerSliderTween});
    // For the species without thirst the test fails even with loseThirst set, and control goes on
    // to the gaining branch.
    if (loseThirst && s.curAnimalIndex != kNoThirstSpecies)
        StepLosingMeter(thirstAmount, lose, {thirstSlider, thirstSliderTween});
    else if (gainThirst)
        StepGainingMeter(thirstAmount, gainThirst, 2 * gainSpeed, {thirstSlider, thirstSliderTween});
    if (loseWarmth)
        StepLosingMeter(warmthAmount, 5 * loseSpeed, {warmthSlider, warmthSliderTween});
    else if (gainWarmth)
        StepGainingMeter(warmthAmount, gainWarmth, 2 * gainSpeed, {warmthSlider, warmthSliderTween});
    StepEnergy();
    StepOxygen();
    StepRest();
    StepCollecting();
}

// Health regenerates while gainHealth is set (from 3 s after the last damage), and slowly at all
// times from skill tree 3 level 4.
void SimSurvival::StepHealth() {
    SimManager& s = sim();
    // From level 9 both rates grow by a fifth: with gainSpeed 0.0015 the fast one goes from 0.0005
    // to 0.0006 a step.
    const float skillBoost = s.skillLevel3 >= 9 ? 1.2f : 1.0f;
    if (gainHealth)
        RegenerateHealth(gainSpeed / 3 * skillBoost);
    else if (s.skillLevel3 >= 4)
        RegenerateHealth(gainSpeed / 10 * skillBoost);
    else
        return;
    s.UpdateStatsPanel();
    s.UpdateHealthSliders();
}

void SimSurvival::RegenerateHealth(float rate) {
    SimManager& s = sim();
    // A dead animal waits for its respawn: regenerating would bring it back and let it die twice.
    if (s.curHealth <= 0) return;
    if (healthAmount < 1) {
        healthAmount += rate;
        // Health is recomputed from the ratio, which carries the fractions between steps. With a
        // maximum of 200, a ratio of 0.5005 gives 100.1, rounded up to 101.
        s.curHealth = int(std::ceil(healthAmount * float(s.maxHealth)));
    } else {
        // The last addition can carry the ratio slightly past 1, so the following step sets ratio
        // and health to their exact maximum.
        healthAmount = 1;
        gainHealth = false;
        s.curHealth = s.maxHealth;
    }
}

void SimSurvival::StepLosingMeter(float& meter, float rate, MeterHud hud) {
    SimManager& s = sim();
    if (meter > 0) {
        meter -= rate;
        if (meter < kShowMeter) ShowObjectOf(hud.slider.get(), true);
        // The isRunning test lets the whimper sound once, as the pulse starts, instead of on every
        // step below a quarter.
        if (meter < kLowMeter && hud.pulse && !hud.pulse->isRunning()) {
            SetPulse(hud.pulse, true);
            if (s.curPlayer) s.curPlayer->Whimper();
        }
    } else {
        // An empty meter costs one point of damage on every step until it is refilled or stops
        // losing.
        s.DamagePlayer(1, false);
    }
    ShowSlider(hud.slider, meter);
}

// Mirrors the losing step: the pulse stops above a quarter and the slider hides above a half.
// gainFlag is a reference, so a full meter clears the caller's own flag.
void SimSurvival::StepGainingMeter(float& meter, bool& gainFlag, float rate, MeterHud hud) {
    if (meter < 1) {
        meter += rate;
        if (meter > kLowMeter) SetPulse(hud.pulse, false);
        if (meter > kShowMeter) ShowObjectOf(hud.slider.get(), false);
    } else {
        gainFlag = false;
    }
    ShowSlider(hud.slider, meter);
}

void SimSurvival::StepEnergy() {
    SimManager& s = sim();
    if (loseEnergy) {
        if (energyAmount > 0) {
            const int p = s.curPackIndex;
            const float stat1 =
                SimGameState::IsPackId(p) ? float(s.stat_1_EffectIncreaseAmount[size_t(p)]) : 0;
            // A stat of 10 gives a divisor of 2 and so half the drain, 0.000275 instead of
            // 0.00055; a stat of 0, or no valid pack id, leaves it unchanged.
            float drain = energyLoseSpeed / ((stat1 + 10) / 10);
            if (s.skillLevel2 >= 2) drain /= 2;
            energyAmount -= drain;
        } else {
            // Cleared along with the call below, so the player is told once and not on every step
            // at zero.
            loseEnergy = false;
            PlayerOutOfEnergy();
        }
    } else if (gainEnergy) {
        if (energyAmount < 1) {
            energyAmount += 2 * gainSpeed;
        } else {
            gainEnergy = false;
            if (energyPanel) energyPanel->SetActive(false);
        }
    } else {
        return;
    }
    ShowSlider(energySlider, energyAmount);
}

void SimSurvival::StepOxygen() {
    if (!loseOxygen) return;
    // Oxygen falls at a fifth of the energy rate, 0.00011 a step by default. Once it is gone,
    // damage is dealt only while the health ratio is above 0.
    if (oxygenAmount > 0)
        oxygenAmount -= energyLoseSpeed / 5;
    else if (healthAmount > 0)
        sim().DamagePlayer(1, true);
    ShowSlider(oxygenSlider, oxygenAmount);
}

void SimSurvival::StepRest() {
    if (!isHealing) return;
    SimManager& s = sim();
    healCompletionAmount += kRestProgressPerStep;
    ShowSlider(healingSlider, healCompletionAmount);
    // Comes on top of whatever StepHealth restored earlier in the same step.
    RegenerateHealth(gainSpeed);
    // Mates share the rest from tree 2 level 2. Their gain is cut to whole points: a maximum of
    // 500 gives 1.5, so 1 a step.
    if (s.skillLevel2 > 1) {
        for (size_t k = 0; k < s.mateCurrentHealth.size(); ++k)
            if (s.mateCurrentHealth[k] < s.mateMaxHealth[k])
                s.mateCurrentHealth[k] += int(float(s.mateMaxHealth[k]) * kRestMateGain);
    }
    s.UpdateHealthSliders();
}

void SimSurvival::StepCollecting() {
    if (isCollecting) {
        collectCompletionAmount += kCollectPerStep;
        ShowSlider(collectSlider, collectCompletionAmount);
        if (collectCompletionAmount >= 1) {
            // TODO(dens and building): CollectingComplete.
        }
    } else if (collectCompletionAmount > 0) {
        // Letting go does not reset the progress, so a new press soon after continues from what is
        // left.
        collectCompletionAmount -= kCollectDecayPerStep;
        ShowSlider(collectSlider, collectCompletionAmount);
    }
}
