#include "core/sim_damage.h"

#include "core/sim_manager.h"

void SimDamage::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("ability3_2IsActive", &SimDamage::ability3_2IsActive);
    t.Field("mateAliveStatus", &SimDamage::mateAliveStatus);
    t.Field("mateDeathTimers", &SimDamage::mateDeathTimers);
}
