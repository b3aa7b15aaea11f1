// A newborn's first place in the relationship model.
#include "core/sim_manager.h"
#include "pack/sim_relationships.h"
#include "platform/core/world.h"
#include "platform/faction/faction_traits.h"

namespace {

constexpr int kPersonalityTraits = 5;   // loyalty .. sociability
constexpr int kRelationshipTraits = 3;  // affinity, trust, maturity

struct TraitRange {
    float lo, hi;
};
// A pup's temper, and how it and the player first feel about each other (each direction drawn apart).
constexpr TraitRange kPupPersonality{40, 90};
constexpr TraitRange kPupAndPlayer[] = {{70, 90}, {30, 50}, {10, 30}};  // affinity, trust, maturity
constexpr TraitRange kPupAndPack{20, 50};                               // every trait, each direction

}  // namespace

void SimRelationships::JoinNewborn(int mateSpot, int packId) {
    SimManager& s = sim();
    if (mateSpot < 0 || mateSpot >= SimGameState::kMateSpotCount) return;
    auto& slot = mateFactionMembers[size_t(mateSpot)];
    const pl::Ref<pl::GameObject>& pup = s.mateAnimals[size_t(mateSpot)];
    slot = pup ? pup->GetComponentInChildren<FactionMemberComponent>(true) : nullptr;
    if (!slot) return;
    slot->member().SetModel(&factionModel_);
    slot->member().SwitchFaction(packId);
    pl::Random& random = s.world().random();
    auto draw = [&](const TraitRange& r) { return random.Range(r.lo, r.hi); };
    for (int t = 0; t < kPersonalityTraits; ++t)
        factionModel_.SetPersonalityTrait(packId, t, draw(kPupPersonality));
    if (playerFactionMember) {
        const int me = playerFactionMember->factionId();
        for (int t = 0; t < kRelationshipTraits; ++t)
            factionModel_.SetRelationshipTrait(packId, me, t, draw(kPupAndPlayer[t]));
        for (int t = 0; t < kRelationshipTraits; ++t)
            factionModel_.SetRelationshipTrait(me, packId, t, draw(kPupAndPlayer[t]));
    }
    for (const auto& m : mateFactionMembers) {
        if (!m) continue;
        const int other = m->factionId();
        for (int t = 0; t < kRelationshipTraits; ++t) {
            factionModel_.SetRelationshipTrait(packId, other, t, draw(kPupAndPack));
            factionModel_.SetRelationshipTrait(other, packId, t, draw(kPupAndPack));
        }
    }
}
