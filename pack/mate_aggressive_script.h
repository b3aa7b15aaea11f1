#pragma once
// A family member's fight component: it closes in on its target (a wild animal in a pack attack,
// the player in a fight challenge) on a 0.4 s reaction tick, winds up and bites. The member's
// controller switches it on and off; the look-at component keeps it facing the target.
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/smooth_look_at.h"
#include "platform/physics/rigidbody.h"

class MateAggressiveScript : public pl::Component {
public:
    PL_COMPONENT(MateAggressiveScript)

    // Distance classes to the target in units of attackDistance.
    enum class Distance { tooclose = 0, close = 1, medium = 2, far = 3 };
    // What the physics step does.
    enum class Directions { forward = 0, backward = 1, left = 2, right = 3, still = 4 };
    // The fight pose.
    enum class FightState { punching = 0, blocking = 1, moving = 2, still = 3, beaten = 4 };

    pl::Ref<pl::Transform> targetTransform;
    float attackDistance = 3;
    Distance playerDistance = Distance::far;
    Directions enemyMovementState = Directions::still;
    FightState curFightState = FightState::still;
    bool canDoAction = true;
    bool firstApproach = true;  // the next close contact attacks at once
    bool dead = false;
    int initAttack = 2;
    int attackDamage = 2;
    float attackDamageModifier = 1;
    float attackSpeedModifier = 1;
    float critChanceModifier = 1;
    float initMovementSpeed = 10;  // units per second
    float movementSpeed = 10;
    int myLevel = 1;
    // The component's own health, reset when it starts or is switched on; the member's health in
    // play is the game manager's.
    int maxHealth = 100;
    int curHealth = 100;
    int initHealth = 100;
    int curAttackDirection = 0;  // handed to the dodge prompt

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<pl::SmoothLookAt> myLookAt;

    // The band of a target d units away with attackDistance r.
    static Distance Classify(float d, float r);
    // The bite's damage: the base, times the modifier, times a fifth more per level above 1, rounded up.
    static int DamageFor(float modifier, int baseAttack, int level);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void SetTarget(pl::Transform* newTarget);
    // The reaction tick, every 0.4 s.
    void UpdateReactions();
    void Attack();
    void AttackHitCheck();
    void PlayIdle();
    void UpdateStatsForLevel(int level);
    void UpdateStatBoosters(int stat1Level, int stat2Level, int stat3Level, int stat4Level);
    void AllowAction() { canDoAction = true; }
    void PauseAction() { canDoAction = false; }
    void LoseTarget();
    int GetAttackPower() const { return attackDamage; }
    int GetCurHealth() const { return curHealth; }
    void SetCurHealth(int newHealth) { curHealth = newHealth; }
    float GetCurHealthPercentage() const { return maxHealth != 0 ? float(curHealth) / float(maxHealth) : 0; }
    // The chance of a bite being critical.
    float CritChance() const;

    static void Register(pl::TypeBuilder<MateAggressiveScript>& t);

private:
    void CalculateDamage();
    // Steps in toward the target, allowed to act again after `delay` (scaled by attack speed).
    void StepIn(float delay);
    void Move(Directions d, FightState s);
};
