/*
 * Awake finds the particle system and starts a routine that polls it, then switches the object off
 * and ends.
 */
#include "world/effects/particle_disable_when_not_playing.h"

#include "platform/core/game_object.h"

void ParticleDisableWhenNotPlaying::Awake() {
    if (!myPS) myPS = GetComponent<pl::ParticleSystem>();
    // The routine starts only if the object is active at this moment.
    if (gameObject().activeInHierarchy()) StartRoutine("CheckIfAlive");
}

pl::Routine ParticleDisableWhenNotPlaying::CheckIfAlive() {
    while (true) {
        co_await pl::WaitForSeconds{kCheckSeconds};
        // A missing particle system counts as finished, so the object goes off at the first look.
        if (!myPS || !myPS->IsAlive()) {
            gameObject().SetActive(false);
            co_return;
        }
    }
}
