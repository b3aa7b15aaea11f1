/*
 * Pushes the tornado off once, then deals damage on a repeating tick to whatever the trigger
 * events have recorded as inside. Animals are kept in a contents list and the player as a single
 * flag. Two chained timers end it: StopEffects stops the particles and then schedules DestroySelf,
 * so the object goes 45 + 5 = 50 s after its start.
 */
#include "wildlife/hazards/tornado_script.h"

#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/hazards/hazard_contact.h"

void TornadoScript::Start() {
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    // A velocity change ignores mass, so the speed gained is projectileSpeed however heavy the
    // body is.
    if (myRigidbody)
        myRigidbody->AddForce(transform().forward() * projectileSpeed, pl::ForceMode::VelocityChange);
    Invoke("StopEffects", kBlowSeconds);
    InvokeRepeating("DamageContents", kTickSeconds, kTickSeconds);
}

void TornadoScript::OnTriggerEnter(pl::Collider& other) {
    if (hazard::LivingAnimal(other)) {
        area_effect::Enter(enemyContents, other, projectileDamage);
    } else if (hazard::IsPlayer(other)) {
        // Entry only sets the flag; the player is first hurt at the next tick, at most about 0.2 s
        // later.
        hurtPlayer = true;
        myPlayerController = hazard::CurrentPlayer();
    }
}

void TornadoScript::OnTriggerExit(pl::Collider& other) {
    // Called for whatever leaves, with no test for life, so an animal that died inside is passed
    // on as well.
    area_effect::Exit(enemyContents, other);
    if (hazard::IsPlayer(other)) hurtPlayer = false;
}

void TornadoScript::DamageContents() {
    // The flag is read just before each bite, so an animal that died earlier in the same pass is
    // not bitten again.
    for (EnemyAggressiveScript* animal : area_effect::Living(enemyContents))
        if (!animal->dead) hazard::BiteAnimal(*animal, projectileDamage);
    if (hurtPlayer && myPlayerController) myPlayerController->HurtPlayer(projectileDamage, true);
}

void TornadoScript::StopEffects() {
    if (myParticles) myParticles->Stop();
    Invoke("DestroySelf", kFadeSeconds);
}

void TornadoScript::DestroySelf() {
    world().Destroy(gameObject());
}

void TornadoScript::Register(pl::TypeBuilder<TornadoScript>& t) {
    t.Field("myRigidbody", &TornadoScript::myRigidbody);
    t.Field("projectileSpeed", &TornadoScript::projectileSpeed);
    t.Field("projectileDamage", &TornadoScript::projectileDamage);
    t.Field("enemyContents", &TornadoScript::enemyContents);
    t.Field("myParticles", &TornadoScript::myParticles);
    t.Field("hurtPlayer", &TornadoScript::hurtPlayer);
    t.Field("myPlayerController", &TornadoScript::myPlayerController);
    t.Method("DamageContents", &TornadoScript::DamageContents);
    t.Method("StopEffects", &TornadoScript::StopEffects);
    t.Method("DestroySelf", &TornadoScript::DestroySelf);
}
