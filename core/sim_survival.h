#pragma once
// Survival meters: hunger, thirst, warmth, energy and oxygen (0 empty .. 1 full) and the health
// ratio, driven each physics step by the lose and gain flags at the rates below. Delayed calls by
// name switch the meters from gaining back to losing. Also the food and drink rewards, running and
// energy, resting to heal, collecting progress, the HUD flash and cooldown helpers and two small
// text formatters.
#include <array>
#include <string>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/follow_target.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"
#include "player/skill_button.h"

class SimSurvival : public SimFacet<SimSurvival> {
public:
    // The species that never grows thirsty.
    static constexpr int kNoThirstSpecies = 9;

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
    // The pulse of a meter running low (below a quarter).
    pl::Ref<pl::TweenScale> hungerSliderTween;
    pl::Ref<pl::TweenScale> thirstSliderTween;
    pl::Ref<pl::TweenScale> warmthSliderTween;
    pl::Ref<pl::GameObject> energyPanel;  // shown while energy is used or refilling
    pl::Ref<pl::GameObject> healingPanel;
    pl::Ref<pl::Slider> healingSlider;
    pl::Ref<pl::ParticleSystem> healParticles;
    pl::Ref<pl::Slider> collectSlider;
    pl::Ref<pl::Sprite> runCooldownSprite;  // the run indicator
    pl::Ref<SkillButton> attackCooldownSprite;
    pl::Ref<SkillButton> attack2CooldownSprite;
    pl::Ref<SkillButton> attack3CooldownSprite;
    pl::Ref<SkillButton> peeCooldownSprite;
    pl::Ref<pl::GameObject> drinkButton;
    pl::Ref<pl::TweenAlpha> flashSpriteTween;   // the white full-screen flash
    pl::Ref<pl::TweenAlpha> damageSpriteTween;  // the red hurt overlay
    pl::Ref<pl::ParticleSystem> enemyDeathParticleSystem;
    pl::Ref<pl::ParticleSystem> fishEastExplosion;  // the water splash
    std::string outOfEnergySound;
    // The bond action panel over a wild animal (bonding opens it).
    bool isBonding = false;
    pl::Ref<pl::FollowTarget> bondPanelFollowScript;

    // --- the physics step (sim_survival_step.cpp) ---
    void SurvivalStep();

    // --- flags, running and rest (sim_survival_flags.cpp) ---
    void StartLosingHunger() { loseHunger = true; }
    void StartLosingThirst() { loseThirst = true; }
    void GainHunger();
    void GainThirst();
    void StopGainingHunger();
    void StopGainingThirst();
    // The scene start's meters: the hunger and thirst sliders at 0.5 and the energy slider full,
    // hunger and thirst falling loseDelay seconds from now.
    void BeginMeterLoss();
    // The respawn's meters: warmth and energy full, hunger and thirst at 0.5 and falling again
    // loseDelay seconds from now. Oxygen and the other flags stay as they are.
    void RefillMetersAfterRespawn();
    void GainHealth() { gainHealth = true; }
    // Diving and surfacing (the oxygen meter's own step runs while losing).
    void SetLosingOxygen(bool on) { loseOxygen = on; }
    void RefillOxygen() { oxygenAmount = 1; }
    // Warmth: a snow storm in the snow zone starts the loss unless the slot has boss power 0; only a
    // camp fire (or the meters' reset after death) ends it.
    void BeginLosingWarmth();
    void BeginGainingWarmth() {
        loseWarmth = false;
        gainWarmth = true;
    }
    void StopGainingWarmth() { gainWarmth = false; }
    void StopLosingWarmth() { loseWarmth = false; }
    void StartGainingEnergy() { gainEnergy = true; }
    void LoseEnergy();
    void StopLosingEnergy();
    void Run(float coolTime);
    void StopRunning();
    // Every energy-using action asks first; an empty meter plays the out-of-energy sound.
    bool HasEnergy();
    void PlayerOutOfEnergy();
    void StartHealing();
    void StopHealing();
    // The hold-to-collect button pressed and released; the meter empty and not held.
    void StartCollecting() { isCollecting = true; }
    void StopCollecting() { isCollecting = false; }
    void ClearCollectMeter();
    // No upper limit: food and life steal may lift health above its maximum.
    void InstantHealthGain(int gainAmount);
    void DrinkWater(float coolTime);

    // --- food rewards (sim_survival_food.cpp) ---
    void EatTreat();
    void EatSnackAnimal(const std::string& enemyName);
    void EatFish(pl::Vector3 fishPos);
    void EatEnemy(pl::GameObject* enemyObject, bool removeEnemy);
    void EatGrass();
    void EatCrop();
    void ScareCritter();
    // The species key "AnimalsKilled" one higher.
    void CountAnimalKilled();

    // --- HUD helpers (sim_survival_hud.cpp) ---
    void Attack(float coolTime) { FireButton(attackCooldownSprite, coolTime); }
    void Attack2(float coolTime) { FireButton(attack2CooldownSprite, coolTime); }
    void Attack3(float coolTime) { FireButton(attack3CooldownSprite, coolTime); }
    void Pee(float coolTime) { FireButton(peeCooldownSprite, coolTime); }
    // Kept for the buttons and events that call them by name; they have no effect.
    void StartAttack3() {}
    void StopAttack3() {}
    void LoseWater() {}
    void StopLosingWater() {}
    void CancelFadePlayerAudio(pl::AudioSource*) {}
    void ShowDrinkButton(bool doShow);
    void FlashScreen();
    void UnflashScreen();
    void PlayDeathParticleEffect(pl::Vector3 point);
    void PlayWaterExplosion(pl::Vector3 point);
    void HideBondPanel();
    // Digits in groups of three ("1,234,567"); a minus sign stays in front ("-1,234").
    static std::string GetCommaString(int n);
    // "mm:ss:hh" (minutes, seconds, hundredths), each at least two digits.
    static std::string GetTimeString(float t);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // One meter's HUD: its slider and the pulse while it runs low.
    struct MeterHud {
        pl::Ref<pl::Slider>& slider;
        pl::Ref<pl::TweenScale>& pulse;
    };
    void StepHealth();
    void StepLosingMeter(float& meter, float rate, MeterHud hud);
    void StepGainingMeter(float& meter, bool& gainFlag, float rate, MeterHud hud);
    void StepEnergy();
    void StepOxygen();
    void StepRest();
    void StepCollecting();
    // Raises the health ratio by `rate` and the integer health to match, rounded up; a full meter
    // ends the regeneration.
    void RegenerateHealth(float rate);
    void EatFood(float hungerGainSeconds, int experience);
    void FireButton(const pl::Ref<SkillButton>& button, float coolTime);
    // Shows or hides the object a HUD component sits on (nothing for none).
    static void ShowObjectOf(pl::Component* c, bool on);
};
