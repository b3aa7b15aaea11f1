/*
 * Lends out effect objects, with the inactive state as the only mark of a free one: callers return
 * an object by deactivating it.
 */
#include "wildlife/hazards/effect_pool.h"

#include <string>

#include "platform/core/world.h"

namespace hazard {

pl::GameObject* TakeFromPool(pl::World& world, Pool& pool, const pl::GameObject* prefab,
                             const std::function<void(pl::GameObject&)>& prepareCopy) {
    for (const pl::Ref<pl::GameObject>& parked : pool) {
        if (parked && !parked->activeSelf()) {
            parked->SetActive(true);
            return parked.get();
        }
    }
    if (!prefab) return nullptr;
    pl::GameObject& copy = world.Instantiate(*prefab, pl::Vector3::zero(), pl::Quaternion::identity());
    // The size before the append is the number, so a template "Spike" gives Spike0, then Spike1.
    // Emptied refs stay in the list, so numbers do not repeat.
    copy.SetName(prefab->name() + std::to_string(pool.size()));
    if (prepareCopy) prepareCopy(copy);
    pool.emplace_back(&copy);
    return &copy;
}

}  // namespace hazard
