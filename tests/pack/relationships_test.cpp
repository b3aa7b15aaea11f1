// The pack's relationships through the game manager: the model restored at start-up, the snapshot
// every 2 s, saved texts that do not read, and the trait rises the game makes.
#include <gtest/gtest.h>

#include <string>

#include "pack/faction_member_component.h"
#include "pack/pack_faction_database.h"
#include "platform/faction/faction_traits.h"
#include "platform/sky/sky_clock.h"
#include "tests/core/sim_test_world.h"

namespace {

using simtest::SimWorld;
namespace RT = pl::RelationshipTrait;
namespace PT = pl::PersonalityTrait;

// A pack already founded in slot `slot` (species 0) with `roster` as its natural order, so start-up
// rolls no founder personality.
void SaveRoster(pl::KeyValueStore& st, int slot, const std::array<int, 10>& roster) {
    st.SetInt("SavedGameIndex", slot);
    for (int o = 0; o < 10; ++o)
        st.SetInt(std::to_string(slot) + "0" + std::to_string(o) + "WolfPackIndex", roster[o]);
}

constexpr std::array<int, 10> kNaturalRoster{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// A member object in mate spot `spot` with pack ID `packId`, recorded as the pack loading does.
FactionMemberComponent& AddMate(SimWorld& w, int spot, int packId) {
    pl::GameObject& go = w.world.CreateObject("Mate" + std::to_string(spot));
    auto& c = go.AddComponent<FactionMemberComponent>();
    w.sim().mateAnimals[size_t(spot)] = &go;
    w.sim().RestoreMateFactionMember(spot, packId);
    return c;
}

float Trait(SimWorld& w, int judge, int subject, int trait) {
    return w.sim().factionModel().GetRelationshipTrait(judge, subject, trait);
}

TEST(RelationshipsTest, StartUpRestoresTheModelAndThePlayersMember) {
    SimWorld w;
    auto& st = w.store();
    SaveRoster(st, 2, {3, 1, 2, 0, 4, 5, 6, 7, 8, 9});
    pl::FactionDatabase saved = MakePackFactionDatabase();
    saved.SetRelationshipTrait(3, 1, RT::Affinity, 73.5f);
    saved.SetPersonalityTrait(3, PT::Courage, 66.0f);
    st.SetString("2FactionData", saved.ToText());
    // Pack ID 3 is under control: its member text, with one deed still in short-term memory.
    st.SetString("2MemberData3",
                 "3,0.25,0.5,-0.25,0.125,1,0123abcd-0000-4000-8000-000000000001,Clean,0,3,1,0.2,0,0,0.8,0.3,"
                 "1,1,0.5,-0.3,0,10,500,");
    st.SetString("2MemberData0", "0,0.75,0,0,0,");  // the founder, not under control: not read
    w.Start();

    SimManager& s = w.sim();
    EXPECT_EQ(Trait(w, 3, 1, RT::Affinity), 73.5f);
    EXPECT_EQ(s.factionModel().GetPersonalityTrait(3, PT::Courage), 66.0f);
    EXPECT_EQ(s.factionModel().GetPersonalityTrait(3, PT::Loyalty),
              0.0f);  // no founder roll for a saved pack
    ASSERT_TRUE(s.playerFactionMember);
    EXPECT_EQ(s.playerFactionMember->gameObject().name(), "Player");
    const pl::FactionMember& m = s.playerFactionMember->member();
    EXPECT_EQ(m.factionId(), 3);
    EXPECT_EQ(m.emotionalState().happiness, 0.25f);
    EXPECT_EQ(m.emotionalState().dominance, 0.125f);
    ASSERT_EQ(m.longTermMemory().size(), 1u);
    EXPECT_EQ(m.shortTermMemory().size(), 1u);
    EXPECT_EQ(m.longTermMemory()[0]->tag, "Clean");
    EXPECT_EQ(m.longTermMemory()[0]->id.ToString(), "0123abcd-0000-4000-8000-000000000001");

    // The model's clock runs with the game: the deed leaves short-term memory after its 10 s.
    w.Advance(10.5f);
    EXPECT_GE(s.factionModel().clock(), 10.0);
    EXPECT_TRUE(m.shortTermMemory().empty());
    EXPECT_EQ(m.longTermMemory().size(), 1u);
}

TEST(RelationshipsTest, SnapshotEveryTwoSecondsUnderSlotKeys) {
    SimWorld w;
    auto& st = w.store();
    st.SetInt("0AnimalIndex", 1);  // species 1: the keys still carry the slot only
    w.Start();
    SimManager& s = w.sim();
    FactionMemberComponent& mate = AddMate(w, 4, 6);
    ASSERT_EQ(s.mateFactionMembers[4].get(), &mate);
    EXPECT_EQ(mate.factionId(), 6);

    w.Advance(1.9f);
    EXPECT_FALSE(st.HasKey("0FactionData"));
    EXPECT_FALSE(st.HasKey("0MemberData0"));
    w.Advance(0.2f);
    ASSERT_TRUE(st.HasKey("0FactionData"));
    EXPECT_EQ(st.GetString("0FactionData"), s.factionModel().ToText());
    EXPECT_EQ(st.GetString("0MemberData0"), s.playerFactionMember->member().ToText());
    EXPECT_EQ(st.GetString("0MemberData6"), mate.member().ToText());
    for (int p : {1, 2, 3, 4, 5, 7, 8, 9}) EXPECT_FALSE(st.HasKey("0MemberData" + std::to_string(p))) << p;

    // A new pack's founder: wholly loyal, the other four traits within 40..90; saved with the model.
    pl::FactionDatabase read = MakePackFactionDatabase();
    ASSERT_TRUE(read.FromText(st.GetString("0FactionData")));
    EXPECT_EQ(read.GetPersonalityTrait(0, PT::Loyalty), 100.0f);
    for (int t : {PT::Courage, PT::Cunning, PT::Kindness, PT::Sociability}) {
        EXPECT_GE(read.GetPersonalityTrait(0, t), 40.0f) << t;
        EXPECT_LE(read.GetPersonalityTrait(0, t), 90.0f) << t;
    }

    // What changes in between is in the next snapshot, 2 s later.
    s.ChangeRelationshipTraits(*s.playerFactionMember, mate, 2.0f, 1.0f, 0.0f);
    ASSERT_TRUE(s.ReportDeed("Protect", *s.playerFactionMember));
    w.Advance(1.0f);
    EXPECT_NE(st.GetString("0FactionData"), s.factionModel().ToText());
    w.Advance(1.1f);
    read = MakePackFactionDatabase();
    ASSERT_TRUE(read.FromText(st.GetString("0FactionData")));
    EXPECT_EQ(read.GetRelationshipTrait(0, 6, RT::Affinity), 2.0f);
    EXPECT_EQ(read.GetRelationshipTrait(6, 0, RT::Trust), 1.0f);
    pl::FactionModel model;
    model.SetDatabase(MakePackFactionDatabase());
    pl::FactionMember back(model, 0);
    ASSERT_TRUE(back.FromText(st.GetString("0MemberData0")));
    ASSERT_EQ(back.longTermMemory().size(), 1u);
    EXPECT_EQ(back.longTermMemory()[0]->tag, "Protect");
}

TEST(RelationshipsTest, EveryDeedTheGameReportsIsKnown) {
    SimWorld w;
    w.Start();
    SimManager& s = w.sim();
    for (const char* tag : {"Bond", "Clean", "Play", "Snuggle", "Wrestle", "Roar", "Sing", "Protect"})
        EXPECT_TRUE(s.ReportDeed(tag, *s.playerFactionMember)) << tag;
    EXPECT_FALSE(s.ReportDeed("Nap", *s.playerFactionMember));
    EXPECT_EQ(s.playerFactionMember->member().longTermMemory().size(), 8u);
}

// Saved texts are outside input: one that does not read leaves the model (or member) as built, the
// game runs on and its next snapshot is sound.
TEST(RelationshipsTest, SavedTextsThatDoNotReadLeaveTheModelAsBuilt) {
    const std::string built = MakePackFactionDatabase().ToText();
    const struct {
        const char* name;
        std::string factionData;
        std::string memberData;
    } cases[] = {
        {"not numbers", "garbage,and,more,", "abc,1,2,3,4,"},
        {"negative count", "-1,", "0,0.5,0,0,0,-3,"},
        {"huge count", "99999999,", "0,0.5,0,0,0,99999999,"},
        {"truncated", built.substr(0, built.size() / 2), "0,0.5,0,"},
        {"founder renumbered", "1,7,Founder,0,0,0,0,0,0,0,", "7,0.5,0,0,0,"},
        {"founder's ID twice", "2,0,A,0,0,0,0,0,0,0,0,B,0,0,0,0,0,0,0,", "12345678901,0.5,0,0,0,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimWorld w;
        auto& st = w.store();
        SaveRoster(st, 0, kNaturalRoster);
        st.SetString("0FactionData", c.factionData);
        st.SetString("0MemberData0", c.memberData);
        w.Start();
        SimManager& s = w.sim();
        EXPECT_EQ(s.factionModel().ToText(), built);
        const pl::FactionMember& m = s.playerFactionMember->member();
        EXPECT_EQ(m.factionId(), 0);
        EXPECT_EQ(m.emotionalState(), pl::EmotionalState{});
        EXPECT_TRUE(m.longTermMemory().empty());
        EXPECT_TRUE(w.world.log().Contains(
            "Relationships: the saved faction data does not read; the relationships are not restored"));
        EXPECT_TRUE(w.world.log().Contains(
            "Relationships: the saved member data of pack ID 0 does not read; it is not restored"));

        w.Advance(2.1f);
        EXPECT_EQ(st.GetString("0FactionData"), built);
        EXPECT_EQ(st.GetString("0MemberData0"), m.ToText());
        EXPECT_FALSE(st.HasKey("0MemberData7"));  // a text naming another pack ID moves nobody
    }
}

TEST(RelationshipsTest, PackWideRisesThroughTheManager) {
    SimWorld w;
    SaveRoster(w.store(), 0, kNaturalRoster);
    w.Start();
    SimManager& s = w.sim();
    AddMate(w, 0, 1);
    AddMate(w, 2, 3);

    // One in-game hour of the sky clock: maturity player-member +2, member-member +4 each way.
    auto& sky = w.Get<pl::SkyClock>("Sky");
    ASSERT_TRUE(sky.SetTime(8, 59, 30));
    w.Advance(2.0f);
    EXPECT_EQ(sky.now().hour, 9);
    for (int p : {1, 3}) {
        EXPECT_EQ(Trait(w, 0, p, RT::Maturity), 2.0f) << p;
        EXPECT_EQ(Trait(w, p, 0, RT::Maturity), 2.0f) << p;
        EXPECT_EQ(Trait(w, p, p, RT::Maturity), 4.0f) << p;
        EXPECT_EQ(Trait(w, 0, p, RT::Trust), 0.0f) << p;
        EXPECT_EQ(Trait(w, 0, p, RT::Affinity), 0.0f) << p;
    }
    EXPECT_EQ(Trait(w, 1, 3, RT::Maturity), 4.0f);
    EXPECT_EQ(Trait(w, 3, 1, RT::Maturity), 4.0f);
    EXPECT_EQ(Trait(w, 0, 2, RT::Maturity), 0.0f);  // pack ID 2 has no member in the scene

    // Pack trust by name (a kill raises it by 1), then one care interaction with a single member.
    s.CallMethod("IncreasePackTrust", 1.5f);
    EXPECT_EQ(Trait(w, 0, 1, RT::Trust), 1.5f);
    EXPECT_EQ(Trait(w, 3, 1, RT::Trust), 3.0f);
    s.ChangeRelationshipTraits(*s.playerFactionMember, *s.mateFactionMembers[2], 2.0f, 1.0f, 0.0f);
    EXPECT_EQ(Trait(w, 0, 3, RT::Affinity), 2.0f);
    EXPECT_EQ(Trait(w, 3, 0, RT::Affinity), 2.0f);
    EXPECT_EQ(Trait(w, 3, 0, RT::Trust), 2.5f);
    EXPECT_EQ(Trait(w, 0, 1, RT::Affinity), 0.0f);

    // A member gone from its spot takes no part in the next rise; traits stop at 100.
    w.world.Destroy(*s.mateAnimals[0]);
    w.Frames(1);
    s.IncreasePackMaturity();
    EXPECT_EQ(Trait(w, 0, 1, RT::Maturity), 2.0f);
    EXPECT_EQ(Trait(w, 0, 3, RT::Maturity), 4.0f);
    s.IncreasePackTrust(500.0f);
    EXPECT_EQ(Trait(w, 0, 3, RT::Trust), 100.0f);
}

}  // namespace
