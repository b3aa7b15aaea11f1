// Stats of the player's animal that follow from its level, its four stat levels and its skills.
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {
constexpr float kLevelUpEffectSeconds = 5;

// A stat modifier: 1 plus the level over its divider.
float Boost(float level, float divider) {
    return level / divider + 1;
}
}  // namespace

void PlayerController::SetStatsForLevel(int level) {
    curLevel = level;
    CalculateRunSpeed();
    // A grown animal's camera sits a little higher; the next stick input sets the plain height.
    if (myCamController)
        myCamController->SetYOffset(GetAnimalCameraHeight() * (static_cast<float>(curLevel) / 225 + 1));
    // Levels come by name too (any int): the step from 1 is taken in float, where no int can overflow.
    const float s = pl::Mathf::Clamp((static_cast<float>(level) - 1) / 175 + 1, 1.0f, 1.4f);
    transform().SetLocalScale({s, s, s});
}

void PlayerController::CalculateRunSpeed() {
    // Levels add up to a fifth of a step of speed, all of it by level 41.
    forceMultiplier = dogSpeed + pl::Mathf::Clamp((static_cast<float>(curLevel) - 1) / 200, 0.0f, 0.2f);
}

void PlayerController::CalculateAttackDamage() {
    const float levelFactor = (static_cast<float>(curLevel) - 1) / 5 + 1;
    attackDamage = pl::SaturatingToInt(attackDamageModifier * 2.5f * animal.attackModifier * levelFactor);
}

void PlayerController::UpdateStatBoosters(int stat1, int stat2, int stat3, int stat4) {
    (void)stat1;  // health: the game manager applies it
    attackSpeedModifier = Boost(static_cast<float>(stat3), 200);
    runSpeedModifier = attackSpeedModifier;
    attackDamageModifier = Boost(static_cast<float>(stat2), 200);
    critChanceModifier = Boost(static_cast<float>(stat4), 200);
    CalculateAttackDamage();
}

void PlayerController::SetAttackDamageModifier(float level, float divider) {
    attackDamageModifier = Boost(level, divider);
}

void PlayerController::SetRunSpeedModifier(float level, float divider) {
    runSpeedModifier = Boost(level, divider);
}

void PlayerController::SetAttackSpeed(float level, float divider) {
    attackSpeedModifier = Boost(level, divider);
}

void PlayerController::SetCritChance(float level, float divider) {
    critChanceModifier = Boost(level, divider);
}

void PlayerController::SetLifeSteal(bool on, int strength) {
    lifeStealActive = on;
    lifeStealEffectStrength = strength;
}

void PlayerController::SetAbilityLevels(int skill1Level, int skill2Level, int skill3Level) {
    ability1Level = skill1Level;
    ability2Level = skill2Level;
    ability3Level = skill3Level;
}

void PlayerController::LeveledUp() {
    if (canMove) {
        if (myAnimator) myAnimator->SetTrigger("roar");
        StopRunning();
    }
    if (levelUpParticleEffect) levelUpParticleEffect->SetActive(true);
    CalculateAttackDamage();
    Invoke("ShutOffLevelUpParticles", kLevelUpEffectSeconds);
}

void PlayerController::ShutOffLevelUpParticles() {
    if (levelUpParticleEffect) levelUpParticleEffect->SetActive(false);
}

void PlayerController::RegisterStats(pl::TypeBuilder<PlayerController>& t) {
    // stats
    t.Field("curLevel", &PlayerController::curLevel);
    t.Field("attackDamage", &PlayerController::attackDamage);
    t.Field("attackDamageModifier", &PlayerController::attackDamageModifier);
    t.Field("attackSpeedModifier", &PlayerController::attackSpeedModifier);
    t.Field("runSpeedModifier", &PlayerController::runSpeedModifier);
    t.Field("critChanceModifier", &PlayerController::critChanceModifier);
    t.Field("dogSpeed", &PlayerController::dogSpeed);
    t.Field("forceMultiplier", &PlayerController::forceMultiplier);
    t.Field("lifeStealActive", &PlayerController::lifeStealActive);
    t.Field("lifeStealEffectStrength", &PlayerController::lifeStealEffectStrength);

    // rage and stealth stats
    t.Field("rabidAttackModifier", &PlayerController::rabidAttackModifier);
    t.Field("nonRageAtkModifier", &PlayerController::nonRageAtkModifier);
    t.Field("nonRageAtkSpeedModifier", &PlayerController::nonRageAtkSpeedModifier);
    t.Field("nonRageRunSpeedModifier", &PlayerController::nonRageRunSpeedModifier);

    // by name
    t.Method("SetStatsForLevel", &PlayerController::SetStatsForLevel);
    t.Method("CalculateRunSpeed", &PlayerController::CalculateRunSpeed);
    t.Method("CalculateAttackDamage", &PlayerController::CalculateAttackDamage);
    t.Method("LeveledUp", &PlayerController::LeveledUp);
    t.Method("ShutOffLevelUpParticles", &PlayerController::ShutOffLevelUpParticles);
}
