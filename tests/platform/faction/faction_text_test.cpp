// The whole-model text ("FactionData"): exact layout, round trip with escaped names, reading by
// position, and malformed texts that must leave the model as it was.
#include <gtest/gtest.h>

#include <string>

#include "platform/faction/faction_model.h"
#include "platform/faction/faction_traits.h"
#include "tests/platform/faction/faction_fixture.h"

namespace {

using pl::RelationshipTrait::Affinity;
using pl::RelationshipTrait::Maturity;
using pl::RelationshipTrait::Trust;

// Three factions, five personality values each, then parents and relationships.
const std::string kCanonical =
    "3,"
    "0,Den,100,40.5,0,0,90,0,1,1,0,70,25.25,10,"
    "1,Ash%COMMA% %QUOTE%the%QUOTE% bold%NEWLINE%second,50,50,50,50,50,0,2,0,1,60,0.1,30,2,0,1,2,3,"
    "2,Pup,0,0,0,0,0,1,0,0,";

struct FactionText : ::testing::Test {
    pl::FactionModel model;
    FactionText() { model.SetDatabase(pltest::MakeFactionDatabase()); }
    void Fill(pl::FactionModel& m) {
        m.SetPersonalityTrait(0, 0, 100.0f);
        m.SetPersonalityTrait(0, 1, 40.5f);
        m.SetPersonalityTrait(0, 4, 90.0f);
        for (int t = 0; t < 5; ++t) m.SetPersonalityTrait(1, t, 50.0f);
        m.SetRelationshipTrait(0, 1, Affinity, 70.0f);
        m.SetRelationshipTrait(0, 1, Trust, 25.25f);
        m.SetRelationshipTrait(0, 1, Maturity, 10.0f);
        m.SetRelationshipTrait(1, 0, Affinity, 60.0f);
        m.SetRelationshipTrait(1, 0, Trust, 0.1f);
        m.SetRelationshipTrait(1, 0, Maturity, 30.0f);
        m.database()->FindFaction(1)->relationships.back().inheritable = true;
        m.SetRelationshipTrait(1, 2, Affinity, 1.0f);
        m.SetRelationshipTrait(1, 2, Trust, 2.0f);
        m.SetRelationshipTrait(1, 2, Maturity, 3.0f);
    }
};

TEST_F(FactionText, WritesTheLayoutValueByValue) {
    Fill(model);
    EXPECT_EQ(model.ToText(), kCanonical);
}

TEST_F(FactionText, RoundTripsIntoAFreshModelWithEscapedNames) {
    Fill(model);
    pl::FactionModel restored;
    restored.SetDatabase(pltest::MakeFactionDatabase());
    restored.database()->FindFaction(1)->name = "placeholder";
    ASSERT_TRUE(restored.FromText(model.ToText()));
    EXPECT_EQ(restored.ToText(), kCanonical);
    EXPECT_EQ(restored.database()->FindFaction(1)->name, pltest::kAwkwardName);
    EXPECT_EQ(restored.GetRelationshipTrait(0, 1, Trust), 25.25f);
    EXPECT_TRUE(restored.database()->FindFaction(1)->FindRelationship(0)->inheritable);
    EXPECT_EQ(restored.database()->FindFaction(2)->parents, std::vector<int>{0});
}

TEST_F(FactionText, ReadsByPositionAndReplacesWhatEachFactionHeld) {
    Fill(model);
    // Two factions in the text for three in the database, then values nobody reads.
    ASSERT_TRUE(
        model.FromText("2,5,Renamed,1,2,3,4,5,2,7,8,1,9,2,11,12,13,"
                       "6,Second,0,0,0,0,0,0,0,junk,more,"));
    const auto& f = model.database()->factions();
    EXPECT_EQ(f[0].id, 5);
    EXPECT_EQ(f[0].name, "Renamed");
    EXPECT_EQ(f[0].parents, (std::vector<int>{7, 8}));
    ASSERT_EQ(f[0].relationships.size(), 1u);  // the old one about faction 1 is gone
    EXPECT_EQ(f[0].relationships[0].subjectId, 9);
    EXPECT_FALSE(f[0].relationships[0].inheritable);  // only a 1 reads as inheritable
    EXPECT_EQ(f[0].relationships[0].traits, (std::vector<float>{11, 12, 13}));
    EXPECT_EQ(f[1].id, 6);
    EXPECT_TRUE(f[1].relationships.empty());
    EXPECT_EQ(f[2].name, "Pup");  // not in the text: untouched
    // More factions in the text than in the database: the extra ones are not read.
    pl::FactionModel small;
    pl::FactionDatabase one;
    one.AddFaction(0, "Only");
    small.SetDatabase(one);
    ASSERT_TRUE(small.FromText(kCanonical));
    EXPECT_EQ(small.ToText(), "1,0,Den,100,40.5,0,0,90,0,1,1,0,70,25.25,10,");
}

TEST_F(FactionText, ValuesThatDoNotParseReadAsZeroAndTraitsStayInBounds) {
    ASSERT_TRUE(model.FromText("1,0,Den,abc,250,-3,1e3,,0,1,1,1,x,101,-0.5,"));
    EXPECT_EQ(model.ToText().substr(0, 40), "3,0,Den,0,100,0,100,0,0,1,1,1,0,100,0,1,");
}

TEST_F(FactionText, NothingHappensWithoutADatabaseOrText) {
    pl::FactionModel bare;
    EXPECT_EQ(bare.ToText(), "");
    EXPECT_FALSE(bare.FromText(kCanonical));
    EXPECT_FALSE(model.FromText(""));
    EXPECT_TRUE(model.FromText("0,"));  // a database of no factions reads, and changes nothing
}

TEST_F(FactionText, MalformedTextsLeaveTheModelAsItWas) {
    Fill(model);
    const std::string before = model.ToText();
    const char* bad[] = {
        "",
        ",",
        "3,",                                      // truncated after the count
        "-1,",                                     // negative faction count
        "2147483647,0,Den,1,2,3,4,5,0,0,",         // more factions than the text holds
        "99999999999,0,Den,",                      // a count beyond any integer
        "three,0,Den,1,2,3,4,5,0,0,",              // a count that is not a number
        "1,0,Den,1,2,3,4,5,-2,0,",                 // negative parent count
        "1,0,Den,1,2,3,4,5,5,1,2,",                // parents beyond the end
        "1,0,Den,1,2,3,4,5,x,0,",                  // parent count not a number
        "1,0,Den,1,2,3,4,5,1,zero,0,",             // parent ID not a number
        "1,0,Den,1,2,3,4,5,0,-1,",                 // negative relationship count
        "1,0,Den,1,2,3,4,5,0,1000000,1,1,1,1,1,",  // relationships beyond the end
        "1,0,Den,1,2,3,4,5,0,1,1,1,1,1,",          // a relationship cut short
        "1,0,Den,1,2,3,4,5,0,1,?,1,1,1,1,",        // subject ID not a number
        "1,zero,Den,1,2,3,4,5,0,0,",               // faction ID not a number
        "1,0,Den,1,2,3,",                          // a faction cut short
        "lorem ipsum dolor",
        "\n\n\n",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(model.FromText(text)) << '"' << text << '"';
        EXPECT_EQ(model.ToText(), before) << '"' << text << '"';
    }
    // A valid text cut after any of its values but the last.
    for (const auto& cut : pltest::TruncationsOf(before)) {
        EXPECT_FALSE(model.FromText(cut)) << cut;
        ASSERT_EQ(model.ToText(), before) << cut;
    }
}

}  // namespace
