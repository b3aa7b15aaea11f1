/*
 * Keeps the treat counts in step in three places: the list in memory, the label on screen and the
 * store. Gaining or spending a treat changes the count first, then redraws its label, then writes
 * the new number under a key built from the treat's index. RegisterFacet registers the den fields
 * and passes the builder on to the other registration methods. DenAt is the bounds-checked way
 * into the den list.
 */
#include "pack/sim_dens.h"

#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/saturating.h"

void SimDens::GainTreat(int treatIndex) {
    if (treatIndex < 0 || size_t(treatIndex) >= treatCounts.size()) return;
    int& count = treatCounts[size_t(treatIndex)];
    // At the largest int the count stays put instead of overflowing.
    count = pl::SaturatingAdd(count, 1);
    ShowTreatCount(treatIndex);
    SimManager& s = sim();
    s.store().SetInt(s.SpeciesKey(stems::kTreatCount, treatIndex), count);
}

void SimDens::SpendTreat(int treatIndex) {
    if (treatIndex < 0 || size_t(treatIndex) >= treatCounts.size()) return;
    int& count = treatCounts[size_t(treatIndex)];
    // With none left nothing changes, so the total of treats fed grows only when one is really
    // used up: a count of 1 becomes 0 and the total rises by one.
    if (count < 1) return;
    count -= 1;
    totalTreatsFed = pl::SaturatingAdd(totalTreatsFed, 1);
    ShowTreatCount(treatIndex);
    SimManager& s = sim();
    s.store().SetInt(s.SpeciesKey(stems::kTotalTreatsFed), totalTreatsFed);
    s.store().SetInt(s.SpeciesKey(stems::kTreatCount, treatIndex), count);
}

void SimDens::ShowTreatCount(int treatIndex) {
    if (treatIndex < 0 || size_t(treatIndex) >= treatCounts.size()) return;
    // A count of 3 reads "3x"; an empty label reference is skipped.
    if (const pl::Ref<pl::Label>& label = treatCountLabels[size_t(treatIndex)])
        label->SetText(std::to_string(treatCounts[size_t(treatIndex)]) + "x");
}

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
    t.Method("GainTreat", &SimDens::GainTreat);
    RegisterEntry(t);
    RegisterCollecting(t);
    RegisterMaterials(t);
    RegisterBuilding(t);
}

// Gives null for an index outside the list, so callers must check. The pointer leads into denList
// itself: changes through it are kept, but it must not be held while the list may grow or shrink.
SimDens::DenInfo* SimDens::DenAt(int denIndex) {
    if (denIndex < 0 || size_t(denIndex) >= denList.size()) return nullptr;
    return &denList[size_t(denIndex)];
}
