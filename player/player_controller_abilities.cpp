// The three skill trees' abilities: the nine HUD buttons, stealth, rage and tracking, and the running
// speeds they set.
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {

// Cooldowns of the nine buttons, in seconds, by tree and button.
constexpr float kDefenseCooldown = 45;
constexpr float kSpikyFurCooldown = 60;
constexpr float kSharpFangsCooldown = 120;
constexpr float kStealthCooldown = 5;
constexpr float kStunCooldown = 90;
constexpr float kAutoDodgeCooldown = 120;
constexpr float kHealOverTimeCooldown = 90;
constexpr float kDamageHealsCooldown = 120;
constexpr float kPackHealCooldown = 180;
// How long the timed ones last.
constexpr float kSpikyFurSeconds = 10;
constexpr float kSharpFangsSeconds = 15;
constexpr float kAutoDodgeSeconds = 10;
constexpr float kDamageHealsSeconds = 5;
constexpr float kHealOverTimeSeconds = 20;
constexpr float kHealTickSeconds = 0.5f;
constexpr int kHealTickAmount = 10;

// Counted from entering stealth, not from leaving it: enter at 0 s, drop out at 2 s, and a new
// entry is still refused until 5 s.
constexpr float kStealthAgainSeconds = 5;
constexpr float kStealthAlpha = 0.3f;
// Fallback shader names, used by SetStealthLook only where shader1 or shader2 is empty.
constexpr const char* kOpaqueShader = "Standard";
constexpr const char* kTransparentShader = "Transparent/Diffuse";

constexpr float kRageSeconds = 15;
// Multiplies the modifiers, so a run speed modifier of 1.2 becomes 1.8 while enraged.
constexpr float kRageFactor = 1.5f;
constexpr int kRageAttackLevel = 2;  // tree 2: rage raises the bite from this level
constexpr int kRageSpeedLevel = 3;   // and the attack speed from this one

constexpr float kTrackingSeconds = 15;
constexpr int kTrackingSprintLevel = 7;  // tree 2: tracking runs faster from this level
constexpr float kTrackingSprintFactor = 1.2f;

}  // namespace

// The shared gate of the nine buttons. It refuses while the button cools, while the animal can't
// act, without a SimManager or without energy; otherwise it starts the cooldown and returns true.
// Callers may therefore use SimManager::instance unchecked straight after a true result. A null
// button skips only the cooldown, and energy is tested here but not spent.
bool PlayerController::UseAbility(SkillButton* cooldown, float seconds) {
    SimManager* sim = SimManager::instance.get();
    if ((cooldown && cooldown->isCooling) || !canAct || !sim || !sim->HasEnergy()) return false;
    if (cooldown) cooldown->Fire(seconds);
    return true;
}

void PlayerController::Ability1_1() {
    if (UseAbility(ability1CooldownSprites[0].get(), kDefenseCooldown))
        SimManager::instance->ReduceEnemyDefenses();
}

// Raises a flag and leaves it to a delayed call to end the effect. The 60 s cooldown outlasts the
// 10 s effect, so keep it the longer of the two if either is tuned; the same holds for sharp fangs
// and auto dodge.
void PlayerController::Ability1_2() {
    if (!UseAbility(ability1CooldownSprites[1].get(), kSpikyFurCooldown)) return;
    spikeyFurActive = true;
    Invoke("EndSpikeyFur", kSpikyFurSeconds);
}

void PlayerController::Ability1_3() {
    if (!UseAbility(ability1CooldownSprites[2].get(), kSharpFangsCooldown)) return;
    sharpFangsActive = true;
    Invoke("EndSharpFangs", kSharpFangsSeconds);
}

// The cooldown starts before ToggleStealthMode decides, so it runs for leaving stealth and for a
// refused entry as well as for a successful one.
void PlayerController::Ability2_1() {
    if (UseAbility(ability2CooldownSprites[0].get(), kStealthCooldown)) ToggleStealthMode();
}

void PlayerController::Ability2_2() {
    if (UseAbility(ability2CooldownSprites[1].get(), kStunCooldown))
        SimManager::instance->StunNearbyEnemies();
}

void PlayerController::Ability2_3() {
    if (!UseAbility(ability2CooldownSprites[2].get(), kAutoDodgeCooldown)) return;
    autoDodgeEnabled = true;
    Invoke("EndAutoDodge", kAutoDodgeSeconds);
}

void PlayerController::Ability3_1() {
    if (UseAbility(ability3CooldownSprites[0].get(), kHealOverTimeCooldown)) StartRoutine(HealOverTime());
}

// A tick now and every half second while time is left: 40 ticks of 10.
pl::Routine PlayerController::HealOverTime() {
    // The time left goes 20, 19.5, ... 0.5, which gives 40 passes and 400 health in all. Both 20
    // and 0.5 are exact in binary floating point, so no rounding adds or drops a tick.
    for (float remaining = kHealOverTimeSeconds; remaining > 0; remaining -= kHealTickSeconds) {
        // Fetched anew on each tick, because the manager may have gone during the wait.
        if (SimManager* sim = SimManager::instance.get()) sim->InstantHealthGain(kHealTickAmount);
        co_await pl::WaitForSeconds{kHealTickSeconds};
    }
}

// The effect is switched on in two places, this flag and the SimManager, and DeactivateAbility3_2
// must switch off both.
void PlayerController::Ability3_2() {
    if (!UseAbility(ability3CooldownSprites[1].get(), kDamageHealsCooldown)) return;
    ability3_2IsActive = true;
    SimManager::instance->ActivateAbility3_2();
    Invoke("DeactivateAbility3_2", kDamageHealsSeconds);
}

void PlayerController::DeactivateAbility3_2() {
    ability3_2IsActive = false;
    // Checked here, unlike in Ability3_2, because this runs seconds after the gate was passed.
    if (SimManager* sim = SimManager::instance.get()) sim->DeactivateAbility3_2();
}

void PlayerController::Ability3_3() {
    if (UseAbility(ability3CooldownSprites[2].get(), kPackHealCooldown)) SimManager::instance->FullHealPack();
}

// --- stealth ---

void PlayerController::SetStealthLook(bool stealthed) {
    if (shader1.empty()) shader1 = kOpaqueShader;
    if (shader2.empty()) shader2 = kTransparentShader;
    pl::Material* body = animal.dogRenderer ? animal.dogRenderer->material() : nullptr;
    // Without a renderer or material only the look is skipped; the caller has already changed
    // isStealthed.
    if (!body) return;
    body->shader = stealthed ? shader2 : shader1;
    // Starts from the current colour so that only the alpha changes and the tint is kept.
    pl::Color c = body->color();
    c.a = stealthed ? kStealthAlpha : 1;
    body->SetColor(c);
}

// Leaving stealth is unconditional, while entering needs no locked-on enemy, no swimming and
// canGoStealth. When entry is refused, the state stays as it was and only the prey is released.
void PlayerController::ToggleStealthMode() {
    if (isStealthed) {
        isStealthed = false;
        SetStealthLook(false);
    } else if (!lockedOnEnemy && canGoStealth && !isSwimming) {
        isStealthed = true;
        SetStealthLook(true);
        if (isRunning) StopRunning();
        // Closed here and reopened by CanStealthAgain; the cancel before the Invoke leaves a
        // single reopening call pending.
        canGoStealth = false;
        CancelInvoke("CanStealthAgain");
        Invoke("CanStealthAgain", kStealthAgainSeconds);
        if (stealthParticles) stealthParticles->SetActive(true);
        if (abilityAudiosource && !stealthSound.empty()) abilityAudiosource->PlayOneShot(stealthSound);
    }
    // Runs on every path: entering, leaving and refused.
    ReleasePrey();
}

// Ends the entry lock and the particles together, 5 s after entry, whether or not the animal is
// still stealthed.
void PlayerController::CanStealthAgain() {
    if (stealthParticles) stealthParticles->SetActive(false);
    canGoStealth = true;
}

void PlayerController::EndStealth() {
    // The test is essential, since toggling an animal that isn't stealthed could put it into
    // stealth.
    if (isStealthed) ToggleStealthMode();
}

// --- rage and tracking ---

// Rage again while enraged only puts its end off: the saved modifiers are the ones from before rage.
void PlayerController::Enrage() {
    Roar();
    CancelInvoke("EndRage");
    Invoke("EndRage", kRageSeconds);
    if (isEnraged) return;
    // All three are saved before any is multiplied, and whatever the level, so EndRage can restore
    // them without knowing which ones rage raised.
    nonRageAtkModifier = attackDamageModifier;
    nonRageAtkSpeedModifier = attackSpeedModifier;
    nonRageRunSpeedModifier = runSpeedModifier;
    isEnraged = true;
    runSpeedModifier *= kRageFactor;
    // At level 1 rage raises only the running speed, at level 2 the bite too, and from level 3 all
    // three.
    if (ability2Level >= kRageAttackLevel) attackDamageModifier *= kRageFactor;
    if (ability2Level >= kRageSpeedLevel) attackSpeedModifier *= kRageFactor;
    // Must follow the modifier changes, here and in EndRage, so that the damage is worked out from
    // the new values.
    CalculateAttackDamage();
}

// Puts the saved values back rather than dividing by the factor, so a change made to these
// modifiers during rage is overwritten. Outside rage it does nothing, which keeps stale saved
// values from being applied.
void PlayerController::EndRage() {
    if (!isEnraged) return;
    attackDamageModifier = nonRageAtkModifier;
    attackSpeedModifier = nonRageAtkSpeedModifier;
    runSpeedModifier = nonRageRunSpeedModifier;
    isEnraged = false;
    CalculateAttackDamage();
}

void PlayerController::BeginTracking() {
    isTracking = true;
    Invoke("DoneTracking", kTrackingSeconds);
    if (ability2Level >= kTrackingSprintLevel) IncreaseRunSpeed(kTrackingSprintFactor);
    if (SimManager* sim = SimManager::instance.get()) sim->ActivateAbility1();
}

void PlayerController::DoneTracking() {
    isTracking = false;
    // SetNormalSpeed sets the speed afresh instead of undoing a factor, so it also suits an animal
    // that reached the level while tracking.
    if (ability2Level >= kTrackingSprintLevel) SetNormalSpeed();
}

// Despite its name, percentage is a multiplier: an age run speed of 10 with 1.2 gives 12. It works
// from the age level's base, or 1 without one, and not from the current dogSpeed, so repeated
// calls don't stack.
void PlayerController::IncreaseRunSpeed(float percentage) {
    const AgeLevel* age = CurrentAgeLevel();
    dogSpeed = (age ? age->runSpeed : 1.0f) * percentage;
    // A running animal keeps its running speed until it stops, which takes the new one.
    if (!isRunning) CalculateRunSpeed();
}

void PlayerController::SetNormalSpeed() {
    dogSpeed = NormalRunSpeed();
    if (!isRunning) CalculateRunSpeed();
}

// Registers the fields and methods under string names, so renaming a member means deciding whether
// its string changes too.
void PlayerController::RegisterAbilities(pl::TypeBuilder<PlayerController>& t) {
    t.Field("ability1Level", &PlayerController::ability1Level);
    t.Field("ability2Level", &PlayerController::ability2Level);
    t.Field("ability3Level", &PlayerController::ability3Level);
    t.Field("ability1CooldownSprites", &PlayerController::ability1CooldownSprites);
    t.Field("ability2CooldownSprites", &PlayerController::ability2CooldownSprites);
    t.Field("ability3CooldownSprites", &PlayerController::ability3CooldownSprites);
    t.Field("isStealthed", &PlayerController::isStealthed);
    t.Field("stealthParticles", &PlayerController::stealthParticles);
    t.Field("stealthSound", &PlayerController::stealthSound);
    t.Field("abilityAudiosource", &PlayerController::abilityAudiosource);
    t.Field("spikeyFurActive", &PlayerController::spikeyFurActive);
    t.Field("sharpFangsActive", &PlayerController::sharpFangsActive);
    t.Field("autoDodgeEnabled", &PlayerController::autoDodgeEnabled);
    t.Field("ability3_2IsActive", &PlayerController::ability3_2IsActive);
    t.Field("isTracking", &PlayerController::isTracking);
    t.Field("isEnraged", &PlayerController::isEnraged);

    t.Method("Ability1_1", &PlayerController::Ability1_1);
    t.Method("Ability1_2", &PlayerController::Ability1_2);
    t.Method("Ability1_3", &PlayerController::Ability1_3);
    t.Method("Ability2_1", &PlayerController::Ability2_1);
    t.Method("Ability2_2", &PlayerController::Ability2_2);
    t.Method("Ability2_3", &PlayerController::Ability2_3);
    t.Method("Ability3_1", &PlayerController::Ability3_1);
    t.Method("Ability3_2", &PlayerController::Ability3_2);
    t.Method("Ability3_3", &PlayerController::Ability3_3);
    t.Method("ToggleStealthMode", &PlayerController::ToggleStealthMode);
    t.Method("CanStealthAgain", &PlayerController::CanStealthAgain);
    t.Method("Enrage", &PlayerController::Enrage);
    t.Method("EndRage", &PlayerController::EndRage);
    t.Method("BeginTracking", &PlayerController::BeginTracking);
    t.Method("DoneTracking", &PlayerController::DoneTracking);
    t.Method("IncreaseRunSpeed", &PlayerController::IncreaseRunSpeed);
    t.Method("SetNormalSpeed", &PlayerController::SetNormalSpeed);
    // These end calls are started by name through Invoke, as are CanStealthAgain, EndRage and
    // DoneTracking, so the spelling here and in the Invoke calls must agree.
    t.Method("EndSpikeyFur", &PlayerController::EndSpikeyFur);
    t.Method("EndSharpFangs", &PlayerController::EndSharpFangs);
    t.Method("EndAutoDodge", &PlayerController::EndAutoDodge);
    t.Method("DeactivateAbility3_2", &PlayerController::DeactivateAbility3_2);
}
