// The whole-model text ("FactionData"): the number of factions, then per faction its ID, name,
// personality values, parent IDs (counted) and relationships (counted), each relationship being the
// subject's ID, the inheritable flag and one value per relationship trait.
#include <algorithm>

#include "platform/faction/faction_database.h"
#include "platform/faction/faction_traits.h"
#include "platform/faction/snapshot_reader.h"
#include "platform/faction/snapshot_writer.h"

namespace pl {

namespace {

// The fewest values a faction takes: ID, name, its personality values and the two counts.
size_t MinFactionValues(size_t personalityCount) {
    return 4 + personalityCount;
}

void ReadTraits(SnapshotReader& r, std::vector<float>& values) {
    for (auto& v : values) v = BoundedTrait(r.Float()).value_or(0.0f);
}

// Reads one faction over `f`; false when the text is not sound.
bool ReadFaction(SnapshotReader& r, size_t relationshipCount, Faction& f) {
    if (!r.StrictInt(f.id)) return false;
    f.name = r.Name();
    ReadTraits(r, f.personality);
    int parents = 0;
    if (!r.Count(1, parents)) return false;
    f.parents.assign(parents, 0);
    for (int& id : f.parents)
        if (!r.StrictInt(id)) return false;
    int relationships = 0;
    if (!r.Count(2 + relationshipCount, relationships)) return false;
    f.relationships.assign(relationships, {});
    for (auto& rel : f.relationships) {
        if (!r.StrictInt(rel.subjectId)) return false;
        rel.inheritable = r.Int() == 1;
        rel.traits.assign(relationshipCount, 0.0f);
        ReadTraits(r, rel.traits);
    }
    return true;
}

}  // namespace

std::string FactionDatabase::ToText() const {
    SnapshotWriter w;
    w.Int(static_cast<int>(factions_.size()));
    for (const auto& f : factions_) {
        w.Int(f.id);
        w.Name(f.name);
        for (size_t t = 0; t < personalityTraits_.size(); ++t)
            w.Float(t < f.personality.size() ? f.personality[t] : 0.0f);
        w.Int(static_cast<int>(f.parents.size()));
        for (int id : f.parents) w.Int(id);
        w.Int(static_cast<int>(f.relationships.size()));
        for (const auto& rel : f.relationships) {
            w.Int(rel.subjectId);
            w.Flag(rel.inheritable);
            for (size_t t = 0; t < relationshipTraits_.size(); ++t)
                w.Float(t < rel.traits.size() ? rel.traits[t] : 0.0f);
        }
    }
    return w.Take();
}

bool FactionDatabase::FromText(std::string_view text) {
    SnapshotReader r(text);
    if (r.size() == 0) return false;
    int count = 0;
    if (!r.Count(MinFactionValues(personalityTraits_.size()), count)) return false;
    // Factions beyond the database's own are not read; every value after the last one read is ignored.
    const size_t read = std::min(static_cast<size_t>(count), factions_.size());
    std::vector<Faction> fresh = factions_;
    for (size_t k = 0; k < read; ++k) {
        fresh[k].personality.resize(personalityTraits_.size(), 0.0f);
        if (!ReadFaction(r, relationshipTraits_.size(), fresh[k])) return false;
    }
    if (r.overrun()) return false;
    factions_ = std::move(fresh);
    return true;
}

}  // namespace pl
