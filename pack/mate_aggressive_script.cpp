#include "pack/mate_aggressive_script.h"

#include "platform/core/game_object.h"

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
}
