#include "pack/sim_dens.h"

#include "core/sim_manager.h"

void SimDens::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("denList", &SimDens::denList);
    t.Field("curDenIndex", &SimDens::curDenIndex);
    t.Field("denIsDiscovered", &SimDens::denIsDiscovered);
    t.Field("isInDen", &SimDens::isInDen);
    t.Field("treatCounts", &SimDens::treatCounts);
    t.Field("totalTreatsFed", &SimDens::totalTreatsFed);
    t.Field("statsPounceCount", &SimDens::statsPounceCount);
    t.Field("denPreyCount", &SimDens::denPreyCount);
    t.Field("treatTypeList", &SimDens::treatTypeList);
    t.Field("treatCountLabels", &SimDens::treatCountLabels);
    t.Field("eggObjects", &SimDens::eggObjects);
    t.Field("collectableMaterialAmounts", &SimDens::collectableMaterialAmounts);
    t.Field("collectedMaterialLabels", &SimDens::collectedMaterialLabels);
}
