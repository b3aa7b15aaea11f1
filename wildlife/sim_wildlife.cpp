/*
 * Plays the shared blood, stun and rock-break effects and drops animals from the live list. That
 * list is filled by TakeOne as animals leave their pools, and ReturnDinosaur calls
 * RemoveLiveAnimal once one is parked again.
 */
#include "wildlife/sim_wildlife.h"

#include <algorithm>

#include "core/sim_manager.h"
#include "platform/media/audio_source.h"

namespace {
void PlayAt(pl::ParticleSystem* effect, const pl::Vector3& position) {
    if (!effect) return;
    // The move comes first so that the burst starts at the new spot, not where the system last
    // played.
    effect->transform().SetPosition(position);
    effect->Play();
}
}  // namespace

void SimWildlife::PlayBloodParticleEffect(pl::Vector3 position) {
    PlayAt(enemyBloodParticleSystem.get(), position);
}

void SimWildlife::PlayStunnedParticleEffect(pl::Vector3 position) {
    PlayAt(enemyStunParticleSystem.get(), position);
}

void SimWildlife::DestroyedRockEffects(pl::Vector3 position) {
    PlayAt(destroyedRockParticles.get(), position);
    if (!destroyedRockSound.empty())
        pl::AudioSource::PlayClipAtPoint(sim().world(), destroyedRockSound, position);
}

void SimWildlife::RemoveLiveAnimal(const pl::GameObject* animal) {
    // Entries are matched by object identity, and an animal that is not listed leaves the list
    // unchanged.
    std::erase_if(allEnemiesList, [&](const pl::Ref<pl::GameObject>& a) { return a.get() == animal; });
}

void SimWildlife::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("forestAnimalList", &SimWildlife::forestAnimalList);
    t.Field("humanEnemiesList", &SimWildlife::humanEnemiesList);
    t.Field("critterEnemiesList", &SimWildlife::critterEnemiesList);
    t.Field("allEnemiesList", &SimWildlife::allEnemiesList);
    t.Field("toggleEnemiesList", &SimWildlife::toggleEnemiesList);
    t.Field("tempEnemyInteractName", &SimWildlife::tempEnemyInteractName);
    t.Field("enemyBloodParticleSystem", &SimWildlife::enemyBloodParticleSystem);
    t.Field("enemyStunParticleSystem", &SimWildlife::enemyStunParticleSystem);
    t.Field("destroyedRockParticles", &SimWildlife::destroyedRockParticles);
    t.Field("destroyedRockSound", &SimWildlife::destroyedRockSound);
    t.Method("DestroyedRockEffects", &SimWildlife::DestroyedRockEffects);
    // The pool and live-list code register their own entries through these two calls; without them
    // those names would be absent from the manager's type.
    RegisterPools(t);
    RegisterTargets(t);
}
