#pragma once
// The manager's part of the pack's relationships: the relationship model of the scene, the player's
// member component and one per mate spot, the trait changes the game makes, deed reports, and the
// snapshot of the model and its members in the save slot (every 2 s, read once at start-up).
#include <array>
#include <string_view>

#include "core/sim_facet.h"
#include "pack/faction_member_component.h"
#include "platform/core/ref.h"
#include "platform/faction/faction_model.h"

class SimRelationships : public SimFacet<SimRelationships> {
public:
    SimRelationships();

    pl::Ref<FactionMemberComponent> playerFactionMember;
    std::array<pl::Ref<FactionMemberComponent>, 9> mateFactionMembers{};  // by mate spot

    pl::FactionModel& factionModel() { return factionModel_; }
    const pl::FactionModel& factionModel() const { return factionModel_; }

    // Adds each change to the trait in both directions (action about target, target about action).
    void ChangeRelationshipTraits(const FactionMemberComponent& actionMember,
                                  const FactionMemberComponent& targetMember, float affinityChange,
                                  float trustChange, float maturityChange);
    // Pack-wide rises: the player and each member by the amount, two members about each other (and a
    // member about itself) by twice the amount.
    void IncreasePackTrust(float increaseAmount);
    void IncreasePackMaturity();  // maturity +2, every in-game hour
    // The deed reporter: a deed of this tag, done by the player's animal, handed to `target`.
    bool ReportDeed(std::string_view tag, FactionMemberComponent& target);

    // "FactionData" and "MemberData" + faction ID of the player and of every mate spot's member.
    void SaveFactionData();

    // Start-up: the model from "FactionData" (the scene-start step); the player's member switched to
    // curPackIndex and restored from its "MemberData"; a new pack's founder personality; and a mate
    // spot's member recorded, switched to its pack ID and restored.
    void RestoreFactionData();
    void RestorePlayerFactionMember();
    void SetFounderPersonality();
    void RestoreMateFactionMember(int mateSpot, int packId);

    // A newborn in mate spot `mateSpot`: its member joins as pack ID `packId` (nothing saved under that
    // ID is restored: it belonged to an animal before it), with its drawn personality and its first
    // relationships with the player and the pack (sim_relationships_birth.cpp).
    void JoinNewborn(int mateSpot, int packId);
    // A bonded wild animal in mate spot `mateSpot` joins the same way as `packId`, with the
    // bond's own ranges.
    void JoinBonded(int mateSpot, int packId);

    // The model's clock runs on scaled game time.
    void AdvanceRelationships(float deltaTime);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

    struct JoinRanges;

private:
    void JoinMember(int mateSpot, int packId, const JoinRanges& ranges);
    void RiseAcrossPack(float affinityChange, float trustChange, float maturityChange);
    void RestoreMember(FactionMemberComponent& c, int packId);

    pl::FactionModel factionModel_;
};
