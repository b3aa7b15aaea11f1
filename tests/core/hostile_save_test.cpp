// Saved values are outside input. A save holding numbers at the integer limits, negative counts,
// NaN and infinite floats, a pack order that repeats a pack ID or follow slots that name no mate
// spot starts the default world, levels up and takes a hit: every number stays in its range, and
// no key but those the game itself writes on the way changes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/save/color_codec.h"
#include "platform/media/audio_source.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace {

// Both integer ends are tried because arithmetic goes wrong at them first: one more kill on top of
// kMax overflows, and so does negating kMin.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// NaN compares unequal to everything, itself included, so it passes unnoticed through plain
// less-than and greater-than bounds, and the key comparison at the end of the test needs isnan.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A slot 0 pack of the wolf spider (species 0) at level 3, nearly ready for its next level.
void SavePlainPack(pl::KeyValueStore& st) {
    st.SetInt("SavedGameIndex", 0);
    // The digit after "00" is the position in the pack order here, and each position gets its own
    // number as pack ID. Position 0 is the body under control and mate spot k is position k + 1.
    for (int o = 0; o < 10; ++o) st.SetInt("00" + std::to_string(o) + "WolfPackIndex", o);
    st.SetInt("000WolfLevel", 3);
    st.SetInt("000WolfExperience", 100);
    st.SetInt("00CustomizedWolf", 1);
    st.SetString("000AnimalName", "Ash");
    // This digit is a mate spot, not a pack ID: spot 2 is position 3 and so holds pack ID 3. The
    // case with the repeated pack ID needs this member.
    st.SetInt("00HasMate2", 1);
    for (auto stem : {"WolfPitch", "EarSize", "TailSize", "HeadSize", "SnoutSize", "PawSize", "HeightSize"})
        st.SetFloat(std::string("000") + stem, 1.0f);
}

// Keys the run writes by itself: experience and level at the level-up, points it awards, kills it
// counts and the relationship snapshots.
bool WrittenByTheRun(const std::string& key) {
    // The stems are searched anywhere in the key, so one stem covers the key under every prefix:
    // "WolfLevel" exempts "000WolfLevel" and "003WolfLevel" alike.
    for (const char* stem : {"WolfExperience", "WolfLevel", "AvailableStatPoints", "AvailableSkillPoints",
                             "AnimalsKilled", "FactionData", "MemberData"})
        if (key.find(stem) != std::string::npos) return true;
    return false;
}

struct Case {
    const char* what;
    // Runs after SavePlainPack and before the world starts, so it overwrites single keys of an
    // otherwise sound save.
    std::function<void(pl::KeyValueStore&)> save;
    // Runs after the level-up, the snack and the hit, so expected numbers include them: a pack
    // saved at level 3 is expected at level 4.
    std::function<void(SimManager&, PlayerController&)> check;
};

TEST(HostileSaveTest, OutOfRangeSavedValuesStartPlayAndLeaveTheOtherKeys) {
    const std::vector<Case> cases = {
        {"experience at the limit", [](auto& st) { st.SetInt("000WolfExperience", kMax); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.curLevel, 4); }},
        {"negative experience", [](auto& st) { st.SetInt("000WolfExperience", kMin); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.curLevel, 4); }},
        {"level at the limit", [](auto& st) { st.SetInt("000WolfLevel", kMax); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.curLevel, 100); }},
        {"stat points at the limit", [](auto& st) { st.SetInt("000AvailableStatPoints", kMax); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.availableStatPoints, 40); }},
        {"negative stat points", [](auto& st) { st.SetInt("000AvailableStatPoints", kMin); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.availableStatPoints, 0); }},
        {"skill points at the limit", [](auto& st) { st.SetInt("000AvailableSkillPoints", kMax); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.availableSkillPoints, 30); }},
        {"stat levels at the limits",
         [](auto& st) {
             // The game must use 10 for this and 0 for the skill below, yet neither key is exempt
             // in WrittenByTheRun. Limiting therefore has to happen in the loaded values, with the
             // stored numbers left alone.
             st.SetInt("000Stat_1_EffectIncreaseAmount", kMax);
             st.SetInt("000Skill_3_Level", kMin);
         },
         [](SimManager& s, PlayerController&) {
             EXPECT_EQ(s.stat_1_EffectIncreaseAmount[0], 10);
             EXPECT_EQ(s.skillLevel3, 0);
             EXPECT_GT(s.maxHealth, 0);
         }},
        {"kill count at the limit", [](auto& st) { st.SetInt("00AnimalsKilled", kMax); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.store().GetInt("00AnimalsKilled"), kMax); }},
        {"negative kill count", [](auto& st) { st.SetInt("00AnimalsKilled", kMin); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.store().GetInt("00AnimalsKilled"), 1); }},
        {"negative treat and pounce counts",
         [](auto& st) {
             // Slightly negative counts and the integer minimum must end the same way, at 0.
             st.SetInt("00TreatCount1", -4);
             st.SetInt("00TotalTreatsFed", kMin);
             st.SetInt("00PounceCount", -1);
             st.SetInt("0Material2", kMin);
         },
         [](SimManager& s, PlayerController&) {
             EXPECT_EQ(s.treatCounts[1], 0);
             EXPECT_EQ(s.totalTreatsFed, 0);
             EXPECT_EQ(s.statsPounceCount, 0);
             EXPECT_EQ(s.collectableMaterialAmounts[2], 0);
         }},
        {"NaN pitch and sizes",
         [](auto& st) {
             st.SetFloat("000WolfPitch", kNaN);
             st.SetFloat("000HeightSize", kNaN);
             st.SetFloat("000EarSize", kNaN);
         },
         [](SimManager&, PlayerController& p) {
             EXPECT_FLOAT_EQ(p.heightMultiplier, 1);
             EXPECT_TRUE(std::isfinite(p.myAudio->pitch()));
         }},
        {"infinite pitch and sizes",
         [](auto& st) {
             st.SetFloat("000WolfPitch", kInf);
             // Limiting to a range would turn minus infinity into the lower end. The expected
             // multiplier is 1, so a height that is not finite is replaced, not limited.
             st.SetFloat("000HeightSize", -kInf);
             st.SetFloat("000TailSize", kInf);
         },
         [](SimManager&, PlayerController& p) {
             EXPECT_FLOAT_EQ(p.heightMultiplier, 1);
             EXPECT_TRUE(std::isfinite(p.myAudio->pitch()));
         }},
        {"tint of NaN and infinities",
         [](auto& st) {
             // Encoding with the game's own codec gives a string of the proper form, so only the
             // numbers inside it are bad.
             st.SetString("000WolfTint", ColorCodec::Encode({kNaN, kInf, -kInf, 0.5f}));
         },
         [](SimManager&, PlayerController& p) {
             const pl::Color c = p.animal.dogMaterial->color();
             EXPECT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) &&
                         std::isfinite(c.a));
         }},
        {"a pack order repeating one pack ID",
         [](auto& st) {
             // The order becomes 0, 1, 2, 0, 4 and so on: pack ID 0 stands twice and 3 is missing.
             // One bad entry makes the game drop the whole order.
             st.SetInt("003WolfPackIndex", 0);
             st.SetInt("000WolfFollowIndex", 3);  // its member, in spot 2 by the founding order
         },
         [](SimManager& s, PlayerController&) {
             // The extra parentheses keep the commas inside the braces from splitting the macro's
             // arguments.
             EXPECT_EQ(s.packIndexOrganization, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
             EXPECT_TRUE(
                 s.world().log().Contains("the saved pack order of slot 0, species 0 does not hold each pack "
                                          "ID once; the founding order is used"));
             // Pack ID 3 has a spot only in the founding order, so the follow slot must be matched
             // against the replaced order. Matched against the saved one, this follower would be
             // lost.
             EXPECT_EQ(s.mateFollowingIDs[0], 3);
             EXPECT_TRUE(s.mateIsFollowing[2]);
         }},
        {"a pack order with a pack ID past 9", [](auto& st) { st.SetInt("009WolfPackIndex", 10); },
         [](SimManager& s, PlayerController&) { EXPECT_EQ(s.packIndexOrganization[9], 9); }},
        {"follow slots naming no mate spot",
         [](auto& st) {
             st.SetInt("000WolfFollowIndex", 0);  // the founder, under control: kept, with no spot flag
             // Pack ID 9 is at position 9, which is spot 8, and no "00HasMate8" is saved, so the
             // slot must be emptied.
             st.SetInt("001WolfFollowIndex", 9);  // spot 8, which holds nobody
             st.SetInt("00HasMate9", 1);          // there is no spot 9
             st.SetInt("009WolfFollowIndex", 3);  // there is no follow slot 9
             st.SetInt("002WolfFollowIndex", kMin);
         },
         [](SimManager& s, PlayerController&) {
             // 10 marks an empty follow slot, one past the last pack ID. Slots 3 and 4 have no
             // saved key and read as empty too.
             EXPECT_EQ(s.mateFollowingIDs, (std::array<int, 5>{0, 10, 10, 10, 10}));
             for (bool following : s.mateIsFollowing) EXPECT_FALSE(following);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a world of its own, so neither the store nor the level of one case
        // reaches the next.
        simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
        SavePlainPack(w.store());
        c.save(w.store());
        // Taken after the bad values are saved and before the start, so a key rewritten while
        // loading counts as a change. The plain auto makes a copy that later writes to the store
        // cannot alter.
        const auto before = w.store().All();
        w.StartAndSettle();
        SimManager& s = w.sim();
        PlayerController& p = *s.curPlayer;
        // Checked before anything is played: loading alone must bring the experience into range.
        EXPECT_GE(s.curExperience, 0);
        EXPECT_LE(s.curExperience, s.experienceToNextLevel);

        // A level-up, a kill eaten and a hit.
        const int level = s.curLevel;
        // Gains just what is missing for one level. If the loaded experience already equals the
        // threshold the gain is 0, and the level must still rise.
        s.GainExperience(s.experienceToNextLevel - s.curExperience, "");
        // A save at the level limit starts at 100 and stays there, hence the min.
        EXPECT_EQ(s.curLevel, std::min(level + 1, 100));
        // A snack counts as a kill, which is what the kill count cases look at: from kMax the
        // count stays at kMax, and from kMin it starts over at 0 and ends at 1.
        s.EatSnackAnimal("Beetle");
        s.PlayerHit(10);
        w.Advance(2.5f);
        // The damage must still show 2.5 s after the hit, so bad saved numbers may neither cancel
        // it nor refill the health at once.
        EXPECT_LT(s.curHealth, s.maxHealth);
        EXPECT_GE(s.curExperience, 0);
        EXPECT_LE(s.curExperience, s.experienceToNextLevel);
        c.check(s, p);

        std::map<std::string, pl::StoreValue> after;
        for (const auto& [key, value] : w.store().All()) after.emplace(key, value);
        // Only keys present before the start are compared. The run may add keys, but it may not
        // drop or change one outside the exempt stems.
        for (const auto& [key, value] : before) {
            if (WrittenByTheRun(key)) continue;
            // An ASSERT, because at() below would throw on a missing key. It ends the whole test,
            // so later cases do not run.
            ASSERT_TRUE(after.count(key)) << key;
            // A saved NaN that is still NaN counts as unchanged. The type test has to come first,
            // since std::get throws when the value holds another type.
            EXPECT_TRUE(after.at(key) == value ||
                        (std::holds_alternative<float>(value) && std::isnan(std::get<float>(value)) &&
                         std::isnan(std::get<float>(after.at(key)))))
                << key;
        }
    }
}

}  // namespace
