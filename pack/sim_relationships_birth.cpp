// A new member's first place in the relationship model: a newborn's, or a bonded wild animal's.
#include "core/sim_manager.h"
#include "pack/sim_relationships.h"
#include "platform/core/world.h"
#include "platform/faction/faction_traits.h"

namespace {

constexpr int kPersonalityTraits = 5;   // loyalty .. sociability
constexpr int kRelationshipTraits = 3;  // affinity, trust, maturity

}  // namespace

// A new member's temper, how it and the player first feel about each other (each direction drawn
// apart), and how it and each member of the pack do.
struct SimRelationships::JoinRanges {
    struct Range {
        float lo, hi;
    };
    Range personality;
    Range withPlayer[kRelationshipTraits];  // affinity, trust, maturity
    Range withPack;                         // every trait, each direction
};

namespace {
constexpr SimRelationships::JoinRanges kNewborn{{40, 90}, {{70, 90}, {30, 50}, {10, 30}}, {20, 50}};
constexpr SimRelationships::JoinRanges kBonded{{40, 90}, {{60, 80}, {10, 30}, {10, 30}}, {10, 30}};
}  // namespace

void SimRelationships::JoinNewborn(int mateSpot, int packId) {
    JoinMember(mateSpot, packId, kNewborn);
}

void SimRelationships::JoinBonded(int mateSpot, int packId) {
    JoinMember(mateSpot, packId, kBonded);
}

void SimRelationships::JoinMember(int mateSpot, int packId, const JoinRanges& ranges) {
    SimManager& s = sim();
    if (mateSpot < 0 || mateSpot >= SimGameState::kMateSpotCount) return;
    auto& slot = mateFactionMembers[size_t(mateSpot)];
    const pl::Ref<pl::GameObject>& animal = s.mateAnimals[size_t(mateSpot)];
    slot = animal ? animal->GetComponentInChildren<FactionMemberComponent>(true) : nullptr;
    if (!slot) return;
    slot->member().SetModel(&factionModel_);
    slot->member().SwitchFaction(packId);
    pl::Random& random = s.world().random();
    auto draw = [&](const JoinRanges::Range& r) { return random.Range(r.lo, r.hi); };
    for (int t = 0; t < kPersonalityTraits; ++t)
        factionModel_.SetPersonalityTrait(packId, t, draw(ranges.personality));
    if (playerFactionMember) {
        const int me = playerFactionMember->factionId();
        for (int t = 0; t < kRelationshipTraits; ++t)
            factionModel_.SetRelationshipTrait(packId, me, t, draw(ranges.withPlayer[t]));
        for (int t = 0; t < kRelationshipTraits; ++t)
            factionModel_.SetRelationshipTrait(me, packId, t, draw(ranges.withPlayer[t]));
    }
    for (const auto& m : mateFactionMembers) {
        if (!m) continue;
        const int other = m->factionId();
        for (int t = 0; t < kRelationshipTraits; ++t) {
            factionModel_.SetRelationshipTrait(packId, other, t, draw(ranges.withPack));
            factionModel_.SetRelationshipTrait(other, packId, t, draw(ranges.withPack));
        }
    }
}
