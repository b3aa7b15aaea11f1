// The damage entry of every wild animal, its poison and its death.
#include <algorithm>
#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
// An evasive animal this close to death, hit while calm, ignores one hit in five.
constexpr float kNearlyDeadShare = 0.05f;
constexpr float kIgnoreHitChance = 0.2f;
constexpr int kDoubleDamageSkillLevel = 8;
// Compared with the health share taken before the hit lands. An animal with 25 of 100 health hit
// for 10 takes a plain 10; the next hit finds it at 15 and is doubled.
constexpr float kDoubleDamageHealthShare = 0.2f;
constexpr float kReducedDefenseFactor = 1.2f;
constexpr float kHitReactionChance = 0.3f;
constexpr float kFleeingHitHealthShare = 0.1f;
constexpr float kNumberSeconds = 0.5f;
constexpr float kPoisonTickSeconds = 0.4f;
constexpr float kPoisonSeconds = 4;
constexpr float kLoseTargetSeconds = 0.2f;  // the kill report first
constexpr int kBleedMin = 1;
constexpr int kBleedMax = 200;
constexpr float kCarcassSeconds = 45;
constexpr float kDeathEffectRise = 0.025f;

// The fall-through return also covers a value outside the three listed ones, so the kill report
// gets a usable string in every case.
const char* EnemyTypeName(EnemyBehaviorController::EnemyType type) {
    switch (type) {
        case EnemyBehaviorController::EnemyType::fish:
            return "fish";
        case EnemyBehaviorController::EnemyType::critter:
            return "critter";
        case EnemyBehaviorController::EnemyType::forestAnimal:
            break;
    }
    return "forestAnimal";
}
}  // namespace

// Reads the slot's entry from the store at each call, so a change there counts from the next
// poisoning or bite-back on. Without a SimManager the answer is false.
bool EnemyAggressiveScript::HasBossPower0() const {
    const SimManager* sim = SimManager::instance.get();
    return sim && sim->store().GetInt(sim->SlotKey(stems::kBossPowers, 0)) == 1;
}

// Returns false just for an animal that was already dead, and true even when this hit kills it or
// does no damage. AttackHitCheck relies on that: a hunter whose bite gets false back gives up on
// the carcass. isNPC keeps the panel, the damage number and the kill credit away from the player.
bool EnemyAggressiveScript::Bitten(int dmgTaken, bool isCrit, bool isInstaKill, bool /*getSlowed*/,
                                   bool getPoisoned, bool launchIntoAir, bool /*getFrozen*/,
                                   bool /*getStaticCharge*/, bool /*getParalyze*/, bool isNPC,
                                   pl::GameObject* attackerObj) {
    if (dead) {
        if (launchIntoAir) LaunchIntoTheAir();
        return false;
    }
    // A hit calls off the give-up countdown that the far band may have started.
    CancelInvoke("ReturnToIdle");
    if (!myFollowElements && !isNPC) GetHealthPanel();
    // Taken once, before any damage, and used for both the skipped hit and the doubling below. The
    // flinch test further down reads the share again, after the loss.
    const float healthShare = GetCurHealthPercentage();
    pl::Random& random = world().random();
    // A disabled component means the animal is calm. It is asked to turn aggressive first, and the
    // enabled flag is then read again, so the waking hit also does its damage if the fight has
    // started by then.
    if (!enabled() && !isBoss && myBehaviorController) {
        const bool skip =
            isEvasiveAnimal && healthShare < kNearlyDeadShare && random.value() < kIgnoreHitChance;
        if (!skip) myBehaviorController->ActivateAgressiveBehavior(!isNPC, attackerObj);
    }
    if (!enabled()) return true;  // a calm boss-like animal, or the skipped hit: no damage

    int damage = dmgTaken;
    // The multipliers below still apply on top, so the number shown can exceed the health that was
    // left. With 10 of 100 health, skill level 8 and lowered defence, it goes 10, 20, 24.
    if ((isInstaKill || oneHitWonder) && !isBoss) {
        damage = curHealth;
        isCrit = true;
    }
    SimManager* sim = SimManager::instance.get();
    if (sim && sim->skillLevel1 >= kDoubleDamageSkillLevel && healthShare < kDoubleDamageHealthShare)
        damage = pl::SaturatingAdd(damage, damage);
    if (defenseIsReduced) damage = pl::SaturatingToInt(float(damage) * kReducedDefenseFactor);
    LoseHealth(damage);

    if (curHealth < 1) {
        Killed(!isNPC);
    } else {
        const bool reacts = random.value() < kHitReactionChance;
        if (reacts && (GetCurHealthPercentage() >= kFleeingHitHealthShare || !isEvasiveAnimal) && !isBoss &&
            myAnimator)
            myAnimator->SetTrigger("hit");
        // Runs for survivors, with the damage after all multipliers, so doubling and lowered
        // defence strengthen the poison too.
        if (getPoisoned) PoisonEnemy(damage);
    }
    // Killed leaves the panel bound, so the number of the fatal hit still appears.
    if (myFollowElements && !isNPC) ShowDamage(damage, isCrit ? pl::Color::yellow() : pl::Color::white());
    if (sim && sim->isBloodOn && !pounceTargets.empty()) {
        const pl::Ref<pl::Transform>& spot =
            pounceTargets[size_t(random.Range(0, int(pounceTargets.size())))];
        if (spot) sim->PlayBloodParticleEffect(spot->position());
    }
    // Comes after Killed, so a fatal throw finds the ragdoll bodies already loose.
    if (launchIntoAir) LaunchIntoTheAir();
    return true;
}

void EnemyAggressiveScript::ShowDamage(int amount, const pl::Color& color) {
    if (!myFollowElements) return;
    if (myFollowElements->damageLabel)
        myFollowElements->damageLabel->Add(std::to_string(amount), color, kNumberSeconds);
    if (myFollowElements->healthSlider) myFollowElements->healthSlider->SetValue(GetCurHealthPercentage());
}

// Each tick costs 1% of the hit, or 2% with the boss power, cut to a whole number from 1 to 200. A
// hit of 350 gives 3 per tick, or 7 with the power. A new poisoning replaces the tick damage of
// one still running.
void EnemyAggressiveScript::PoisonEnemy(int damage) {
    isPoisoned = true;
    const float k = HasBossPower0() ? 2.0f : 1.0f;
    // Clamped as a float, so a huge hit cannot overflow the conversion.
    bleedDamage = int(std::clamp(float(damage) * k / 100, float(kBleedMin), float(kBleedMax)));
    InvokeRepeating("DamagedByPoison", kPoisonTickSeconds, kPoisonTickSeconds);
    // The first pending end ends every tick series, a later poisoning's too.
    poisonEnds_.push_back(world().time().timeAsDouble() + kPoisonSeconds);
    Invoke("EndPoison", kPoisonSeconds);
}

void EnemyAggressiveScript::DamagedByPoison() {
    if (dead || !isPoisoned) return;
    // The tick that falls due with the end belongs to the end: 4 s of poison is nine ticks, whatever
    // the rounding of the tick times.
    if (!poisonEnds_.empty() && world().time().timeAsDouble() >= poisonEnds_.front() - kPoisonTickSeconds / 2)
        return;
    LoseHealth(bleedDamage);
    if (!myFollowElements) GetHealthPanel();
    ShowDamage(bleedDamage, pl::Color::white());
    // A poison kill always counts for the player's side.
    if (curHealth <= 0) Killed(true);
}

void EnemyAggressiveScript::EndPoison() {
    CancelInvoke("DamagedByPoison");
    isPoisoned = false;
    if (!poisonEnds_.empty()) poisonEnds_.pop_front();
}

// The subtraction is done in double, so two extreme ints cannot overflow before the result is
// clamped. Health is not stopped at zero, which is why the kill tests ask for below 1 or at most
// 0.
void EnemyAggressiveScript::LoseHealth(int amount) {
    curHealth = pl::SaturatingToInt(double(curHealth) - double(amount));
}

// The dead check makes a kill count once, even if a bite and a poison tick both reach it.
void EnemyAggressiveScript::Killed(bool killedByPlayer) {
    if (dead) return;
    CancelInvoke("AttackHitCheck");
    // Wipes every pending call, including recoveries and the reaction cycle. The carcass timer and
    // LoseTarget must therefore be scheduled after this line.
    CancelInvoke();
    // The list mirrors the pending EndPoison calls, which were just cancelled.
    poisonEnds_.clear();
    dead = true;
    if (myAudio) myAudio->Stop();
    enemyMovementState = Directions::still;
    if (myRigidbody) {
        if (!myRigidbody->isKinematic) {
            myRigidbody->SetVelocity(pl::Vector3::zero());
            myRigidbody->SetAngularVelocity(pl::Vector3::zero());
        }
        myRigidbody->useGravity = true;
    }
    SetRagdoll(true);
    HideIceShell();
    Invoke("Dissappear", kCarcassSeconds);
    if (myAnimator) {
        myAnimator->SetTrigger("die");
        myAnimator->SetBool("isDead", true);
    }
    SetLookAt(nullptr, false);
    if (myFollowElements) {
        if (myFollowElements->healthPanel) myFollowElements->healthPanel->SetActive(false);
        if (myFollowElements->eatenPanel) myFollowElements->eatenPanel->SetActive(true);
    }
    canDoAction = false;
    stunned = false;
    SimManager* sim = SimManager::instance.get();
    if (killedByPlayer && sim) {
        const EnemyBehaviorController* c = myBehaviorController.get();
        sim->KilledEnemy(myExperience, &gameObject(), enemyName, c ? c->enemyIndex : 0,
                         EnemyTypeName(c ? c->myEnemyType : EnemyBehaviorController::EnemyType::forestAnimal),
                         c ? c->collectableMaterialIndex : 0);
        Invoke("LoseTarget", kLoseTargetSeconds);
    }
    if (sim && sim->isBloodOn)
        sim->PlayDeathParticleEffect(transform().position() + pl::Vector3{0, kDeathEffectRise, 0});
}

void EnemyAggressiveScript::LoseTarget() {
    if (SimManager* sim = SimManager::instance.get()) sim->LoseTarget();
}

// A kill that leaves no carcass. The health is saved before it is zeroed, so the number can show
// it; the panel is let go after that, and ReturnToPool comes after Killed because it refuses an
// animal that is not dead.
void EnemyAggressiveScript::Vaporize() {
    if (dead || isBoss) return;
    CancelInvoke("ReturnToIdle");
    GetHealthPanel();
    const int health = curHealth;
    curHealth = 0;
    Killed(true);
    if (myFollowElements) {
        if (myFollowElements->damageLabel)
            myFollowElements->damageLabel->Add(std::to_string(health), pl::Color::yellow(), kNumberSeconds);
        if (myFollowElements->healthSlider) myFollowElements->healthSlider->SetValue(0);
    }
    LoseTarget();
    LoseHealthPanel();
    ReturnToPool();
}

// Invoke and InvokeRepeating find DamagedByPoison, EndPoison and LoseTarget by these strings, so a
// rename has to change both places.
void EnemyAggressiveScript::RegisterDamage(pl::TypeBuilder<EnemyAggressiveScript>& t) {
    t.Method("DamagedByPoison", &EnemyAggressiveScript::DamagedByPoison);
    t.Method("EndPoison", &EnemyAggressiveScript::EndPoison);
    t.Method("Vaporize", &EnemyAggressiveScript::Vaporize);
    t.Method("LoseTarget", &EnemyAggressiveScript::LoseTarget);
}
