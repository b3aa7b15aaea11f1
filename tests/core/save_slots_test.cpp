// Choosing a save slot and resetting the slot in play, as the save page and the reset prompt do.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/ui/button.h"
#include "tests/core/sim_test_world.h"

namespace {

using simtest::SimWorld;

std::set<std::string> Keys(const pl::KeyValueStore& store) {
    std::set<std::string> keys;
    for (const auto& [key, value] : store.All()) keys.insert(key);
    return keys;
}

TEST(SaveSlotsTest, EachSlotButtonChoosesItsSlotAndReloads) {
    for (int n = 1; n <= 5; ++n) {
        SimWorld w;
        w.StartAndSettle();
        pl::Ref<SimManager> before = SimManager::instance;
        const int loads = w.world.sceneLoadCount();
        ASSERT_TRUE(w.Get<pl::Button>("UI/Settings/SavePage/Slot" + std::to_string(n)).Press());
        // Written at once; the settings and map panels close; the scene stays until the frame ends,
        // still in its own slot.
        EXPECT_EQ(w.store().GetInt("SavedGameIndex", -1), n - 1);
        EXPECT_EQ(before->savedGameIndex, 0);
        EXPECT_FALSE(w.world.Find("UI/Settings")->activeSelf());
        EXPECT_FALSE(w.world.Find("UI/Map")->activeSelf());
        EXPECT_EQ(w.world.sceneLoadCount(), loads);
        w.Frames(1);
        EXPECT_EQ(w.world.sceneLoadCount(), loads + 1);
        EXPECT_FALSE(before);  // the old scene is gone
        w.Frames(1);
        ASSERT_TRUE(SimManager::instance);
        EXPECT_EQ(w.sim().savedGameIndex, n - 1);
        // The new slot was never played: it founds its own pack.
        EXPECT_EQ(w.store().GetInt(std::to_string(n - 1) + "00WolfLevel"), 1);
    }
}

TEST(SaveSlotsTest, ChoosingTheSlotInPlayReloadsTheSameSlot) {
    SimWorld w;
    w.store().SetInt("SavedGameIndex", 3);
    w.StartAndSettle();
    w.sim().curLevel = 9;  // not saved: the reload starts from the save
    const int loads = w.world.sceneLoadCount();
    w.sim().LoadSave4();
    w.Frames(2);
    EXPECT_EQ(w.world.sceneLoadCount(), loads + 1);
    EXPECT_EQ(w.sim().savedGameIndex, 3);
    EXPECT_EQ(w.sim().curLevel, 1);
}

std::map<std::string, pl::StoreValue> KeysOfSlot(const pl::KeyValueStore& store, char slot) {
    std::map<std::string, pl::StoreValue> keys;
    for (const auto& [key, value] : store.All())
        if (!key.empty() && key[0] == slot) keys.emplace(key, value);
    return keys;
}

// The relationship snapshot falls due in the very frame the player picks another slot: it lands
// under the slot in play, and the chosen slot's save is left for the reload to read.
TEST(SaveSlotsTest, ASnapshotDueAtTheSwitchWritesNothingUnderTheChosenSlot) {
    SimWorld w;
    w.store().SetInt("SavedGameIndex", 3);
    w.StartAndSettle();
    w.Advance(2.1f);  // slot 3 has a pack and a saved relationship model of its own
    w.sim().LoadSave1();
    w.Frames(2);
    ASSERT_EQ(w.sim().savedGameIndex, 0);
    // The snapshot runs every 2 s from the scene start; stop one frame short of its second run.
    const double due = w.world.time().timeAsDouble() + 4;
    while (w.world.time().timeAsDouble() + 1.0 / 60 < due) w.Frames(1);
    const auto slot3 = KeysOfSlot(w.store(), '3');
    ASSERT_TRUE(slot3.count("3FactionData"));
    w.store().DeleteKey("0FactionData");

    w.sim().LoadSave4();
    w.Frames(1);
    EXPECT_TRUE(w.store().HasKey("0FactionData"));  // the snapshot did run in the switching frame
    EXPECT_EQ(KeysOfSlot(w.store(), '3'), slot3);
    // The new scene reads slot 3's own model back.
    w.Frames(1);
    ASSERT_EQ(w.sim().savedGameIndex, 3);
    w.Advance(2.1f);
    EXPECT_EQ(w.store().GetString("3FactionData"), std::get<std::string>(slot3.at("3FactionData")));
}

TEST(SaveSlotsTest, SlotInPlayDecidesEveryKeyOfTheStart) {
    SimWorld w;
    w.StartAndSettle();
    const std::string founder = w.store().GetString("000AnimalName");
    w.store().SetInt("00CustomizedWolf", 1);  // named for good: no random name at the next start
    w.sim().LoadSave3();
    w.Frames(2);
    EXPECT_EQ(w.sim().savedGameIndex, 2);
    EXPECT_EQ(w.store().GetString("200AnimalName"), w.store().GetString("2SavedGameName"));
    // Slot 0 keeps its own pack and name; back there, the start resumes it.
    w.sim().LoadSave1();
    w.Frames(2);
    EXPECT_EQ(w.sim().savedGameIndex, 0);
    w.Advance(0.2f);
    EXPECT_EQ(w.sim().animalNames[0], founder);
}

// Slot 1, species 0 in play; every key the reset forgets, and a sample of those it keeps.
class ResetDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& st = w.store();
        st.SetInt("SavedGameIndex", 1);
        st.SetInt("1AnimalIndex", 0);
        for (const char* stem :
             {"AnimalsKilled", "CustomizedWolf", "PounceCount", "TotalTreatsFed", "CurrentDen"})
            Forget("10" + std::string(stem));
        for (const char* stem : {"SeenInstructions", "QualitySettings", "FloraQualitySettings",
                                 "FloraDistanceSettings", "ActivateShadows"})
            Forget("1" + std::string(stem));
        const char* memberStems[] = {"AnimalName",
                                     "Skill_1_Level",
                                     "Skill_2_Level",
                                     "Skill_3_Level",
                                     "AvailableSkillPoints",
                                     "AvailableStatPoints",
                                     "Stat_1_EffectIncreaseAmount",
                                     "Stat_2_EffectIncreaseAmount",
                                     "Stat_3_EffectIncreaseAmount",
                                     "Stat_4_EffectIncreaseAmount",
                                     "WolfColor",
                                     "WolfPitch",
                                     "WolfTint",
                                     "WolfGender",
                                     "WolfAge",
                                     "WolfExperience",
                                     "WolfLevel",
                                     "StartingAge",
                                     "JoinDate"};
        for (int p = 0; p < 10; ++p)
            for (const char* stem : memberStems) Forget("10" + std::to_string(p) + stem);
        for (int o = 0; o < 10; ++o) Forget("10" + std::to_string(o) + "WolfPackIndex");
        for (int k = 0; k < 9; ++k) Forget("10HasMate" + std::to_string(k));
        for (int t = 0; t < 3; ++t) Forget("10TreatCount" + std::to_string(t));
        // What survives: global keys, other settings and slot keys, eggs, dens, achievements, built
        // objects, follow slots, looks and sizes, quests and nests, other species and other slots.
        for (const char* key :
             {"Mission0",         "Mission0Kills",   "Animal2Level",       "FormationIndex",
              "CameraStyle",      "1GameVolume",     "1MusicVolume",       "1ViewDistanceSettings",
              "1ActivateBlood",   "1SavedGameName",  "1FactionData",       "1MemberData3",
              "1Material2",       "1BossPowers1",    "1Breakable Rock4",   "1ToolTip_MakeBond",
              "10HasEgg2",        "10EggSpotIndex2", "10EggTimer2",        "10DensDiscovered1",
              "10Achievement3",   "10BuildObject12", "101WolfFollowIndex", "100WolfManeColor",
              "100EarSize",       "104HeightSize",   "100HeightSlider",    "105AvailableBuffPoints",
              "103Parent1",       "1BoQuestStatus",  "1Bo2QuestLevel",     "NestBuilt21",
              "NestCompletion21", "11AnimalsKilled", "110WolfLevel",       "110WolfPackIndex",
              "11HasMate0",       "20CurrentDen",    "200WolfLevel",       "000WolfPackIndex",
              "0SeenInstructions"})
            st.SetInt(key, 2);
    }
    void Forget(const std::string& key) {
        w.store().SetInt(key, 1);
        forgotten.insert(key);
    }
    SimWorld w;
    std::set<std::string> forgotten;
};

TEST_F(ResetDataTest, ForgetsExactlyTheListedKeys) {
    w.StartAndSettle();
    // The start lays the den's waiting prey out and drops its key: this prey came in since.
    Forget("10DenPrey");
    const std::set<std::string> before = Keys(w.store());
    ASSERT_TRUE(w.world.Find("UI/ResetPrompt")->activeSelf());
    ASSERT_TRUE(w.Get<pl::Button>("UI/ResetPrompt/Confirm").Press());
    EXPECT_FALSE(w.world.Find("UI/ResetPrompt")->activeSelf());
    std::set<std::string> gone;
    for (const auto& key : before)
        if (!w.store().HasKey(key)) gone.insert(key);
    EXPECT_EQ(gone, forgotten);
    EXPECT_EQ(Keys(w.store()).size(), before.size() - forgotten.size());
}

TEST_F(ResetDataTest, SameSlotAndSpeciesStartOverWhileTheRestKeepsItsProgress) {
    w.StartAndSettle();
    w.sim().ResetData();
    w.Frames(2);
    SimManager& s = w.sim();
    EXPECT_EQ(s.savedGameIndex, 1);
    // A new pack: roster written again, the founder at level 1, the first-run pages and a new name.
    for (int o = 0; o < 10; ++o)
        EXPECT_EQ(w.store().GetInt("10" + std::to_string(o) + "WolfPackIndex", -1), o);
    EXPECT_EQ(w.store().GetInt("100WolfLevel"), 1);
    EXPECT_TRUE(s.instructionMode);
    EXPECT_TRUE(w.store().HasKey("100AnimalName"));
    w.Advance(0.2f);
    // The deleted graphics settings are back at their defaults; the others are still restored.
    EXPECT_EQ(s.qualityIndex, 2);
    EXPECT_EQ(s.floraQualityIndex, 2);
    EXPECT_EQ(s.floraDistanceIndex, 2);
    EXPECT_EQ(s.volumeLevel, 2);
    EXPECT_EQ(s.musicVolumeLevel, 2);
    EXPECT_EQ(s.viewDistanceIndex, 2);
    // The other species of the slot keeps its pack, and kill missions their progress.
    EXPECT_EQ(w.store().GetInt("110WolfLevel"), 2);
    EXPECT_EQ(w.store().GetInt("110WolfPackIndex"), 2);
    EXPECT_EQ(w.store().GetInt("Mission0Kills"), 2);
}

}  // namespace
