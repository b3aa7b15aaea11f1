// Personality and relationship traits: bounds, inheritance through parents, mutual changes and the
// group-wide rise.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/faction/faction_model.h"
#include "platform/faction/faction_traits.h"
#include "tests/platform/faction/faction_fixture.h"

namespace {

using pl::RelationshipTrait::Affinity;
using pl::RelationshipTrait::Maturity;
using pl::RelationshipTrait::Trust;

// Exercises the trait getters and setters of a FactionModel, with a fresh model and database for
// each test because gtest builds a new fixture object every time. Values go in through the model's
// setters or straight into the database it hands out, and come back through getters that name the
// judging faction first and its subject second. Where a judge has no relationship of its own, the
// getter can answer from a parent's. The mutual and group changes add to what is already stored,
// so the order of statements within a test matters.
struct Relationships : ::testing::Test {
    pl::FactionModel model;
    Relationships() { model.SetDatabase(pltest::MakeFactionDatabase()); }
};

TEST_F(Relationships, SetValuesStayWithinBounds) {
    struct Case {
        float value;
        bool set;
        float stored;
    };
    // The rows share one stored value and must keep their order: NaN is refused and has to leave
    // the 55.5 of the row before. Infinity is accepted and stored as the upper bound, 100.
    const Case cases[] = {{55.5f, true, 55.5f},
                          {NAN, false, 55.5f},
                          {150.0f, true, 100.0f},
                          {-5.0f, true, 0.0f},
                          {INFINITY, true, 100.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(model.SetPersonalityTrait(1, pl::PersonalityTrait::Courage, c.value), c.set) << c.value;
        EXPECT_EQ(model.GetPersonalityTrait(1, pl::PersonalityTrait::Courage), c.stored) << c.value;
        EXPECT_EQ(model.SetRelationshipTrait(1, 0, Trust, c.value), c.set) << c.value;
        EXPECT_EQ(model.GetRelationshipTrait(1, 0, Trust), c.stored) << c.value;
    }
}

TEST_F(Relationships, UnknownFactionsAndTraitsAreLeftAlone) {
    EXPECT_FALSE(model.SetPersonalityTrait(7, 0, 50.0f));
    // Indexes 5 and -1 lie just outside the personality traits, one at each end.
    EXPECT_FALSE(model.SetPersonalityTrait(0, 5, 50.0f));
    EXPECT_FALSE(model.SetPersonalityTrait(0, -1, 50.0f));
    EXPECT_FALSE(model.SetRelationshipTrait(7, 0, Trust, 50.0f));
    EXPECT_FALSE(model.SetRelationshipTrait(0, 1, 3, 50.0f));
    // A getter answers 0 for an unknown faction or trait, so a caller cannot tell this from a
    // stored 0.
    EXPECT_EQ(model.GetPersonalityTrait(7, 0), 0.0f);
    EXPECT_EQ(model.GetRelationshipTrait(0, 1, 3), 0.0f);
    // A subject needs no faction of its own, only the judge does.
    EXPECT_TRUE(model.SetRelationshipTrait(0, 42, Affinity, 60.0f));
    EXPECT_EQ(model.GetRelationshipTrait(0, 42, Affinity), 60.0f);

    // A model that was never given a database refuses changes and reads 0.
    pl::FactionModel empty;
    EXPECT_FALSE(empty.SetRelationshipTrait(0, 1, Trust, 10.0f));
    EXPECT_EQ(empty.GetRelationshipTrait(0, 1, Trust), 0.0f);
}

TEST_F(Relationships, AChildTakesOverOnlyInheritableRelationships) {
    auto& db = *model.database();
    db.SetRelationshipTrait(0, 1, Trust, 40.0f);
    EXPECT_EQ(model.GetRelationshipTrait(2, 1, Trust), 0.0f);  // not inheritable yet
    // The pointer is used unchecked, relying on the Trust set above having given faction 0 a
    // relationship to 1.
    db.FindFaction(0)->FindRelationship(1)->inheritable = true;
    EXPECT_EQ(model.GetRelationshipTrait(2, 1, Trust), 40.0f);
    // Its own relationship wins, and setting one never touches the parent's.
    model.SetRelationshipTrait(2, 1, Trust, 15.0f);
    EXPECT_EQ(model.GetRelationshipTrait(2, 1, Trust), 15.0f);
    EXPECT_EQ(model.GetRelationshipTrait(0, 1, Trust), 40.0f);
    // Parent lists that loop end the search.
    db.FindFaction(0)->parents = {2};
    // With both lists empty nothing can answer, so the search goes from 2 to 0 and back to 2,
    // where it has to give up with 0.
    db.FindFaction(2)->relationships.clear();
    db.FindFaction(0)->relationships.clear();
    EXPECT_EQ(model.GetRelationshipTrait(2, 1, Trust), 0.0f);
}

TEST_F(Relationships, MutualChangesReadThenSetBothWays) {
    model.SetRelationshipTrait(0, 1, Affinity, 70.0f);
    model.SetRelationshipTrait(1, 0, Affinity, 99.0f);
    // Entries are ordered by trait: 2 for Affinity, 1 for Trust, 0 for Maturity.
    const float change[] = {2.0f, 1.0f, 0.0f};
    model.ChangeMutualRelationship(0, 1, change);
    EXPECT_EQ(model.GetRelationshipTrait(0, 1, Affinity), 72.0f);
    // Each direction adds to its own value: 70 + 2 = 72 one way, 99 + 2 = 101 cut to 100 the
    // other.
    EXPECT_EQ(model.GetRelationshipTrait(1, 0, Affinity), 100.0f);  // kept at the bound
    EXPECT_EQ(model.GetRelationshipTrait(0, 1, Trust), 1.0f);
    EXPECT_EQ(model.GetRelationshipTrait(1, 0, Trust), 1.0f);
    // About itself the change lands twice.
    model.ChangeMutualRelationship(2, 2, change);
    // The second direction reads what the first has just stored, 0 + 2 + 2 = 4. Reading both
    // values before setting either would give 2.
    EXPECT_EQ(model.GetRelationshipTrait(2, 2, Affinity), 4.0f);
    // A negative change lowers, never below 0.
    const float drop[] = {-80.0f};
    // The list may be shorter than the number of traits; this one holds Affinity alone. 72 - 80
    // ends at 0, and 100 - 80 leaves 20.
    model.ChangeMutualRelationship(0, 1, drop);
    EXPECT_EQ(model.GetRelationshipTrait(0, 1, Affinity), 0.0f);
    EXPECT_EQ(model.GetRelationshipTrait(1, 0, Affinity), 20.0f);
}

// The leader (0) and two members (1, 2), every maturity starting at 10.
TEST_F(Relationships, AGroupRiseLiftsLeaderAndMemberByTheChangeAndMembersByTwice) {
    const std::vector<int> all = {0, 1, 2};
    for (int a : all)
        for (int b : all) model.SetRelationshipTrait(a, b, Maturity, 10.0f);
    const int members[] = {1, 2};
    const float hourly[] = {0.0f, 0.0f, 2.0f};
    model.ChangeAcrossGroup(0, members, hourly);

    EXPECT_EQ(model.GetRelationshipTrait(0, 1, Maturity), 12.0f);
    EXPECT_EQ(model.GetRelationshipTrait(1, 0, Maturity), 12.0f);
    EXPECT_EQ(model.GetRelationshipTrait(0, 2, Maturity), 12.0f);
    EXPECT_EQ(model.GetRelationshipTrait(2, 0, Maturity), 12.0f);
    // The pair 1 and 2 is reached once from each member, so both directions rise twice: 10 + 2 + 2
    // = 14. A pair with the leader is reached once.
    EXPECT_EQ(model.GetRelationshipTrait(1, 2, Maturity), 14.0f);
    EXPECT_EQ(model.GetRelationshipTrait(2, 1, Maturity), 14.0f);
    // A member is also paired with itself, and that one mutual change lands twice.
    EXPECT_EQ(model.GetRelationshipTrait(1, 1, Maturity), 14.0f);
    EXPECT_EQ(model.GetRelationshipTrait(2, 2, Maturity), 14.0f);
    EXPECT_EQ(model.GetRelationshipTrait(0, 0, Maturity), 10.0f);  // the leader about itself is not visited
    EXPECT_EQ(model.GetRelationshipTrait(1, 2, Affinity), 0.0f);
    EXPECT_EQ(model.GetRelationshipTrait(1, 2, Trust), 0.0f);
}

TEST_F(Relationships, AGroupTrustRiseWithOneMemberAndWithNone) {
    const int one[] = {1};
    const float trust[] = {0.0f, 3.0f, 0.0f};
    model.ChangeAcrossGroup(0, one, trust);
    EXPECT_EQ(model.GetRelationshipTrait(0, 1, Trust), 3.0f);
    EXPECT_EQ(model.GetRelationshipTrait(1, 0, Trust), 3.0f);
    // Even a lone member is paired with itself: 0 + 3 + 3 = 6.
    EXPECT_EQ(model.GetRelationshipTrait(1, 1, Trust), 6.0f);

    // Comparing the whole text catches a change to any faction it lists, not just to the leader.
    const std::string before = model.ToText();
    model.ChangeAcrossGroup(0, {}, trust);
    EXPECT_EQ(model.ToText(), before);
}

}  // namespace
