// Deed reports, the two memories, the model's clock with its clean-up, and the emotional state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/faction/faction_member.h"
#include "platform/faction/faction_model.h"
#include "platform/faction/faction_traits.h"
#include "tests/platform/faction/faction_fixture.h"

namespace {

// 8-4-4-4-12 lower-case hex digits, version 4, RFC variant.
bool IsRandomGuidText(const std::string& s) {
    // Must come first: the fixed positions read at the end rely on this length.
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = s[i];
        // Refuses both a missing hyphen at the four group borders and a hyphen anywhere else.
        if (hyphen != (c == '-')) return false;
        if (!hyphen && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    // Position 14 opens the third group and holds the version digit. Position 19 opens the fourth,
    // where the variant's top bits 10 leave 8, 9, a or b.
    return s[14] == '4' && std::string_view("89ab").find(s[19]) != std::string_view::npos;
}

// The leader keeps the faction a new member starts with, ID 0, while the pup is moved to faction
// 2. The tests tell actor and target apart by these IDs.
struct Deeds : ::testing::Test {
    pl::FactionModel model;
    pl::FactionMember leader;
    pl::FactionMember pup;
    Deeds() {
        model.SetDatabase(pltest::MakeFactionDatabase());
        leader.SetModel(&model);
        pup.SetModel(&model);
        pup.SwitchFaction(2);
    }
};

TEST_F(Deeds, AReportIsRememberedAndMovesTheEmotions) {
    ASSERT_TRUE(model.ReportDeed("Greet", pup, &leader));
    ASSERT_EQ(pup.longTermMemory().size(), 1u);
    ASSERT_EQ(pup.shortTermMemory().size(), 1u);
    const pl::Deed& d = *pup.longTermMemory()[0];
    // Compares addresses: both memories hold the same deed object, not two copies.
    EXPECT_EQ(pup.shortTermMemory()[0].get(), &d);
    EXPECT_EQ(d.tag, "Greet");
    EXPECT_EQ(d.actorId, 0);
    EXPECT_EQ(d.targetId, 2);
    EXPECT_EQ(d.repeatCount, 1);
    EXPECT_TRUE(IsRandomGuidText(d.id.ToString())) << d.id.ToString();
    EXPECT_FLOAT_EQ(pup.emotionalState().pleasure, 0.5f);
    EXPECT_FLOAT_EQ(pup.emotionalState().arousal, 0.25f);
    // The fixture's Greet sets no happiness, yet the mood moves along with the other values.
    EXPECT_FLOAT_EQ(pup.emotionalState().happiness, 0.125f);
    // The target remembers the deed; the actor does not.
    EXPECT_TRUE(leader.longTermMemory().empty());
    // Without an actor the target did it itself.
    ASSERT_TRUE(model.ReportDeed("Scold", leader));
    EXPECT_EQ(leader.longTermMemory()[0]->actorId, 0);
    EXPECT_TRUE(leader.shortTermMemory().empty());  // this deed never enters short-term memory
}

TEST_F(Deeds, UnknownTagsAndAMissingDatabaseChangeNothing) {
    EXPECT_FALSE(model.ReportDeed("Nonsense", pup));
    EXPECT_TRUE(pup.longTermMemory().empty());
    // A refused report must leave the emotions at their starting values as well.
    EXPECT_EQ(pup.emotionalState(), pl::EmotionalState{});
    model.ClearDatabase();
    EXPECT_FALSE(model.ReportDeed("Greet", pup));
    EXPECT_TRUE(pup.longTermMemory().empty());
}

TEST_F(Deeds, ARepeatInShortTermMemoryCountsUpAndWeighsLess) {
    model.ReportDeed("Greet", pup, &leader);
    model.ReportDeed("Greet", pup, &leader);
    ASSERT_EQ(pup.longTermMemory().size(), 1u);
    EXPECT_EQ(pup.longTermMemory()[0]->repeatCount, 2);
    EXPECT_FLOAT_EQ(pup.emotionalState().pleasure, 0.75f);  // 0.5, then half of it
    // Another actor is another deed.
    model.ReportDeed("Greet", pup, &pup);
    EXPECT_EQ(pup.longTermMemory().size(), 2u);
}

TEST_F(Deeds, ADeedSpeaksMoreToAMatchingPersonality) {
    // Works on a copy of the effect, which counts once SetDeedEffect puts it back under the same
    // tag.
    auto effect = *model.database()->FindDeedEffect("Greet");
    effect.traitValues = {1.0f, 0.0f, 0.0f, 0.0f, -1.0f};
    model.database()->SetDeedEffect(effect);
    model.SetPersonalityTrait(2, pl::PersonalityTrait::Loyalty, 100.0f);
    model.ReportDeed("Greet", pup);
    EXPECT_FLOAT_EQ(pup.emotionalState().pleasure, 0.5f * 1.2f);  // fit (1 x 1) / 5 traits
    model.SetPersonalityTrait(1, pl::PersonalityTrait::Sociability, 100.0f);
    pl::FactionMember other(model, 1);
    model.ReportDeed("Greet", other);
    // Sociability meets the effect's last trait value, -1, so the fit is (1 x -1) / 5 = -0.2 and
    // the deed weighs 0.8 of its normal strength.
    EXPECT_FLOAT_EQ(other.emotionalState().pleasure, 0.5f * 0.8f);
}

TEST_F(Deeds, TheClockForgetsShortTermThenLongTerm) {
    model.ReportDeed("Greet", pup);
    model.Advance(59.5f);
    EXPECT_EQ(pup.shortTermMemory().size(), 1u);
    // The clock reaches 60.5 s, past the 60 s that Greet stays in short-term memory but well
    // within its 600 s in long-term memory.
    model.Advance(1.0f);
    EXPECT_TRUE(pup.shortTermMemory().empty());
    EXPECT_EQ(pup.longTermMemory().size(), 1u);
    // Still remembered long-term: a repeat, back in short-term memory, remembered 600 s from now.
    model.ReportDeed("Greet", pup);
    ASSERT_EQ(pup.longTermMemory().size(), 1u);
    EXPECT_EQ(pup.longTermMemory()[0]->repeatCount, 2);
    EXPECT_EQ(pup.shortTermMemory().size(), 1u);
    // The repeat at 60.5 s moved the long-term expiry to 660.5 s. At 659.5 s the deed is still
    // held, though its first expiry, 600 s, has passed.
    model.Advance(599.0f);
    EXPECT_EQ(pup.longTermMemory().size(), 1u);
    // Lands exactly on 660.5 s, so a deed is forgotten at its expiry time and not just after it.
    model.Advance(1.0f);
    EXPECT_TRUE(pup.longTermMemory().empty());
    EXPECT_TRUE(pup.shortTermMemory().empty());
    // Forgotten altogether: new again.
    model.ReportDeed("Greet", pup);
    EXPECT_EQ(pup.longTermMemory()[0]->repeatCount, 1);
}

TEST_F(Deeds, EmotionsSettleAndTheNearestEmotionIsNamed) {
    // The fixture's database has settling switched off, so this test turns it on.
    model.database()->emotionSettlePerSecond = 0.1f;
    pup.RefreshEmotionalState();
    EXPECT_EQ(pup.currentEmotionName(), "Neutral");
    pup.SetEmotionalState({0.2f, 0.6f, 0.5f, -0.7f});
    pup.RefreshEmotionalState();
    EXPECT_EQ(pup.currentEmotionName(), "Dependent");
    // The first value is happiness and the second pleasure.
    pup.SetEmotionalState({0.2f, -3.0f, 0.0f, 0.0f});
    EXPECT_EQ(pup.emotionalState().pleasure, -1.0f);  // kept within -1..1
    model.Advance(2.0f);
    // Two seconds at 0.1 per second bring -1 up to -0.8.
    EXPECT_FLOAT_EQ(pup.emotionalState().pleasure, -0.8f);
    EXPECT_FLOAT_EQ(pup.emotionalState().happiness, 0.2f);  // the mood stays
    model.Advance(20.0f);
    // 20 s would allow a move of 2.0, but settling stops at zero instead of overshooting.
    EXPECT_EQ(pup.emotionalState().pleasure, 0.0f);
}

TEST_F(Deeds, IdentifiersComeFromTheInjectedSource) {
    model.SetIdSource(pltest::ScriptedIds({0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u}));
    model.ReportDeed("Greet", pup);
    // The four draws supply the 128 bits in order, except that two digits are adjusted: the c of
    // cdef becomes the version digit 4, and the f of fedc (1111) becomes b (1011) to carry the
    // variant bits.
    EXPECT_EQ(pup.longTermMemory()[0]->id.ToString(), "01234567-89ab-4def-bedc-ba9876543210");
    // Two models seeded alike hand out the same identifiers, seeded apart different ones.
    pl::FactionModel a(7), b(7), c(8);
    EXPECT_EQ(a.NewId(), b.NewId());
    EXPECT_NE(a.NewId(), c.NewId());
}

// Covers both orders of destruction. A member that goes first takes itself off the model's list; a
// model that goes first detaches its members, so they hold no pointer to it.
TEST_F(Deeds, MembersAndTheModelOutliveEachOther) {
    {
        pl::FactionMember brief(model, 1);
        EXPECT_EQ(model.members().size(), 3u);
    }
    EXPECT_EQ(model.members().size(), 2u);
    // Declared outside the block below so that it outlives the model.
    pl::FactionMember survivor;
    {
        pl::FactionModel shortLived;
        survivor.SetModel(&shortLived);
        EXPECT_TRUE(survivor.memoryCleanupRunning());
    }
    EXPECT_EQ(survivor.model(), nullptr);
    EXPECT_FALSE(survivor.memoryCleanupRunning());
    // Without a model there is nothing to write, so the text is empty.
    EXPECT_EQ(survivor.ToText(), "");
}

}  // namespace
