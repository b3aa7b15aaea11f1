/*
 * Runs a fire tornado on timers. Start pushes it upward and begins the ticks, trigger events keep
 * enemyContents up to date, and each tick bites whoever Living still returns. StopEffects ends the
 * particles and schedules DestroySelf, but it leaves the ticks running, so animals inside are
 * still hurt during the fade.
 */
#include "player/fire_tornado_script.h"

#include "platform/core/game_object.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {
constexpr float kTickSeconds = 0.2f;
constexpr float kBurnSeconds = 10;
constexpr float kFadeSeconds = 2;
}  // namespace

void FireTornadoScript::Start() {
    Rise();
    Invoke("StopEffects", kBurnSeconds);
    InvokeRepeating("DamageContents", kTickSeconds, kTickSeconds);
}

void FireTornadoScript::Rise() {
    // Each call adds to the velocity, so the pushes from the ticks build on the one from Start.
    if (myRigidbody) myRigidbody->AddForce(transform().up() * projectileSpeed, pl::ForceMode::VelocityChange);
}

void FireTornadoScript::DamageContents() {
    Rise();
    // The fifth argument is the one the flamethrower fills with doesBurn.
    for (EnemyAggressiveScript* animal : area_effect::Living(enemyContents))
        animal->Bitten(projectileDamage, false, false, false, true, true, false, false, false, false,
                       nullptr);
}

void FireTornadoScript::StopEffects() {
    if (myParticles) myParticles->Stop();
    Invoke("DestroySelf", kFadeSeconds);
}

void FireTornadoScript::DestroySelf() {
    // Only deactivated: the object is not destroyed here.
    gameObject().SetActive(false);
}

void FireTornadoScript::OnTriggerEnter(pl::Collider& other) {
    // The bite on entry carries no flags; burning starts with the next tick.
    area_effect::Enter(enemyContents, other, projectileDamage);
}

void FireTornadoScript::OnTriggerExit(pl::Collider& other) {
    area_effect::Exit(enemyContents, other);
}

void FireTornadoScript::Register(pl::TypeBuilder<FireTornadoScript>& t) {
    t.Field("myRigidbody", &FireTornadoScript::myRigidbody);
    t.Field("projectileSpeed", &FireTornadoScript::projectileSpeed);
    t.Field("projectileDamage", &FireTornadoScript::projectileDamage);
    t.Field("enemyContents", &FireTornadoScript::enemyContents);
    t.Field("myParticles", &FireTornadoScript::myParticles);
    t.Field("myPlayerController", &FireTornadoScript::myPlayerController);
    t.Method("DamageContents", &FireTornadoScript::DamageContents);
    t.Method("StopEffects", &FireTornadoScript::StopEffects);
    t.Method("DestroySelf", &FireTornadoScript::DestroySelf);
}
