#pragma once
// The faction and relationship model: one per scene. It holds the database, its own clock (which
// the owner advances), the members bound to it, and the source of deed identifiers.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "platform/faction/faction_database.h"
#include "platform/faction/guid.h"

namespace pl {

class FactionMember;

class FactionModel {
public:
    using IdSource = std::function<std::uint32_t()>;

    // Deed identifiers come from a generator of the model's own, seeded here, until SetIdSource.
    explicit FactionModel(std::uint64_t idSeed = 1);
    ~FactionModel();  // members stay, without a model
    FactionModel(const FactionModel&) = delete;
    FactionModel& operator=(const FactionModel&) = delete;

    void SetDatabase(FactionDatabase database);
    void ClearDatabase() { database_.reset(); }
    bool hasDatabase() const { return database_ != nullptr; }
    FactionDatabase* database() { return database_.get(); }
    const FactionDatabase* database() const { return database_.get(); }

    void SetIdSource(IdSource source);
    Guid NewId();

    // The model's clock, in seconds. Advancing it runs every member's memory clean-up that is due.
    double clock() const { return clock_; }
    void Advance(float seconds);

    // Without a database: reads 0, sets nothing.
    float GetPersonalityTrait(int factionId, int traitId) const;
    bool SetPersonalityTrait(int factionId, int traitId, float value);
    float GetRelationshipTrait(int judgeId, int subjectId, int traitId) const;
    bool SetRelationshipTrait(int judgeId, int subjectId, int traitId, float value);

    // Adds changes[t] to relationship trait t of a about b and of b about a, each read then set
    // (so a about itself changes twice).
    void ChangeMutualRelationship(int a, int b, std::span<const float> changes);
    // A group-wide rise: for each member i, the leader and i change mutually, then i and every member
    // j (i itself included). Two members thus rise about each other by twice the change, the leader
    // and each member by the change.
    void ChangeAcrossGroup(int leaderId, std::span<const int> memberIds, std::span<const float> changes);

    // Hands a deed of this tag, done by `actor` (the target itself when none), to the target: it is
    // remembered (a repeat while still in short-term memory counts up and weighs less) and moves
    // the target's emotional state. False for an unknown tag or without a database.
    bool ReportDeed(std::string_view tag, FactionMember& target, const FactionMember* actor = nullptr);

    // The whole-model text ("FactionData"); empty without a database. Reading changes nothing
    // unless the text is sound; false when nothing was read.
    std::string ToText() const;
    bool FromText(std::string_view text);

    const std::vector<FactionMember*>& members() const { return members_; }

private:
    friend class FactionMember;
    void Attach(FactionMember* member);
    void Detach(FactionMember* member);

    std::unique_ptr<FactionDatabase> database_;
    double clock_ = 0.0;
    std::vector<FactionMember*> members_;
    Random idRandom_;
    IdSource ids_;
};

}  // namespace pl
