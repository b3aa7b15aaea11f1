/*
 * Keeps factions, trait definitions and deed effects in lists and answers lookups by scanning
 * them, taking the first match. Trait reads are lenient, so an unknown faction or trait gives 0,
 * while the single-trait setters return false and change nothing. A relationship the judge lacks
 * is looked for among its ancestors at read time, so a change to an ancestor shows at once in its
 * descendants. Emotions are named by the closest point in pleasure, arousal and dominance.
 */
#include "platform/faction/faction_database.h"

#include <algorithm>
#include <limits>

#include "platform/faction/faction_traits.h"

namespace pl {

namespace {
// Lists edited from outside may have lost their length; a missing value reads as 0.
float ValueAt(const std::vector<float>& values, int index) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[index] : 0.0f;
}
}  // namespace

// Neutral sits at the origin, and the other eight emotions take the eight sign combinations of
// 0.5.
FactionDatabase::FactionDatabase()
    : personalityTraits_{"Loyalty", "Courage", "Cunning", "Kindness", "Sociability"},
      relationshipTraits_{"Affinity", "Trust", "Maturity"},
      emotions_{{"Neutral", 0.0f, 0.0f, 0.0f},      {"Exuberant", 0.5f, 0.5f, 0.5f},
                {"Bored", -0.5f, -0.5f, -0.5f},     {"Dependent", 0.5f, 0.5f, -0.5f},
                {"Disdainful", -0.5f, -0.5f, 0.5f}, {"Relaxed", 0.5f, -0.5f, 0.5f},
                {"Anxious", -0.5f, 0.5f, -0.5f},    {"Docile", 0.5f, -0.5f, -0.5f},
                {"Hostile", -0.5f, 0.5f, 0.5f}} {}

void FactionDatabase::SetTraitDefinitions(std::vector<std::string> personality,
                                          std::vector<std::string> relationship) {
    personalityTraits_ = std::move(personality);
    relationshipTraits_ = std::move(relationship);
    // Values stay by index, not by trait name: growing from 3 to 5 traits adds two zeros, and
    // shrinking drops the tail.
    for (auto& f : factions_) {
        f.personality.resize(personalityTraits_.size(), 0.0f);
        for (auto& r : f.relationships) r.traits.resize(relationshipTraits_.size(), 0.0f);
    }
}

Faction& FactionDatabase::AddFaction(int id, std::string name, std::vector<int> parents) {
    Faction f;
    f.id = id;
    f.name = std::move(name);
    f.personality.assign(personalityTraits_.size(), 0.0f);
    f.parents = std::move(parents);
    factions_.push_back(std::move(f));
    return factions_.back();
}

Faction* FactionDatabase::FindFaction(int id) {
    for (auto& f : factions_)
        if (f.id == id) return &f;
    return nullptr;
}

const Faction* FactionDatabase::FindFaction(int id) const {
    return const_cast<FactionDatabase*>(this)->FindFaction(id);
}

float FactionDatabase::GetPersonalityTrait(int factionId, int traitId) const {
    const Faction* f = FindFaction(factionId);
    return f ? ValueAt(f->personality, traitId) : 0.0f;
}

bool FactionDatabase::SetPersonalityTrait(int factionId, int traitId, float value) {
    Faction* f = FindFaction(factionId);
    const auto bounded = BoundedTrait(value);
    if (!f || !bounded || traitId < 0 || static_cast<size_t>(traitId) >= f->personality.size()) return false;
    f->personality[traitId] = *bounded;
    return true;
}

float FactionDatabase::GetRelationshipTrait(int judgeId, int subjectId, int traitId) const {
    if (traitId < 0 || static_cast<size_t>(traitId) >= relationshipTraits_.size()) return 0.0f;
    const Faction* judge = FindFaction(judgeId);
    if (!judge) return 0.0f;
    // The judge's own relationship answers for every trait, even one still at 0, and needs no
    // inheritable flag.
    if (const auto* r = judge->FindRelationship(subjectId)) return ValueAt(r->traits, traitId);
    // Breadth first through the ancestors, each visited once: parent lists may loop.
    std::vector<int> queue(judge->parents.begin(), judge->parents.end());
    std::vector<int> seen{judgeId};
    // Indexed because the queue grows inside the loop. With parents 2 and 3, and 4 as parent of 2,
    // the order is 2, 3, 4, so 3 is asked before 4.
    for (size_t i = 0; i < queue.size(); ++i) {
        const int id = queue[i];
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        const Faction* ancestor = FindFaction(id);
        if (!ancestor) continue;
        const auto* r = ancestor->FindRelationship(subjectId);
        // A relationship not marked inheritable does not end the search, which goes on to this
        // ancestor's parents.
        if (r && r->inheritable) return ValueAt(r->traits, traitId);
        queue.insert(queue.end(), ancestor->parents.begin(), ancestor->parents.end());
    }
    return 0.0f;
}

bool FactionDatabase::SetRelationshipTrait(int judgeId, int subjectId, int traitId, float value) {
    Faction* judge = FindFaction(judgeId);
    const auto bounded = BoundedTrait(value);
    if (!judge || !bounded || traitId < 0 || static_cast<size_t>(traitId) >= relationshipTraits_.size())
        return false;
    Faction::Relationship* r = judge->FindRelationship(subjectId);
    if (!r) {
        judge->relationships.push_back(
            {subjectId, false, std::vector<float>(relationshipTraits_.size(), 0.0f)});
        r = &judge->relationships.back();
    }
    // Restores the length of a list shortened from outside, so the index checked above fits.
    r->traits.resize(relationshipTraits_.size(), 0.0f);
    r->traits[traitId] = *bounded;
    return true;
}

void FactionDatabase::SetDeedEffect(DeedEffect effect) {
    // One effect is kept per tag: a known tag has its effect replaced in place.
    for (auto& d : deeds_)
        if (d.tag == effect.tag) {
            d = std::move(effect);
            return;
        }
    deeds_.push_back(std::move(effect));
}

const FactionDatabase::DeedEffect* FactionDatabase::FindDeedEffect(std::string_view tag) const {
    for (const auto& d : deeds_)
        if (d.tag == tag) return &d;
    return nullptr;
}

std::string FactionDatabase::NearestEmotion(const EmotionalState& state) const {
    const Emotion* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& e : emotions_) {
        const float dp = e.pleasure - state.pleasure, da = e.arousal - state.arousal,
                    dd = e.dominance - state.dominance;
        const float distance = dp * dp + da * da + dd * dd;
        // The strict comparison lets the earlier entry win a tie: 0.25 on all three axes is at
        // squared distance 0.1875 from both Neutral and Exuberant, which gives Neutral.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &e;
        }
    }
    // A NaN axis makes every comparison above false, so the name returned is empty.
    return best ? best->name : std::string();
}

}  // namespace pl
