/*
 * Keeps a member bound to its model and maintains its two deed memories and its emotional state.
 * Constructor and destructor both go through SetModel, which registers with the model and starts
 * the clean-up schedule. From then on the model drives the work: it looks up and stores deeds when
 * one is reported, and calls CleanUpMemory as its clock advances. Both memories can hold the same
 * Deed object, so a change made through one shows in the other.
 */
#include "platform/faction/faction_member.h"

#include <algorithm>

#include "platform/faction/faction_model.h"

namespace pl {

FactionMember::FactionMember(FactionModel& model, int factionId) : factionId_(factionId) {
    SetModel(&model);
}

FactionMember::~FactionMember() {
    SetModel(nullptr);
}

void FactionMember::SetModel(FactionModel* model) {
    if (model_ == model) return;
    // The model lists its members by raw pointer, so the old one must drop this member before the
    // pointer to it is replaced.
    if (model_) model_->Detach(this);
    model_ = model;
    StopMemoryWork();
    if (model_) {
        model_->Attach(this);
        StartMemoryCleanup();
    }
}

void FactionMember::RefreshEmotionalState() {
    const FactionDatabase* db = model_ ? model_->database() : nullptr;
    emotionName_ = db ? db->NearestEmotion(state_) : std::string();
}

bool FactionMember::isInShortTermMemory(const Deed& deed) const {
    // Compares addresses, not contents: an equal copy of a remembered deed does not count.
    return std::any_of(shortTerm_.begin(), shortTerm_.end(), [&](const auto& d) { return d.get() == &deed; });
}

void FactionMember::Remember(const std::shared_ptr<Deed>& deed, bool shortTerm, bool longTerm) {
    auto place = [&](Memory& memory, bool keep) {
        const bool held = std::find(memory.begin(), memory.end(), deed) != memory.end();
        if (keep && !held) memory.push_back(deed);
        if (!keep && held) std::erase(memory, deed);
    };
    place(shortTerm_, shortTerm);
    place(longTerm_, longTerm);
}

std::shared_ptr<Deed> FactionMember::FindRemembered(std::string_view tag, int actorId, int targetId) const {
    for (const Memory* memory : {&shortTerm_, &longTerm_})
        for (const auto& d : *memory)
            if (d->tag == tag && d->actorId == actorId && d->targetId == targetId) return d;
    return nullptr;
}

void FactionMember::StartMemoryCleanup() {
    if (!model_) return;
    const FactionDatabase* db = model_->database();
    cleanupRunning_ = true;
    lastCleanup_ = model_->clock();
    nextCleanup_ = lastCleanup_ + (db ? db->memoryCleanupInterval : 1.0f);
}

void FactionMember::CleanUpMemory(double now, float interval, float settlePerSecond) {
    std::erase_if(shortTerm_, [&](const auto& d) { return d->shortTermExpiry <= now; });
    std::erase_if(longTerm_, [&](const auto& d) { return d->longTermExpiry <= now; });
    // Pleasure, arousal and dominance settle back toward calm; the mood stays.
    const float settle = static_cast<float>(now - lastCleanup_) * settlePerSecond;
    // Stops at 0 instead of crossing it: with a settle of 0.02, 0.015 becomes 0 and -0.5 becomes
    // -0.48.
    auto toward0 = [settle](float v) {
        return v > 0.0f ? std::max(0.0f, v - settle) : std::min(0.0f, v + settle);
    };
    state_.pleasure = toward0(state_.pleasure);
    state_.arousal = toward0(state_.arousal);
    state_.dominance = toward0(state_.dominance);
    lastCleanup_ = now;
    // Counted from now, so a long clock step causes one clean-up, not a series of overdue ones.
    nextCleanup_ = now + std::max(interval, 0.0f);
}

}  // namespace pl
