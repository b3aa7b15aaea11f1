#include "pack/sim_relationships.h"

#include <optional>
#include <string>
#include <vector>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/pack_faction_database.h"
#include "platform/core/world.h"
#include "platform/faction/faction_traits.h"
#include "platform/faction/snapshot_reader.h"
#include "player/player_controller.h"

namespace {

constexpr float kHourlyMaturityRise = 2.0f;
// The founder is wholly loyal; its other traits are drawn in this range.
constexpr float kFounderLoyalty = 100.0f;
constexpr float kFounderTraitMin = 40.0f, kFounderTraitMax = 90.0f;

// The game keys every faction by a pack ID: a restored model must still hold each of 0..9 once, or
// the traits of a pack ID would silently go nowhere.
bool HoldsEveryPackId(const pl::FactionDatabase& db) {
    for (int p = 0; p < SimGameState::kPackSize; ++p) {
        int n = 0;
        for (const pl::Faction& f : db.factions()) n += f.id == p ? 1 : 0;
        if (n != 1) return false;
    }
    return true;
}

// The faction ID a member text starts with; nothing when it does not read as one.
std::optional<int> MemberTextFaction(std::string_view text) {
    pl::SnapshotReader r(text);
    int id = 0;
    if (!r.StrictInt(id)) return std::nullopt;
    return id;
}

}  // namespace

SimRelationships::SimRelationships() {
    factionModel_.SetDatabase(MakePackFactionDatabase());
}

void SimRelationships::ChangeRelationshipTraits(const FactionMemberComponent& actionMember,
                                                const FactionMemberComponent& targetMember,
                                                float affinityChange, float trustChange,
                                                float maturityChange) {
    const float changes[] = {affinityChange, trustChange, maturityChange};
    factionModel_.ChangeMutualRelationship(actionMember.factionId(), targetMember.factionId(), changes);
}

void SimRelationships::IncreasePackTrust(float increaseAmount) {
    RiseAcrossPack(0.0f, increaseAmount, 0.0f);
}

void SimRelationships::IncreasePackMaturity() {
    RiseAcrossPack(0.0f, 0.0f, kHourlyMaturityRise);
}

// The player with each mate spot's member, then every ordered pair of members (a member with itself
// too), each visit changing both directions.
void SimRelationships::RiseAcrossPack(float affinityChange, float trustChange, float maturityChange) {
    if (!playerFactionMember) return;
    std::vector<int> ids;
    for (const auto& m : mateFactionMembers)
        if (m) ids.push_back(m->factionId());
    const float changes[] = {affinityChange, trustChange, maturityChange};
    factionModel_.ChangeAcrossGroup(playerFactionMember->factionId(), ids, changes);
}

bool SimRelationships::ReportDeed(std::string_view tag, FactionMemberComponent& target) {
    const FactionMemberComponent* actor = playerFactionMember.get();
    return factionModel_.ReportDeed(tag, target.member(), actor ? &actor->member() : nullptr);
}

void SimRelationships::SaveFactionData() {
    SimManager& s = sim();
    auto& store = s.store();
    store.SetString(s.SlotKey(stems::kFactionData), factionModel_.ToText());
    auto saveMember = [&](const FactionMemberComponent& c) {
        // Keys are built from pack IDs only; a member outside them has no key of its own.
        if (!SimGameState::IsPackId(c.factionId())) return;
        store.SetString(s.SlotKey(stems::kMemberData, c.factionId()), c.member().ToText());
    };
    if (playerFactionMember) saveMember(*playerFactionMember);
    for (const auto& m : mateFactionMembers)
        if (m) saveMember(*m);
}

void SimRelationships::RestoreFactionData() {
    SimManager& s = sim();
    pl::Random& random = s.world().random();
    factionModel_.SetIdSource([&random] { return random.NextUInt(); });
    const std::string text = s.store().GetString(s.SlotKey(stems::kFactionData));
    if (text.empty()) return;  // a slot never played starts with the model as built
    pl::FactionDatabase& db = *factionModel_.database();
    const pl::FactionDatabase before = db;
    if (factionModel_.FromText(text) && HoldsEveryPackId(db)) return;
    db = before;
    s.world().log().Warning(
        "Relationships: the saved faction data does not read; the relationships are not restored");
}

void SimRelationships::RestorePlayerFactionMember() {
    SimManager& s = sim();
    if (!s.curPlayer) return;
    pl::GameObject& player = s.curPlayer->gameObject();
    FactionMemberComponent* c = player.GetComponent<FactionMemberComponent>();
    // Every animal of the pack is a member: a player object without one gets its own.
    if (!c) c = &player.AddComponent<FactionMemberComponent>();
    playerFactionMember = c;
    RestoreMember(*c, s.curPackIndex);
}

void SimRelationships::SetFounderPersonality() {
    pl::Random& random = sim().world().random();
    constexpr int founder = 0;  // a new pack is its founder alone
    factionModel_.SetPersonalityTrait(founder, pl::PersonalityTrait::Loyalty, kFounderLoyalty);
    for (int t : {pl::PersonalityTrait::Courage, pl::PersonalityTrait::Cunning,
                  pl::PersonalityTrait::Kindness, pl::PersonalityTrait::Sociability})
        factionModel_.SetPersonalityTrait(founder, t, random.Range(kFounderTraitMin, kFounderTraitMax));
}

void SimRelationships::RestoreMateFactionMember(int mateSpot, int packId) {
    SimManager& s = sim();
    if (mateSpot < 0 || mateSpot >= SimGameState::kMateSpotCount) return;
    auto& slot = mateFactionMembers[size_t(mateSpot)];
    const pl::Ref<pl::GameObject>& mate = s.mateAnimals[size_t(mateSpot)];
    slot = mate ? mate->GetComponentInChildren<FactionMemberComponent>(true) : nullptr;
    if (slot) RestoreMember(*slot, packId);
}

void SimRelationships::RestoreMember(FactionMemberComponent& c, int packId) {
    SimManager& s = sim();
    c.member().SetModel(&factionModel_);
    c.member().SwitchFaction(packId);
    if (!SimGameState::IsPackId(packId)) return;
    const std::string text = s.store().GetString(s.SlotKey(stems::kMemberData, packId));
    if (text.empty()) return;
    // The text under a pack ID's key names that pack ID; one naming another would move this member
    // into another animal's place and its next snapshot over that animal's key.
    const std::optional<int> id = MemberTextFaction(text);
    if (id == packId && c.member().FromText(text)) return;
    s.world().log().Warning("Relationships: the saved member data of pack ID " + std::to_string(packId) +
                            " does not read; it is not restored");
}

void SimRelationships::AdvanceRelationships(float deltaTime) {
    factionModel_.Advance(deltaTime);
}

void SimRelationships::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("playerFactionMember", &SimRelationships::playerFactionMember);
    t.Field("mateFactionMembers", &SimRelationships::mateFactionMembers);
    t.Method("IncreasePackTrust", &SimRelationships::IncreasePackTrust);
    t.Method("IncreasePackMaturity", &SimRelationships::IncreasePackMaturity);
    t.Method("SaveFactionData", &SimRelationships::SaveFactionData);
}
