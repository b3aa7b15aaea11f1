// The member text ("MemberData" + faction ID): the faction ID, happiness, pleasure, arousal and
// dominance, then the long-term memory (counted), each deed being its identifier, tag, actor and
// target IDs, impact, one value per personality trait, repeat count, confidence, pleasure, arousal,
// dominance, and the seconds it has left in short-term and in long-term memory.
#include <algorithm>

#include "platform/faction/faction_member.h"
#include "platform/faction/faction_model.h"
#include "platform/faction/snapshot_reader.h"
#include "platform/faction/snapshot_writer.h"

namespace pl {

namespace {

// Identifier, tag, actor, target, impact, the personality values, repeat count, four feelings and
// two times left.
size_t DeedValues(size_t personalityCount) {
    return 12 + personalityCount;
}
// Below this the text is not read at all: the faction ID and the four emotional values.
constexpr size_t kMinMemberValues = 5;

struct ReadDeed {
    Deed deed;
    float shortTermLeft = 0.0f;
    float longTermLeft = 0.0f;
};

ReadDeed ReadOneDeed(SnapshotReader& r, size_t personalityCount) {
    ReadDeed d;
    // An identifier that does not read stays nil, as other values read as 0.
    d.deed.id = Guid::Parse(r.Raw()).value_or(Guid{});
    d.deed.tag = r.Raw();
    d.deed.actorId = r.Int();
    d.deed.targetId = r.Int();
    d.deed.impact = r.Float();
    d.deed.traitValues.resize(personalityCount);
    for (auto& v : d.deed.traitValues) v = r.Float();
    d.deed.repeatCount = r.Int();
    d.deed.confidence = r.Float();
    d.deed.pleasure = r.Float();
    d.deed.arousal = r.Float();
    d.deed.dominance = r.Float();
    d.shortTermLeft = r.Float();
    d.longTermLeft = r.Float();
    return d;
}

}  // namespace

std::string FactionMember::ToText() const {
    const FactionDatabase* db = model_ ? model_->database() : nullptr;
    if (!db) return {};
    const double now = model_->clock();
    const size_t traits = db->personalityTraitCount();
    SnapshotWriter w;
    w.Int(factionId_);
    w.Float(state_.happiness);
    w.Float(state_.pleasure);
    w.Float(state_.arousal);
    w.Float(state_.dominance);
    w.Int(static_cast<int>(longTerm_.size()));
    for (const auto& d : longTerm_) {
        w.Raw(d->id.ToString());
        std::string tag = d->tag;
        std::replace(tag.begin(), tag.end(), ',', ';');
        w.Raw(tag);
        w.Int(d->actorId);
        w.Int(d->targetId);
        w.Float(d->impact);
        for (size_t t = 0; t < traits; ++t) w.Float(t < d->traitValues.size() ? d->traitValues[t] : 0.0f);
        w.Int(d->repeatCount);
        w.Float(d->confidence);
        w.Float(d->pleasure);
        w.Float(d->arousal);
        w.Float(d->dominance);
        w.Float(isInShortTermMemory(*d) ? static_cast<float>(d->shortTermExpiry - now) : 0.0f);
        w.Float(static_cast<float>(d->longTermExpiry - now));
    }
    return w.Take();
}

bool FactionMember::FromText(std::string_view text) {
    const FactionDatabase* db = model_ ? model_->database() : nullptr;
    if (text.empty() || !db) return false;
    SnapshotReader r(text);
    if (r.size() < kMinMemberValues) return false;
    // A faction ID that does not read would move this member into another's place: refuse the text.
    int factionId = 0;
    if (!r.StrictInt(factionId)) return false;
    EmotionalState state;
    state.happiness = r.Float();
    state.pleasure = r.Float();
    state.arousal = r.Float();
    state.dominance = r.Float();
    const size_t traits = db->personalityTraitCount();
    int count = 0;  // a text that ends after the emotional state remembers nothing
    if (!r.atEnd() && !r.Count(DeedValues(traits), count)) return false;
    std::vector<ReadDeed> deeds;
    deeds.reserve(count);
    for (int i = 0; i < count; ++i) deeds.push_back(ReadOneDeed(r, traits));
    if (r.overrun()) return false;

    if (factionId != factionId_) SwitchFaction(factionId);
    SetEmotionalState(state);
    StopMemoryWork();
    shortTerm_.clear();
    longTerm_.clear();
    const double now = model_->clock();
    for (auto& d : deeds) {
        auto deed = std::make_shared<Deed>(std::move(d.deed));
        deed->longTermExpiry = now + d.longTermLeft;
        const bool inShort = d.shortTermLeft > 0.0f;
        deed->shortTermExpiry = inShort ? now + d.shortTermLeft : 0.0;
        if (inShort) shortTerm_.push_back(deed);
        longTerm_.push_back(std::move(deed));
    }
    StartMemoryCleanup();
    return true;
}

}  // namespace pl
