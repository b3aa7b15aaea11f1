/*
 * Runs the relationship model: it forwards trait access to the database, turns reported deeds into
 * memories and emotional changes, and drives the members' clean-up from its own clock. ReportDeed
 * looks up the tag's effect, weighs it against the target's personality, stores or refreshes the
 * deed in the target's memories, then moves the target's emotions. Expiry times are absolute
 * values of this clock, which Advance moves forward. Members are referenced but not owned, and
 * calls that need a database do nothing or return an empty result without one.
 */
#include "platform/faction/faction_model.h"

#include <algorithm>

#include "platform/faction/faction_member.h"

namespace pl {

namespace {
// A deed's pleasure also lifts the mood, more slowly.
constexpr float kHappinessShare = 0.25f;

float ValueOr0(const std::vector<float>& values, size_t i) {
    return i < values.size() ? values[i] : 0.0f;
}
}  // namespace

FactionModel::FactionModel(std::uint64_t idSeed) : idRandom_(idSeed) {}

FactionModel::~FactionModel() {
    for (FactionMember* m : members_) {
        // Clears the pointer directly because SetModel would call Detach and erase from members_
        // while this loop walks it.
        m->model_ = nullptr;
        m->StopMemoryWork();
    }
}

void FactionModel::SetDatabase(FactionDatabase database) {
    // Replaces the whole object, so pointers obtained earlier from database() no longer hold;
    // members fetch theirs through the model at each use.
    database_ = std::make_unique<FactionDatabase>(std::move(database));
}

void FactionModel::SetIdSource(IdSource source) {
    ids_ = std::move(source);
}

Guid FactionModel::NewId() {
    // An empty source falls back to the model's own generator.
    if (ids_) return Guid::Generate(ids_);
    return Guid::Generate([this] { return idRandom_.NextUInt(); });
}

void FactionModel::Advance(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0.0f)) return;
    clock_ += seconds;
    // The clock has already moved, so deeds go on ageing without a database; they are cleared at
    // the first clean-up after one is set.
    if (!database_) return;
    for (FactionMember* m : members_)
        if (m->cleanupRunning_ && clock_ >= m->nextCleanup_)
            m->CleanUpMemory(clock_, database_->memoryCleanupInterval, database_->emotionSettlePerSecond);
}

float FactionModel::GetPersonalityTrait(int factionId, int traitId) const {
    return database_ ? database_->GetPersonalityTrait(factionId, traitId) : 0.0f;
}

bool FactionModel::SetPersonalityTrait(int factionId, int traitId, float value) {
    return database_ && database_->SetPersonalityTrait(factionId, traitId, value);
}

float FactionModel::GetRelationshipTrait(int judgeId, int subjectId, int traitId) const {
    return database_ ? database_->GetRelationshipTrait(judgeId, subjectId, traitId) : 0.0f;
}

bool FactionModel::SetRelationshipTrait(int judgeId, int subjectId, int traitId, float value) {
    return database_ && database_->SetRelationshipTrait(judgeId, subjectId, traitId, value);
}

void FactionModel::ChangeMutualRelationship(int a, int b, std::span<const float> changes) {
    for (size_t t = 0; t < changes.size(); ++t) {
        const int trait = static_cast<int>(t);
        // The read may yield an inherited value, but the write goes to the judge's own
        // relationship, within 0..100: 95 plus 10 is stored as 100.
        SetRelationshipTrait(a, b, trait, GetRelationshipTrait(a, b, trait) + changes[t]);
        SetRelationshipTrait(b, a, trait, GetRelationshipTrait(b, a, trait) + changes[t]);
    }
}

void FactionModel::ChangeAcrossGroup(int leaderId, std::span<const int> memberIds,
                                     std::span<const float> changes) {
    for (int i : memberIds) {
        ChangeMutualRelationship(leaderId, i, changes);
        // Each pair comes up once from either side: with a change of 5, members 2 and 3 each gain
        // 10 about the other, barring the bounds.
        for (int j : memberIds) ChangeMutualRelationship(i, j, changes);
    }
}

bool FactionModel::ReportDeed(std::string_view tag, FactionMember& target, const FactionMember* actor) {
    if (!database_) return false;
    const FactionDatabase::DeedEffect* effect = database_->FindDeedEffect(tag);
    if (!effect) return false;
    const int actorId = actor ? actor->factionId() : target.factionId();
    const int targetId = target.factionId();

    // How much the deed speaks to the target's personality: -1..1, 0 without traits.
    const size_t traitCount = database_->personalityTraitCount();
    // Averages over all traits, including those the effect leaves out. With five traits, effect
    // values 1 and -0.5 against personality 80 and 40 give (0.8 - 0.2) / 5 = 0.12, so an impact of
    // 1 weighs 1.12.
    float fit = 0.0f;
    for (size_t t = 0; t < traitCount; ++t)
        fit += std::clamp(ValueOr0(effect->traitValues, t), -1.0f, 1.0f) *
               (database_->GetPersonalityTrait(targetId, static_cast<int>(t)) / 100.0f);
    if (traitCount > 0) fit /= static_cast<float>(traitCount);
    float weight = effect->impact * (1.0f + fit);

    const bool inShort = effect->shortTermSeconds > 0.0f, inLong = effect->longTermSeconds > 0.0f;
    // Actors and targets are matched by faction ID, so the same deed by another member of the
    // actor's faction counts as a repeat. Either memory will do.
    std::shared_ptr<Deed> deed = target.FindRemembered(effect->tag, actorId, targetId);
    if (deed) {
        // The same deed again while it is still remembered: it counts up and wears off.
        ++deed->repeatCount;
        weight /= static_cast<float>(deed->repeatCount);
    } else {
        deed = std::make_shared<Deed>();
        deed->id = NewId();
        deed->tag = effect->tag;
        deed->actorId = actorId;
        deed->targetId = targetId;
        deed->impact = effect->impact;
        deed->traitValues.resize(traitCount, 0.0f);
        for (size_t t = 0; t < traitCount; ++t) deed->traitValues[t] = ValueOr0(effect->traitValues, t);
        deed->confidence = effect->confidence;
        deed->pleasure = effect->pleasure;
        deed->arousal = effect->arousal;
        deed->dominance = effect->dominance;
    }
    // A repeat renews both times. The 0 is no real expiry: Remember takes the deed out of a memory
    // whose duration is 0.
    deed->shortTermExpiry = inShort ? clock_ + effect->shortTermSeconds : 0.0;
    deed->longTermExpiry = inLong ? clock_ + effect->longTermSeconds : 0.0;
    target.Remember(deed, inShort, inLong);

    const float strength = weight * effect->confidence;
    EmotionalState s = target.emotionalState();
    s.pleasure += effect->pleasure * strength;
    s.arousal += effect->arousal * strength;
    s.dominance += effect->dominance * strength;
    s.happiness += effect->pleasure * strength * kHappinessShare;
    // Goes through the setter so that the sums are bounded. The emotion's name stays as it was
    // until RefreshEmotionalState is called.
    target.SetEmotionalState(s);
    return true;
}

std::string FactionModel::ToText() const {
    return database_ ? database_->ToText() : std::string();
}

bool FactionModel::FromText(std::string_view text) {
    return database_ && database_->FromText(text);
}

void FactionModel::Attach(FactionMember* member) {
    if (std::find(members_.begin(), members_.end(), member) == members_.end()) members_.push_back(member);
}

void FactionModel::Detach(FactionMember* member) {
    std::erase(members_, member);
}

}  // namespace pl
