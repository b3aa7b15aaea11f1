// A member's fight: on a 0.4 s tick it closes in, winds up and bites, the bite landing after a
// delay its attack speed shortens. Level and stats set its damage, speed and critical chance.
#include "pack/mate_aggressive_script.h"

#include <cmath>

#include "core/sim_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr float kTickSeconds = 0.4f;
// With attackDistance 3, close reaches out to 4 and medium to 13; beyond that is far.
constexpr float kFarBand = 10, kMediumBand = 1;  // added to attackDistance
constexpr float kAttackChance = 0.8f;
constexpr float kHitCheckDelay = 0.5f;   // seconds after the wind-up, over attack speed
constexpr float kNextAttackDelay = 2;    // seconds until the next attack, over attack speed
constexpr float kCloseStepDelay = 0.5f;  // after a step in from close
constexpr float kMediumStepDelay = 2;    // after a step in from medium
constexpr float kBaseCritChance = 0.05f;
constexpr int kCritMultiplier = 3;
constexpr float kLevelsPerDamageStep = 5;
constexpr float kLevelsPerSpeedUnit = 100;
constexpr float kStatShare = 10;  // a stat level of 10 doubles its modifier
}  // namespace

// The tests run from the widest band inward, so the first match decides. A distance exactly on a
// bound belongs to the nearer band: with r = 3, d = 4 is close and d = 3 is tooclose.
MateAggressiveScript::Distance MateAggressiveScript::Classify(float d, float r) {
    if (d > r + kFarBand) return Distance::far;
    if (d > r + kMediumBand) return Distance::medium;
    if (d > r) return Distance::close;
    return Distance::tooclose;
}

int MateAggressiveScript::DamageFor(float modifier, int baseAttack, int level) {
    // The level divides as a real number: each level adds a fifth of a step.
    const float steps = float(double(level) - 1) / kLevelsPerDamageStep + 1;
    // Base 2 with modifier 1 at level 2 gives 1.2 steps and 2.4 damage, rounded up to 3; at level
    // 6 it gives 2 steps and exactly 4.
    return pl::SaturatingToInt(std::ceil(double(modifier * float(baseAttack) * steps)));
}

// Resets health and readiness but starts no reaction tick. Only SetTarget schedules that, and
// OnDisable cancels it, so a member switched on again needs a new SetTarget call before it reacts.
void MateAggressiveScript::OnEnable() {
    myTransform = &transform();
    curHealth = maxHealth;
    dead = false;
    firstApproach = true;
    if (myAnimator) {
        myAnimator->SetBool("isSitting", false);
        myAnimator->SetBool("isLying", false);
        myAnimator->SetBool("isFighting", true);
    }
    canDoAction = true;
}

void MateAggressiveScript::OnDisable() {
    if (myAnimator) myAnimator->SetBool("isFighting", false);
    CancelInvoke("UpdateReactions");
}

void MateAggressiveScript::SetTarget(pl::Transform* newTarget) {
    // A bite already wound up would otherwise land on the new target, since AttackHitCheck reads
    // targetTransform only when it fires.
    CancelInvoke("AttackHitCheck");
    curFightState = FightState::moving;
    targetTransform = newTarget;
    firstApproach = true;
    canDoAction = true;
    if (myLookAt) {
        myLookAt->target = newTarget;
        myLookAt->SetEnabled(true);
    }
    // Cancelling before scheduling keeps a single tick running however often the target changes.
    // The first reaction comes 0.4 s later, not at once.
    CancelInvoke("UpdateReactions");
    InvokeRepeating("UpdateReactions", kTickSeconds, kTickSeconds);
}

void MateAggressiveScript::Move(Directions d, FightState s) {
    enemyMovementState = d;
    curFightState = s;
}

// Blocks further actions until AllowAction fires; an attackSpeedModifier of 2 turns a 0.5 s delay
// into 0.25 s. The movement itself lasts until a later tick or attack changes enemyMovementState.
void MateAggressiveScript::StepIn(float delay) {
    canDoAction = false;
    Move(Directions::forward, FightState::moving);
    Invoke("AllowAction", delay / attackSpeedModifier);
}

void MateAggressiveScript::UpdateReactions() {
    if (dead || !targetTransform) return;
    playerDistance =
        Classify(pl::Vector3::Distance(targetTransform->position(), transform().position()), attackDistance);
    pl::Random& random = world().random();
    switch (playerDistance) {
        case Distance::tooclose:
            if (canDoAction) Attack();
            break;
        case Distance::close:
            // The first contact bites without a roll and without asking canDoAction. Clearing the
            // flag hands later ticks in this band to the random choice below.
            if (firstApproach) {
                firstApproach = false;
                Attack();
                break;
            }
            enemyMovementState = Directions::still;
            // One roll picks the branch on every tick: 80% bite, 20% step in. While canDoAction is
            // false the roll is still drawn but nothing follows from it.
            if (random.value() < kAttackChance) {
                if (canDoAction) Attack();
            } else if (canDoAction) {
                StepIn(kCloseStepDelay);
            }
            break;
        case Distance::medium:
            // Until the first close contact the member runs straight through this band instead of
            // pausing in it.
            if (firstApproach) {
                Move(Directions::forward, FightState::moving);
                break;
            }
            // PlayIdle has to come before Move, because it sets the standing pose only while
            // curFightState is not yet still.
            PlayIdle();
            Move(Directions::still, FightState::still);
            // StepIn replaces the standstill set just above. If the target is still in this band
            // at the next tick, the member halts again, so a step covers about 0.4 s, or 4 units
            // at speed 10.
            if (random.value() < kAttackChance && canDoAction) StepIn(kMediumStepDelay);
            break;
        case Distance::far:
            Move(Directions::forward, FightState::moving);
            break;
    }
}

void MateAggressiveScript::PlayIdle() {
    if (curFightState != FightState::still && !dead && myAnimator) myAnimator->SetBool("isStanding", true);
}

// Leaves the canDoAction check to its callers. It schedules two calls: the bite after 0.5 s and
// the next permission to act after 2 s, both divided by attackSpeedModifier, so a modifier of 2
// gives 0.25 s and 1 s.
void MateAggressiveScript::Attack() {
    curFightState = FightState::punching;
    if (myAnimator) myAnimator->SetTrigger("attack");
    // The manager hears of an attack on the player at the wind-up, before AttackHitCheck reads
    // didPlayerDodge.
    if (targetTransform && targetTransform->gameObject().tag() == "Player")
        if (SimManager* sim = SimManager::instance.get())
            sim->EnemyAttacked(attackDamage, curAttackDirection);
    Invoke("AttackHitCheck", kHitCheckDelay / attackSpeedModifier);
    Invoke("AllowAction", kNextAttackDelay / attackSpeedModifier);
    canDoAction = false;
    enemyMovementState = Directions::still;
}

float MateAggressiveScript::CritChance() const {
    // A modifier of 1 gives 5%, and a stat level of 10 doubles that to 10%.
    return critChanceModifier * kBaseCritChance;
}

void MateAggressiveScript::AttackHitCheck() {
    if (!targetTransform) return;
    pl::GameObject& target = targetTransform->gameObject();
    SimManager* sim = SimManager::instance.get();
    if (target.tag() == "Enemy") {
        auto* animal = target.GetComponent<EnemyAggressiveScript>();
        // The animal may have died between the wind-up and this moment.
        if (!animal || animal->dead) return;
        const bool crit = world().random().value() < CritChance();
        // Tripling as a double avoids integer overflow; an attackDamage of 4 becomes 12 on a
        // critical bite.
        const int damage = crit ? pl::SaturatingToInt(double(attackDamage) * kCritMultiplier) : attackDamage;
        // Bitten stands first in the condition so that the bite happens even without a manager;
        // only the target display depends on one.
        if (animal->Bitten(damage, crit, false, false, false, false, false, false, false, false, nullptr) &&
            sim)
            sim->UpdateTargetEnemy(&target, animal->enemyName, animal->GetCurHealthPercentage(),
                                   animal->isBoss);
    } else if (target.tag() == "Player" && sim && !sim->didPlayerDodge) {
        // A member fights the player only in a fight challenge: the hit scores, it never hurts.
        sim->MateChallengeHitSuccessful();
    }
}

// Only passes the request on to the manager; targetTransform and the reaction tick stay as they
// are here.
void MateAggressiveScript::LoseTarget() {
    if (SimManager* sim = SimManager::instance.get()) sim->LoseTarget();
}

// Applies the movement last chosen by the tick or an attack. Steps follow the object's own forward
// direction, so closing in relies on it facing the target.
void MateAggressiveScript::FixedUpdate() {
    if (dead) return;
    const float step = world().time().fixedDeltaTime;
    switch (enemyMovementState) {
        case Directions::still:
            // Clears the whole velocity, its vertical part included, on every step spent still; a
            // kinematic body is left alone.
            if (myRigidbody && !myRigidbody->isKinematic) myRigidbody->SetVelocity({});
            break;
        case Directions::forward:
            transform().SetPosition(transform().position() + transform().forward() * (movementSpeed * step));
            break;
        case Directions::backward:
            transform().SetPosition(transform().position() -
                                    transform().forward() * (movementSpeed * step * 0.5f));
            break;
        case Directions::left:
        case Directions::right:
            break;
    }
}

void MateAggressiveScript::CalculateDamage() {
    // attackDamage is a stored result, so this must run again whenever the modifier, initAttack or
    // myLevel changes.
    attackDamage = DamageFor(attackDamageModifier, initAttack, myLevel);
}

void MateAggressiveScript::UpdateStatsForLevel(int level) {
    myLevel = level;
    CalculateDamage();
    // Starts from initMovementSpeed each time, so repeated calls do not add up: from 10, level 101
    // gives 11.
    movementSpeed = initMovementSpeed + float(double(level) - 1) / kLevelsPerSpeedUnit;
    dead = false;
}

void MateAggressiveScript::UpdateStatBoosters(int /*stat1Level*/, int stat2Level, int stat3Level,
                                              int stat4Level) {
    // Stat 1 is health, which the game manager keeps.
    attackDamageModifier = float(stat2Level) / kStatShare + 1;
    // Levels from 0 up keep this at 1 or more, which matters because the attack delays are divided
    // by it. Level 5 gives 1.5, cutting the 2 s pause to about 1.33 s.
    attackSpeedModifier = float(stat3Level) / kStatShare + 1;
    critChanceModifier = float(stat4Level) / kStatShare + 1;
    CalculateDamage();
}

void MateAggressiveScript::Register(pl::TypeBuilder<MateAggressiveScript>& t) {
    t.Field("targetTransform", &MateAggressiveScript::targetTransform);
    t.Field("attackDistance", &MateAggressiveScript::attackDistance);
    t.Field("playerDistance", &MateAggressiveScript::playerDistance);
    t.Field("enemyMovementState", &MateAggressiveScript::enemyMovementState);
    t.Field("curFightState", &MateAggressiveScript::curFightState);
    t.Field("canDoAction", &MateAggressiveScript::canDoAction);
    t.Field("firstApproach", &MateAggressiveScript::firstApproach);
    t.Field("dead", &MateAggressiveScript::dead);
    t.Field("initAttack", &MateAggressiveScript::initAttack);
    t.Field("attackDamage", &MateAggressiveScript::attackDamage);
    t.Field("attackDamageModifier", &MateAggressiveScript::attackDamageModifier);
    t.Field("attackSpeedModifier", &MateAggressiveScript::attackSpeedModifier);
    t.Field("critChanceModifier", &MateAggressiveScript::critChanceModifier);
    t.Field("initMovementSpeed", &MateAggressiveScript::initMovementSpeed);
    t.Field("movementSpeed", &MateAggressiveScript::movementSpeed);
    t.Field("myLevel", &MateAggressiveScript::myLevel);
    t.Field("maxHealth", &MateAggressiveScript::maxHealth);
    t.Field("curHealth", &MateAggressiveScript::curHealth);
    t.Field("initHealth", &MateAggressiveScript::initHealth);
    t.Field("curAttackDirection", &MateAggressiveScript::curAttackDirection);
    t.Field("myTransform", &MateAggressiveScript::myTransform);
    t.Field("myRigidbody", &MateAggressiveScript::myRigidbody);
    t.Field("myAnimator", &MateAggressiveScript::myAnimator);
    t.Field("myLookAt", &MateAggressiveScript::myLookAt);
    // UpdateReactions, AttackHitCheck and AllowAction are also scheduled by these same strings, so
    // a rename has to cover the Invoke and CancelInvoke calls too.
    t.Method("UpdateReactions", &MateAggressiveScript::UpdateReactions);
    t.Method("Attack", &MateAggressiveScript::Attack);
    t.Method("AttackHitCheck", &MateAggressiveScript::AttackHitCheck);
    t.Method("PlayIdle", &MateAggressiveScript::PlayIdle);
    t.Method("AllowAction", &MateAggressiveScript::AllowAction);
    t.Method("PauseAction", &MateAggressiveScript::PauseAction);
    t.Method("LoseTarget", &MateAggressiveScript::LoseTarget);
    t.Method("UpdateStatsForLevel", &MateAggressiveScript::UpdateStatsForLevel);
    t.Method("UpdateStatBoosters", &MateAggressiveScript::UpdateStatBoosters);
}
