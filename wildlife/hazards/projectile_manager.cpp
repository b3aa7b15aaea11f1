/*
 * Hands out arrows from one shared list: the manager publishes itself when it wakes, and each
 * request passes the list and the template to the pool helper.
 */
#include "wildlife/hazards/projectile_manager.h"

#include "platform/core/world.h"
#include "wildlife/hazards/effect_pool.h"

pl::Ref<ProjectileManager> ProjectileManager::instance;

void ProjectileManager::Awake() {
    // A manager that wakes later takes the place of the earlier one.
    instance = this;
}

pl::GameObject* ProjectileManager::GetEnemyProjectile(int /*newProjIndex*/) {
    return hazard::TakeFromPool(world(), arrowObjects, arrowPrefab.get());
}

void ProjectileManager::Register(pl::TypeBuilder<ProjectileManager>& t) {
    t.Field("arrowPrefab", &ProjectileManager::arrowPrefab);
    t.Field("arrowObjects", &ProjectileManager::arrowObjects);
}
