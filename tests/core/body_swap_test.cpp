// The body swap: the player goes on as a pack member, from the hunters strip or at death, and the
// body left behind takes the member's place in the roster, its follow slot and its health tables.
#include <gtest/gtest.h>

#include <array>

#include "core/save/save_stems.h"
#include "platform/ui/label.h"
#include "tests/core/pack_test_world.h"

namespace {

using simtest::PackWorld;

TEST(BodySwapTest, SwappingIntoSpotTwoFromFollowSlotOne) {
    PackWorld w;
    SimManager& s = w.sim();
    pl::GameObject& member = w.AddMember(2, 13, true, 1);
    ASSERT_EQ(s.mateFollowingIDs[1], 3);
    s.mateCurrentHealth[2] = 100;  // of 200
    s.stat_1_EffectIncreaseAmount[3] = 0;
    member.transform().SetPosition({10, 0, 5});
    w.player().transform().SetPosition({-4, 0, 2});
    s.curHealth = 80;
    const int oldLevel = s.curLevel;
    const int oldMax = s.maxHealth;

    s.SetDog(2, 1);

    EXPECT_EQ(s.packIndexOrganization, (std::array<int, 10>{3, 1, 2, 0, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.curPackIndex, 3);
    EXPECT_EQ(s.mateFollowingIDs[1], 0);
    EXPECT_EQ(s.store().GetInt(s.RosterKey(1, stems::kWolfFollowIndex)), 0);
    for (int o = 0; o < 10; ++o)
        EXPECT_EQ(s.store().GetInt(s.RosterKey(o, stems::kWolfPackIndex)), s.packIndexOrganization[size_t(o)])
            << o;
    // Level 13 gives a maximum of 300; half of the member's health comes over.
    EXPECT_EQ(s.curLevel, 13);
    EXPECT_EQ(s.maxHealth, 300);
    EXPECT_EQ(s.curHealth, 150);
    // The body left behind keeps its level and health in spot 2, where the player stood.
    EXPECT_EQ(s.mateCurrentLevel[2], oldLevel);
    EXPECT_EQ(s.mateCurrentHealth[2], 80);
    EXPECT_EQ(s.mateMaxHealth[2], oldMax);
    EXPECT_TRUE(s.mateIsFollowing[2]);
    EXPECT_NEAR(member.transform().position().x, -4, 1e-4f);
    EXPECT_NEAR(w.player().transform().position().x, 10, 1e-4f);
    EXPECT_EQ(s.announcementLabel->text, w.player().GetAnimalName() + " Swapped!");
}

TEST(BodySwapTest, HealthComesOverByItsShareOfTheMaximum) {
    struct Case {
        int health, maximum, expected;  // expected at the new maximum of 300
    };
    for (const Case& c : {Case{100, 200, 150}, Case{1, 3, 100}, Case{50, 0, 300}, Case{7, -5, 300}}) {
        PackWorld w;
        SimManager& s = w.sim();
        w.AddMember(4, 13);
        s.mateCurrentHealth[4] = c.health;
        s.mateMaxHealth[4] = c.maximum;
        s.SetDog(4, -1);
        EXPECT_EQ(s.curHealth, c.expected) << c.health << "/" << c.maximum;
    }
}

// Nothing changes for an empty follow slot (even with a member in spot 0), a dead follower, a
// follower without a body, a dead player, or a spot outside 0..8.
TEST(BodySwapTest, NoSwapIntoNobodyOrTheDead) {
    enum What { EmptySlot, DeadFollower, NoBody, DeadPlayer, SpotBelow, SpotAbove };
    for (What what : {EmptySlot, DeadFollower, NoBody, DeadPlayer, SpotBelow, SpotAbove}) {
        SCOPED_TRACE(int(what));
        PackWorld w;
        SimManager& s = w.sim();
        w.AddMember(0, 12);
        w.AddMember(3, 12, what != DeadFollower, 0);
        if (what == NoBody) s.mateAnimals[3] = nullptr;
        if (what == DeadPlayer) w.player().PlayerKilled();
        const auto roster = s.packIndexOrganization;
        const auto slots = s.mateFollowingIDs;
        if (what == EmptySlot)
            s.PlayAsDog2();
        else if (what == SpotBelow)
            s.SetDog(-1, 0);
        else if (what == SpotAbove)
            s.SetDog(9, 0);
        else
            s.PlayAsDog1();
        EXPECT_EQ(s.packIndexOrganization, roster);
        EXPECT_EQ(s.mateFollowingIDs, slots);
        EXPECT_EQ(s.curPackIndex, 0);
    }
}

TEST(BodySwapTest, TheStripShowsFollowersAndItsButtonTakesOneOver) {
    PackWorld w;
    SimManager& s = w.sim();
    const std::string panel = "UI/Hud/HuntersStrip/Followers/Hunter2";
    EXPECT_FALSE(w.Press(panel));  // hidden while the slot is empty
    w.AddMember(5, 17, true, 2);
    s.store().SetInt(s.MemberKey(6, stems::kWolfColor), 3);
    s.RefreshHuntersInfo();
    EXPECT_EQ(w.Get<pl::Label>(panel + "/Level").text, "17");
    EXPECT_EQ(w.Get<pl::Sprite>(panel + "/Portrait").spriteName, "cat0_3");
    ASSERT_TRUE(w.Press(panel));
    EXPECT_EQ(s.curPackIndex, 6);
    EXPECT_EQ(s.curLevel, 17);
    // The founder follows in that slot now, at its own level.
    EXPECT_EQ(s.mateFollowingIDs[2], 0);
    EXPECT_EQ(w.Get<pl::Label>(panel + "/Level").text, "1");
}

}  // namespace
