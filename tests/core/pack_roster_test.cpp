// The roster's queries on the default world: ages and join dates on the sky calendar, weights,
// portraits, ranks, the follow slots, banishing a member and the highest level of the slot.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "platform/sky/sky_clock.h"
#include "tests/core/pack_test_world.h"

namespace {

using simtest::PackWorld;

// The age is the starting age plus the calendar months since the join date, at least one. With the
// clock at November 2025, May 2023 is 30 months back, and 12 + 30 = 42. The text drops a part that
// is zero but keeps the space between them, hence "2y " and " 5m". A huge starting age is held at
// 1000000 before the 30 months are added.
TEST(PackRosterTest, AgesCountMonthsOnTheSkyCalendar) {
    struct Case {
        int packId, startingAge;
        const char* joined;
        int months;
        const char* text;
    };
    const Case cases[] = {
        {3, 12, "05/20/2023 12:00:00", 42, "3y 6m"},
        {3, 0, "10/01/2023 08:00:00", 25, "2y 1m"},
        {3, 0, "11/05/2023 08:00:00", 24, "2y "},
        {3, 0, "06/01/2025 08:00:00", 5, " 5m"},
        {3, 3, "11/02/2025 08:00:00", 4, " 4m"},                     // joined this month: still one month on
        {0, 99, "11/01/2025 08:00:00", 13, "1y 1m"},                 // the founder counts from 12 months
        {3, INT_MAX, "05/20/2023 12:00:00", 1000030, "83335y 10m"},  // a wild saved age cannot overflow
        // Malformed dates become 3 May of last year: 18 months ago.
        {3, 12, "2023-05-20", 30, "2y 6m"},
        {3, 12, "", 30, "2y 6m"},
        {3, 12, "13/45/2023 12:00:00", 30, "2y 6m"},
        {3, 12, "ab/cd/efgh", 30, "2y 6m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined);
        PackWorld w;
        SimManager& s = w.sim();
        ASSERT_TRUE(w.Get<pl::SkyClock>("Sky").SetDate({2025, 11, 20, 12, 0, 0}));
        // Row pack ID 0 saves 99 here, yet its result is 12 + 1 = 13: the founder's starting age
        // is not taken from the key.
        s.store().SetInt(s.MemberKey(c.packId, stems::kStartingAge), c.startingAge);
        s.store().SetString(s.MemberKey(c.packId, stems::kJoinDate), c.joined);
        EXPECT_EQ(s.GetAnimalAge(c.packId), c.months);
        EXPECT_EQ(s.GetAnimalAgeString(c.packId), c.text);
        // Read after GetAnimalAge, because asking for the age is what replaces a malformed date in
        // the save.
        const std::string saved = s.store().GetString(s.MemberKey(c.packId, stems::kJoinDate));
        // 30 months occurs only in the rows with malformed dates, so it tells apart those whose
        // key is rewritten and those whose key must stay untouched.
        if (c.months == 30)
            EXPECT_EQ(saved, "05/03/2024 12:00:00");
        else
            EXPECT_EQ(saved, c.joined);
        // The join date shown is the first ten characters of the saved text, the day without the
        // time.
        EXPECT_EQ(s.GetDateJoined(c.packId), saved.substr(0, 10));
    }
}

// A weight is the random base times height, gender and age factors, cut to a whole number. Females
// count 0.8, age index 1 counts 0.5 and age index 2 counts 0.3.
TEST(PackRosterTest, WeightsBySizeGenderAndAge) {
    PackWorld w;
    SimManager& s = w.sim();
    auto& store = s.store();
    store.SetFloat(s.MemberKey(0, stems::kHeightSize), 1.1f);
    // The founder's gender and age come from the player object, while those of the members are
    // read from their keys; only the height is a key for both.
    w.player().genderIndex = 1;
    w.player().curAgeIndex = 0;
    w.AddMember(0, 3);  // pack ID 1: a baby male
    store.SetFloat(s.MemberKey(1, stems::kHeightSize), 1.0f);
    store.SetInt(s.MemberKey(1, stems::kWolfAge), 2);
    w.AddMember(1, 3);  // pack ID 2: a young female
    store.SetFloat(s.MemberKey(2, stems::kHeightSize), 1.0f);
    store.SetInt(s.MemberKey(2, stems::kWolfAge), 1);
    store.SetInt(s.MemberKey(2, stems::kWolfGender), 1);
    w.world.random().ScriptOne(0.5f);  // 120 of 110..130

    s.CalculateWeights();

    EXPECT_EQ(s.GetAnimalWeight(0), 105);  // 120 x 1.1 x 0.8 = 105.6
    EXPECT_EQ(s.GetAnimalWeight(1), 36);   // 120 x 0.3
    EXPECT_EQ(s.GetAnimalWeight(2), 48);   // 120 x 0.8 x 0.5
    // The founder weighs as the player's body even while another body is in use.
    s.SetDog(1, -1);
    // Pack ID 2, which stood in spot 1, is now the controlled animal, so the next line really asks
    // for a founder who is not in control.
    ASSERT_EQ(s.curPackIndex, 2);
    EXPECT_EQ(s.GetAnimalWeight(0), 105);
}

// The result is an int, and converting a NaN or an out-of-range float to int is undefined in C++.
// The height therefore has to be tamed before the conversion: NaN, infinities and negatives give
// 0, and a huge finite height stops at 1200.
TEST(PackRosterTest, SavedHeightsOutOfRangeStillWeighSomething) {
    struct Case {
        float height;
        int weight;  // a male adult member
    };
    for (const Case& c : {Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{-INFINITY, 0},
                          Case{INFINITY, 0}, Case{1e30f, 1200}, Case{-3, 0}}) {
        SCOPED_TRACE(c.height);
        PackWorld w;
        SimManager& s = w.sim();
        w.AddMember(0, 3);
        s.store().SetFloat(s.MemberKey(1, stems::kHeightSize), c.height);
        s.CalculateWeights();
        EXPECT_EQ(s.GetAnimalWeight(1), c.weight);
    }
}

// The name is built from the age index and the colour, but only for an animal that exists. An
// empty spot gives the bare prefix even though its colour keys are set.
TEST(PackRosterTest, PortraitsNameAgeAndColour) {
    PackWorld w;
    SimManager& s = w.sim();
    s.store().SetInt(s.MemberKey(4, stems::kWolfColor), 2);
    s.store().SetInt(s.MemberKey(4, stems::kWolfManeColor), 5);
    EXPECT_EQ(s.GetAnimalPic(4), "cat");  // spot 3 is empty
    EXPECT_EQ(s.GetManePic(4), "mane");
    // Spot 3 is pack ID 4, the one asked for above, so the same calls now return full names.
    w.AddMember(3, 3);
    s.store().SetInt(s.MemberKey(4, stems::kWolfAge), 1);
    EXPECT_EQ(s.GetAnimalPic(4), "cat1_2");
    EXPECT_EQ(s.GetManePic(4), "mane1_5");
    // For pack ID 0 the age index comes from the player object and only the colour from the save.
    w.player().curAgeIndex = 2;
    s.store().SetInt(s.MemberKey(0, stems::kWolfColor), 7);
    EXPECT_EQ(s.GetAnimalPic(0), "cat2_7");
}

// Four animals share level 80, but ranks 6, 5 and 4 may each go to one animal. Ties are settled by
// the lower pack ID.
TEST(PackRosterTest, EachOfTheTopThreeRanksGoesToOneAnimal) {
    PackWorld w;
    SimManager& s = w.sim();
    ASSERT_EQ(s.possiblePackRanks.size(), 7u);
    s.curLevel = 80;     // pack ID 0
    w.AddMember(1, 80);  // pack ID 2
    w.AddMember(4, 80);  // pack ID 5
    w.AddMember(6, 80);  // pack ID 7
    w.AddMember(2, 29);  // pack ID 3
    s.RefreshRanks();
    // Indexed by pack ID: 0, 2 and 5 take 6, 5 and 4. Pack ID 7 has the same level but comes too
    // late and gets 3, the best rank that can be shared. Level 29 gives pack ID 3 rank 2, and IDs
    // without a member stay at 0.
    EXPECT_EQ(s.packRanks, (std::array<int, 10>{6, 0, 5, 2, 0, 4, 0, 3, 0, 0}));
}

// The slot and its saved key take the pack ID in any case; the following flag is set only when a
// member object stands in the spot. Slots are addressed by slot number, flags by spot, and the
// value stored is a pack ID.
TEST(PackRosterTest, FollowSlotsAreWrittenEvenForAMemberWithoutABody) {
    PackWorld w;
    SimManager& s = w.sim();
    auto slotKey = [&](int f) { return s.store().GetInt(s.RosterKey(f, stems::kWolfFollowIndex)); };
    s.UpdateFollowingIndex(0, 3);  // spot 2 is empty
    EXPECT_EQ(s.mateFollowingIDs[0], 3);
    EXPECT_EQ(slotKey(0), 3);
    w.AddMember(2, 4);
    w.AddMember(4, 4);
    // The same call as before now finds an object in spot 2, and the flag goes up.
    s.UpdateFollowingIndex(0, 3);
    EXPECT_TRUE(s.mateIsFollowing[2]);
    // Another member in the slot sends the first one home.
    s.UpdateFollowingIndex(0, 5);
    EXPECT_FALSE(s.mateIsFollowing[2]);
    EXPECT_TRUE(s.mateIsFollowing[4]);
    // The controlled animal has no spot: spot 0's member does not start following for it.
    s.UpdateFollowingIndex(1, 0);
    EXPECT_FALSE(s.mateIsFollowing[0]);
    EXPECT_EQ(s.GetFollowIndex(5), 0);
    // Pack ID 8 is in no slot, and -1 says so, since 0 is a valid slot.
    EXPECT_EQ(s.GetFollowIndex(8), -1);
    // HunterRemoved takes the slot number, not a pack ID. It has to undo all three: the flag, the
    // slot in memory and the saved key.
    s.HunterRemoved(0);
    EXPECT_FALSE(s.mateIsFollowing[4]);
    EXPECT_EQ(s.mateFollowingIDs[0], 10);
    EXPECT_EQ(slotKey(0), 10);
}

// ReleaseDog takes the spot, here 2, while the member's keys go by its pack ID 3. The "HasMate"
// and "HasEgg" keys again go by spot. The neighbouring keys set up below catch a deletion that
// uses the wrong one of the two.
TEST(PackRosterTest, BanishingDeletesTheMembersKeysButItsHistory) {
    PackWorld w;
    SimManager& s = w.sim();
    auto& store = s.store();
    w.AddMember(2, 14, false, 1);  // pack ID 3, dead, in follow slot 1
    // The same pack ID is put into a second slot, so that a removal which stops at the first match
    // fails.
    s.mateFollowingIDs[3] = 3;
    pl::GameObject& countdown = w.world.CreateObject("Countdown");
    s.mateDeathTimers[2] = &countdown;
    // Values an empty spot would not have, so that the reset at the end can be seen.
    s.mateCurrentHealth[2] = -4;
    s.mateCurExperience[2] = 700;
    const std::vector<std::string_view> deleted = {stems::kWolfLevel,
                                                   stems::kWolfGender,
                                                   stems::kWolfAge,
                                                   stems::kWolfColor,
                                                   stems::kWolfTint,
                                                   stems::kWolfPitch,
                                                   stems::kAvailableSkillPoints,
                                                   stems::kSkillLevel[0],
                                                   stems::kSkillLevel[1],
                                                   stems::kSkillLevel[2],
                                                   stems::kAvailableStatPoints,
                                                   stems::kAvailableBuffPoints,
                                                   stems::kStatEffectIncreaseAmount[0],
                                                   stems::kStatEffectIncreaseAmount[1],
                                                   stems::kStatEffectIncreaseAmount[2],
                                                   stems::kStatEffectIncreaseAmount[3],
                                                   stems::kStartingAge,
                                                   stems::kJoinDate};
    // These survive the banishing, the experience among them although the level goes; the two
    // lists together fix exactly where the line runs.
    const std::vector<std::string_view> kept = {
        stems::kAnimalName, stems::kWolfManeColor, stems::kEarSize,       stems::kTailSize,
        stems::kHeadSize,   stems::kSnoutSize,     stems::kPawSize,       stems::kHeightSize,
        stems::kEarSlider,  stems::kHeightSlider,  stems::kWolfExperience};
    ASSERT_EQ(deleted.size(), 18u);
    // Each key must exist beforehand, or its absence afterwards would prove nothing.
    for (auto stem : deleted) store.SetInt(s.MemberKey(3, stem), 1);
    for (auto stem : kept) store.SetInt(s.MemberKey(3, stem), 1);
    store.SetInt(s.MemberKey(4, stems::kWolfLevel), 9);  // another member's key
    store.SetInt(s.SpeciesKey(stems::kHasMate, 2), 1);
    store.SetInt(s.SpeciesKey(stems::kHasEgg, 2), 1);
    store.SetInt(s.SpeciesKey(stems::kHasMate, 1), 1);

    s.ReleaseDog(2);
    // The member object has to be gone from the world, and destruction needs a frame to take
    // effect.
    w.Frames(1);

    for (auto stem : deleted) EXPECT_FALSE(store.HasKey(s.MemberKey(3, stem))) << stem;
    for (auto stem : kept) EXPECT_TRUE(store.HasKey(s.MemberKey(3, stem))) << stem;
    EXPECT_TRUE(store.HasKey(s.MemberKey(4, stems::kWolfLevel)));
    EXPECT_FALSE(store.HasKey(s.SpeciesKey(stems::kHasMate, 2)));
    EXPECT_FALSE(store.HasKey(s.SpeciesKey(stems::kHasEgg, 2)));
    EXPECT_TRUE(store.HasKey(s.SpeciesKey(stems::kHasMate, 1)));
    EXPECT_EQ(w.world.Find("Member2"), nullptr);
    EXPECT_FALSE(s.mateAnimals[2]);
    EXPECT_EQ(s.mateFollowingIDs[1], 10);
    EXPECT_EQ(s.mateFollowingIDs[3], 10);
    // The saved slot must be emptied too, or the next load would read the banished ID again.
    EXPECT_EQ(store.GetInt(s.RosterKey(1, stems::kWolfFollowIndex)), 10);
    EXPECT_FALSE(s.mateIsFollowing[2]);
    // The dead member's countdown is gone and its spot is an empty, living one.
    EXPECT_TRUE(s.mateAliveStatus[2]);
    EXPECT_FALSE(countdown.activeSelf());
    // The values of a spot that holds nobody: level 1, 200 of 200 health and experience 1.
    EXPECT_EQ(s.mateCurrentLevel[2], 1);
    EXPECT_EQ(s.mateCurrentHealth[2], 200);
    EXPECT_EQ(s.mateMaxHealth[2], 200);
    EXPECT_EQ(s.mateCurExperience[2], 1);
    EXPECT_EQ(s.announcementLabel->text, w.player().GetAnimalName() + " Banished!");
}

// The result is the larger of the current level and the saved levels in this slot, over all
// species but only for pack IDs 0 to 5. The 90 and the 70 are both higher than the 40 and must be
// ignored, one for its pack ID and one for its slot.
TEST(PackRosterTest, TheHighestGameLevelLooksAtEverySpeciesFirstSixPackIds) {
    PackWorld w;
    SimManager& s = w.sim();
    s.curLevel = 2;
    EXPECT_EQ(s.CheckHighestGameLevel(), 2);
    s.store().SetInt(SaveKey::Member(s.savedGameIndex, 3, 5, stems::kWolfLevel), 40);
    s.store().SetInt(SaveKey::Member(s.savedGameIndex, 2, 6, stems::kWolfLevel),
                     90);  // pack ID 6: not counted
    s.store().SetInt(SaveKey::Member(s.savedGameIndex + 1, 1, 1, stems::kWolfLevel), 70);  // another slot
    EXPECT_EQ(s.CheckHighestGameLevel(), 40);
    EXPECT_EQ(s.GetCurAnimalIndex(), s.curAnimalIndex);
}

}  // namespace
