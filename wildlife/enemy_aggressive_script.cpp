/*
 * Exposes the animal's combat state by name and gives other code access to its ragdoll joints.
 * Register lists the data fields itself, then passes the same builder to four helpers, one each
 * for the fight, damage, carcass and status features. The classes that the header only
 * forward-declares are included in full here.
 */
#include "wildlife/enemy_aggressive_script.h"

#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/enemy_behavior_controller.h"

// Despite its name it returns joints, looked up afresh on each call. The list is a new one, so a
// caller may change it without touching ragdollRigidbodies.
std::vector<pl::Ref<pl::Joint>> EnemyAggressiveScript::GetRagdollRigidbodies() const {
    std::vector<pl::Ref<pl::Joint>> joints;
    joints.reserve(ragdollRigidbodies.size());
    // An empty body still adds an empty entry, which keeps both lists in step: entry i belongs to
    // body i. With three bodies and the middle one unset, the result is joint, none, joint;
    // skipping it would move the third joint to index 1.
    for (const pl::Ref<pl::Rigidbody>& body : ragdollRigidbodies)
        joints.emplace_back(body ? body->GetComponent<pl::Joint>() : nullptr);
    return joints;
}

// Every public non-static field is listed, in the header's order, which makes a forgotten one easy
// to spot. The private poisonEnds_ is left out here.
void EnemyAggressiveScript::Register(pl::TypeBuilder<EnemyAggressiveScript>& t) {
    t.Field("enemyName", &EnemyAggressiveScript::enemyName);
    t.Field("maxHealth", &EnemyAggressiveScript::maxHealth);
    t.Field("curHealth", &EnemyAggressiveScript::curHealth);
    t.Field("attackDamage", &EnemyAggressiveScript::attackDamage);
    t.Field("curAttackDamage", &EnemyAggressiveScript::curAttackDamage);
    t.Field("myExperience", &EnemyAggressiveScript::myExperience);
    t.Field("myLevel", &EnemyAggressiveScript::myLevel);
    t.Field("attackDistance", &EnemyAggressiveScript::attackDistance);
    t.Field("movementSpeed", &EnemyAggressiveScript::movementSpeed);
    t.Field("maxEatLevel", &EnemyAggressiveScript::maxEatLevel);
    t.Field("eatenLevel", &EnemyAggressiveScript::eatenLevel);
    // The recorded base values are registered beside the live stats, so both sets are reachable by
    // name.
    t.Field("initHealth", &EnemyAggressiveScript::initHealth);
    t.Field("initAttack", &EnemyAggressiveScript::initAttack);
    t.Field("initExperience", &EnemyAggressiveScript::initExperience);
    t.Field("isBoss", &EnemyAggressiveScript::isBoss);
    t.Field("oneHitWonder", &EnemyAggressiveScript::oneHitWonder);
    t.Field("canInstaKill", &EnemyAggressiveScript::canInstaKill);
    t.Field("canRide", &EnemyAggressiveScript::canRide);
    t.Field("rideTransform", &EnemyAggressiveScript::rideTransform);
    t.Field("isEvasiveAnimal", &EnemyAggressiveScript::isEvasiveAnimal);
    t.Field("pounceTargets", &EnemyAggressiveScript::pounceTargets);
    t.Field("myDamageTextPosition", &EnemyAggressiveScript::myDamageTextPosition);
    t.Field("camZoomPosition", &EnemyAggressiveScript::camZoomPosition);
    t.Field("ragdollRigidbodies", &EnemyAggressiveScript::ragdollRigidbodies);
    t.Field("myIceObject", &EnemyAggressiveScript::myIceObject);
    t.Field("chargeParticles", &EnemyAggressiveScript::chargeParticles);
    t.Field("chargeCollider", &EnemyAggressiveScript::chargeCollider);
    t.Field("rangedAttackSounds", &EnemyAggressiveScript::rangedAttackSounds);
    t.Field("targetTransform", &EnemyAggressiveScript::targetTransform);
    // This field, playerDistance and enemyMovementState are enums with explicit numbers in the
    // header; renumbering them changes what a given number means.
    t.Field("myTargetType", &EnemyAggressiveScript::myTargetType);
    t.Field("mateTargetIndex", &EnemyAggressiveScript::mateTargetIndex);
    t.Field("curPlayerScript", &EnemyAggressiveScript::curPlayerScript);
    t.Field("playerDistance", &EnemyAggressiveScript::playerDistance);
    t.Field("enemyMovementState", &EnemyAggressiveScript::enemyMovementState);
    t.Field("curAttackDirection", &EnemyAggressiveScript::curAttackDirection);
    t.Field("canDoAction", &EnemyAggressiveScript::canDoAction);
    t.Field("firstApproach", &EnemyAggressiveScript::firstApproach);
    t.Field("lockedOn", &EnemyAggressiveScript::lockedOn);
    t.Field("dead", &EnemyAggressiveScript::dead);
    t.Field("moveSpeedMod", &EnemyAggressiveScript::moveSpeedMod);
    t.Field("attackSpeedModifier", &EnemyAggressiveScript::attackSpeedModifier);
    t.Field("defenseIsReduced", &EnemyAggressiveScript::defenseIsReduced);
    t.Field("chargeSuccessful", &EnemyAggressiveScript::chargeSuccessful);
    t.Field("isPoisoned", &EnemyAggressiveScript::isPoisoned);
    t.Field("bleedDamage", &EnemyAggressiveScript::bleedDamage);
    t.Field("isSlowed", &EnemyAggressiveScript::isSlowed);
    t.Field("stunned", &EnemyAggressiveScript::stunned);
    t.Field("isFrozen", &EnemyAggressiveScript::isFrozen);
    t.Field("isParalyzed", &EnemyAggressiveScript::isParalyzed);
    t.Field("isStaticCharged", &EnemyAggressiveScript::isStaticCharged);
    t.Field("myAnimator", &EnemyAggressiveScript::myAnimator);
    t.Field("myTransform", &EnemyAggressiveScript::myTransform);
    t.Field("myRigidbody", &EnemyAggressiveScript::myRigidbody);
    t.Field("myAudio", &EnemyAggressiveScript::myAudio);
    t.Field("mySoundScript", &EnemyAggressiveScript::mySoundScript);
    t.Field("myBehaviorController", &EnemyAggressiveScript::myBehaviorController);
    t.Field("playerTransform", &EnemyAggressiveScript::playerTransform);
    t.Field("myFollowElements", &EnemyAggressiveScript::myFollowElements);
    // These helpers are private static members, so they are reached only through Register. A new
    // feature group needs its own call here, or its entries never join the builder.
    RegisterFight(t);
    RegisterDamage(t);
    RegisterCarcass(t);
    RegisterStatus(t);
}
