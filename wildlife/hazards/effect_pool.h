#pragma once
// The effect pools of the bosses and arenas (ice spikes, boulders, fire waves, geysers, arrows):
// the first parked object of the list comes out, else a copy of the template made at the origin is
// appended; there is no upper bound. Copies are named after the template and their number, so each
// has a path of its own.
#include <functional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace pl {
class World;
}

namespace hazard {

using Pool = std::vector<pl::Ref<pl::GameObject>>;

// None when the pool has nothing parked and there is no template. `prepareCopy` sees a new copy
// before it joins the pool.
pl::GameObject* TakeFromPool(pl::World& world, Pool& pool, const pl::GameObject* prefab,
                             const std::function<void(pl::GameObject&)>& prepareCopy = {});

}  // namespace hazard
