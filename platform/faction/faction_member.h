#pragma once
// A member of the relationship model: an animal's place in it, bound to a faction ID, with an
// emotional state and short- and long-term memories of deeds. A plain object that its owner keeps;
// it registers with its model so that the model's clock drives its memory clean-up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/faction/deed.h"
#include "platform/faction/emotional_state.h"

namespace pl {

class FactionModel;

class FactionMember {
public:
    using Memory = std::vector<std::shared_ptr<Deed>>;

    FactionMember() = default;
    explicit FactionMember(FactionModel& model, int factionId = 0);
    ~FactionMember();
    FactionMember(const FactionMember&) = delete;
    FactionMember& operator=(const FactionMember&) = delete;

    // Binding to a model starts the periodic memory clean-up; none (nullptr) stops it.
    void SetModel(FactionModel* model);
    FactionModel* model() const { return model_; }

    int factionId() const { return factionId_; }
    void SwitchFaction(int factionId) { factionId_ = factionId; }

    const EmotionalState& emotionalState() const { return state_; }
    void SetEmotionalState(const EmotionalState& state) { state_ = state.Bounded(); }
    // Names the emotion nearest to the current state (the database's emotions).
    void RefreshEmotionalState();
    const std::string& currentEmotionName() const { return emotionName_; }

    const Memory& shortTermMemory() const { return shortTerm_; }
    const Memory& longTermMemory() const { return longTerm_; }
    bool isInShortTermMemory(const Deed& deed) const;
    bool memoryCleanupRunning() const { return cleanupRunning_; }

    // The member text ("MemberData" + faction ID); empty without a model or database. Reading
    // changes nothing unless the text is sound; false when nothing was read.
    std::string ToText() const;
    bool FromText(std::string_view text);

private:
    friend class FactionModel;
    void Remember(const std::shared_ptr<Deed>& deed, bool shortTerm, bool longTerm);
    std::shared_ptr<Deed> FindRemembered(std::string_view tag, int actorId, int targetId) const;
    void StartMemoryCleanup();
    void StopMemoryWork() { cleanupRunning_ = false; }
    // Forgets what has expired and lets the emotions settle for the time since the last clean-up.
    void CleanUpMemory(double now, float interval, float settlePerSecond);

    FactionModel* model_ = nullptr;
    int factionId_ = 0;
    EmotionalState state_;
    std::string emotionName_;
    Memory shortTerm_;
    Memory longTerm_;
    bool cleanupRunning_ = false;
    double lastCleanup_ = 0.0;
    double nextCleanup_ = 0.0;
};

}  // namespace pl
