// The member text ("MemberData" + faction ID): exact layout, times left on the model's clock,
// round trip, and malformed texts that must leave the member as it was.
#include <gtest/gtest.h>

#include <string>

#include "platform/faction/faction_member.h"
#include "platform/faction/faction_model.h"
#include "tests/platform/faction/faction_fixture.h"

namespace {

// Faction 1, its four emotional values, then two deeds: one in both memories, one in long-term only.
const std::string kCanonical =
    "1,0.125,0.5,0.25,0,2,"
    "01234567-89ab-4def-bedc-ba9876543210,Greet,0,1,1,0,0,0,0,0,1,1,0.5,0.25,0,55,595,"
    "00000000-0000-4000-8000-000000000000,Scold;loudly,1,1,1,0.5,0,0,0,-1,3,1,-0.5,0,-0.5,0,25,";

struct MemberText : ::testing::Test {
    pl::FactionModel model;
    pl::FactionMember member;
    MemberText() {
        model.SetDatabase(pltest::MakeFactionDatabase());
        auto scold = *model.database()->FindDeedEffect("Scold");
        scold.tag = "Scold,loudly";
        scold.traitValues = {0.5f, 0.0f, 0.0f, 0.0f, -1.0f};
        model.database()->SetDeedEffect(scold);
        member.SetModel(&model);
        member.SwitchFaction(1);
    }
    // At clock 10: Greet by faction 0, Scold three times by the member itself; then 5 s pass.
    void Fill() {
        model.SetIdSource(pltest::ScriptedIds({0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u}));
        model.Advance(10.0f);
        pl::FactionMember leader(model, 0);
        model.ReportDeed("Greet", member, &leader);
        for (int i = 0; i < 3; ++i) model.ReportDeed("Scold,loudly", member);
        model.Advance(5.0f);
        member.SetEmotionalState({0.125f, 0.5f, 0.25f, 0.0f});
    }
};

TEST_F(MemberText, WritesTheLayoutWithTimesLeftOnTheClock) {
    Fill();
    EXPECT_EQ(member.ToText(), kCanonical);
}

TEST_F(MemberText, RoundTripsIntoAMemberOfAnotherModel) {
    Fill();
    pl::FactionModel later;
    later.SetDatabase(pltest::MakeFactionDatabase());
    later.Advance(1000.0f);
    pl::FactionMember restored(later, 4);
    ASSERT_TRUE(restored.FromText(member.ToText()));
    EXPECT_EQ(restored.factionId(), 1);  // switched to the text's faction
    EXPECT_EQ(restored.ToText(), kCanonical);
    ASSERT_EQ(restored.longTermMemory().size(), 2u);
    ASSERT_EQ(restored.shortTermMemory().size(), 1u);
    EXPECT_EQ(restored.shortTermMemory()[0], restored.longTermMemory()[0]);  // one deed in both memories
    EXPECT_EQ(restored.longTermMemory()[1]->tag, "Scold;loudly");            // as read, with the semicolon
    EXPECT_EQ(restored.longTermMemory()[0]->longTermExpiry, 1595.0);
    EXPECT_TRUE(restored.memoryCleanupRunning());
    // The clean-up runs again on the new clock: the scolding is forgotten after its 25 s.
    later.Advance(26.0f);
    EXPECT_EQ(restored.longTermMemory().size(), 1u);
}

TEST_F(MemberText, ReadingReplacesBothMemories) {
    Fill();
    ASSERT_TRUE(
        member.FromText("1,0,0,0,0,1,"
                        "not-a-guid,Old,3,1,2,0,0,0,0,0,1,1,0,0,0,-4,-1,"));
    ASSERT_EQ(member.longTermMemory().size(), 1u);
    EXPECT_TRUE(member.shortTermMemory().empty());  // seconds left below 0: not in short-term memory
    EXPECT_TRUE(member.longTermMemory()[0]->id.isNil());
    model.Advance(1.0f);
    EXPECT_TRUE(member.longTermMemory().empty());  // already expired
    // The emotional state and no memory count: a member that remembers nothing.
    Fill();
    ASSERT_TRUE(member.FromText("1,0.5,0,0,0,"));
    EXPECT_TRUE(member.longTermMemory().empty());
    EXPECT_EQ(member.emotionalState().happiness, 0.5f);
    // Emotional values out of bounds are kept within -1..1.
    ASSERT_TRUE(member.FromText("1,7,-7,nan,0,0,"));
    EXPECT_EQ(member.emotionalState(), (pl::EmotionalState{1.0f, -1.0f, 0.0f, 0.0f}));
}

TEST_F(MemberText, NothingHappensWithoutAModelOrDatabase) {
    pl::FactionMember loose;
    EXPECT_EQ(loose.ToText(), "");
    EXPECT_FALSE(loose.FromText(kCanonical));
    EXPECT_TRUE(loose.longTermMemory().empty());
    model.ClearDatabase();
    EXPECT_EQ(member.ToText(), "");
    EXPECT_FALSE(member.FromText(kCanonical));
    EXPECT_TRUE(member.longTermMemory().empty());
}

TEST_F(MemberText, MalformedTextsLeaveTheMemberAsItWas) {
    Fill();
    const std::string before = member.ToText();
    const char* bad[] = {
        "",
        "1,0.5,0,0,",                         // fewer than five values
        "1,0.5,0,0,0,-1,",                    // negative memory count
        "1,0.5,0,0,0,2147483647,x,",          // more deeds than the text holds
        "1,0.5,0,0,0,18446744073709551616,",  // a count beyond any integer
        "1,0.5,0,0,0,some,",                  // a count that is not a number
        "x,0.5,0,0,0,0,",                     // faction ID not a number
        ",0.5,0,0,0,0,",                      // faction ID missing
        "1,0.5,0,0,0,1,01234567-89ab-4def-bedc-ba9876543210,Greet,0,1,1,0,0,",  // a deed cut short
        "garbage, with, commas, and, words",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(member.FromText(text)) << '"' << text << '"';
        EXPECT_EQ(member.ToText(), before) << '"' << text << '"';
        EXPECT_EQ(member.factionId(), 1);
        EXPECT_TRUE(member.memoryCleanupRunning());
    }
    // The valid text cut after any of its values from the sixth on (five values and no count read as
    // a member that remembers nothing).
    const auto cuts = pltest::TruncationsOf(before, 6);
    EXPECT_EQ(cuts.size(), 34u);
    for (const auto& cut : cuts) {
        EXPECT_FALSE(member.FromText(cut)) << cut;
        ASSERT_EQ(member.ToText(), before) << cut;
    }
}

}  // namespace
