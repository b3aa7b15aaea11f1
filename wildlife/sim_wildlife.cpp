#include "wildlife/sim_wildlife.h"

#include <algorithm>

#include "core/sim_manager.h"

void SimWildlife::PlayBloodParticleEffect(pl::Vector3 position) {
    if (!enemyBloodParticleSystem) return;
    enemyBloodParticleSystem->transform().SetPosition(position);
    enemyBloodParticleSystem->Play();
}

void SimWildlife::RemoveLiveAnimal(const pl::GameObject* animal) {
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
    RegisterPools(t);
    RegisterTargets(t);
}
