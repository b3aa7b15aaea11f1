/*
 * Finds a faction's opinion of a subject by linear scan; the first match wins, and null means
 * none.
 */
#include "platform/faction/faction.h"

namespace pl {

Faction::Relationship* Faction::FindRelationship(int subjectId) {
    for (auto& r : relationships)
        if (r.subjectId == subjectId) return &r;
    return nullptr;
}

const Faction::Relationship* Faction::FindRelationship(int subjectId) const {
    return const_cast<Faction*>(this)->FindRelationship(subjectId);
}

}  // namespace pl
