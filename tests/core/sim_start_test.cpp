// The scene start of the game manager: slot and species, a new or a saved pack, the first-run pages
// and name, the home den, and the second start-up step 0.1 s later.
#include <gtest/gtest.h>

#include "platform/media/audio_source.h"
#include "platform/media/light.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace {

using simtest::SimWorld;

TEST(SimStartTest, ManagerStartsFirstAndPublishesItself) {
    SimWorld w;
    // The order is read from the registered type, before the scene starts; the far negative value
    // puts the manager ahead of components with ordinary orders, so that they find instance set.
    EXPECT_LT(w.world.types().Find<SimManager>()->executionOrder, -1000000);
    w.Start();
    ASSERT_TRUE(SimManager::instance);
    EXPECT_EQ(&w.sim(), w.world.Find("Game")->GetComponent<SimManager>());
    EXPECT_EQ(w.sim().curPlayer.get(), &w.Get<PlayerController>("Player"));
}

TEST(SimStartTest, UnnamedPlayerIsTheObjectTaggedPlayer) {
    SimWorld w;
    w.world.Service<pl::SceneCatalog>().Load(0);
    // Loading wakes the manager, but its start waits for the first frame. Clearing the reference
    // in between acts like a scene that names no player, and the start then has to find one by
    // tag.
    SimManager::instance->curPlayer.reset();
    w.Frames(1);
    EXPECT_EQ(w.sim().curPlayer.get(), &w.Get<PlayerController>("Player"));
}

TEST(SimStartTest, FreshDeviceFoundsAPackInSlotZero) {
    SimWorld w;
    w.Start();
    SimManager& s = w.sim();
    auto& st = w.store();
    EXPECT_EQ(s.savedGameIndex, 0);
    EXPECT_EQ(s.curAnimalIndex, 0);
    EXPECT_EQ(s.curPackIndex, 0);
    // The default of -1 tells a missing key from a stored 0, which is the right value at position
    // 0.
    for (int o = 0; o < 10; ++o) EXPECT_EQ(st.GetInt("00" + std::to_string(o) + "WolfPackIndex", -1), o);
    EXPECT_EQ(st.GetInt("000WolfLevel"), 1);
    EXPECT_EQ(s.curLevel, 1);
    for (const char* stem : {"WolfPitch", "EarSize", "TailSize", "HeadSize", "SnoutSize", "PawSize"}) {
        const std::string key = std::string("000") + stem;
        ASSERT_TRUE(st.HasKey(key)) << key;
        EXPECT_GE(st.GetFloat(key), 0.9f);
        EXPECT_LE(st.GetFloat(key), 1.1f);
    }
    EXPECT_GE(st.GetFloat("000HeightSize"), 1.0f);
    EXPECT_LE(st.GetFloat("000HeightSize"), 1.2f);
    EXPECT_EQ(st.GetString("000JoinDate"), "06/01/2024 08:00:00");
    // First run: the instruction pages and a random name, which also names the slot.
    EXPECT_TRUE(s.instructionMode);
    EXPECT_EQ(s.instructionIndex, 0);
    EXPECT_TRUE(w.world.Find("UI/Instructions/Page0")->activeSelf());
    EXPECT_FALSE(w.world.Find("UI/Instructions/Page1")->activeSelf());
    EXPECT_EQ(st.GetInt("0SeenInstructions"), 1);
    const std::string name = st.GetString("000AnimalName");
    EXPECT_TRUE(name == "Ash" || name == "Briar" || name == "Cinder") << name;
    EXPECT_EQ(s.animalNames[0], name);
    EXPECT_EQ(st.GetString("0SavedGameName"), name);
    EXPECT_EQ(w.Get<pl::Label>("UI/Menu/Name0").text, name);
    // No home den: the animal stands at the spawn point.
    EXPECT_FALSE(s.denIsDiscovered);
    EXPECT_EQ(w.world.Find("Player")->transform().position(), pl::Vector3(10, 0, 5));
}

// Keys of one animal start with slot, species and pack ID, so 213 means slot 2, species 1, pack ID
// 3. SeenInstructions and CustomizedWolf are set to keep the first-run pages and the random name
// away.
TEST(SimStartTest, SavedSlotAndSpeciesResumeTheirPack) {
    SimWorld w;
    auto& st = w.store();
    st.SetInt("SavedGameIndex", 2);
    st.SetInt("2AnimalIndex", 1);
    st.SetInt("2SeenInstructions", 1);
    st.SetInt("21CustomizedWolf", 1);
    // Position 0 holds pack ID 3, so that animal is under control, and its level 14 and experience
    // 420 are the ones loaded.
    const int roster[] = {3, 1, 2, 0, 4, 5, 6, 7, 8, 9};
    for (int o = 0; o < 10; ++o) st.SetInt("21" + std::to_string(o) + "WolfPackIndex", roster[o]);
    st.SetInt("213WolfLevel", 14);
    st.SetInt("213WolfExperience", 420);
    w.Start();
    SimManager& s = w.sim();
    EXPECT_EQ(s.savedGameIndex, 2);
    EXPECT_EQ(s.curAnimalIndex, 1);
    EXPECT_EQ(s.packIndexOrganization[0], 3);
    EXPECT_EQ(s.packIndexOrganization[3], 0);
    EXPECT_EQ(s.curPackIndex, 3);
    EXPECT_EQ(s.curLevel, 14);
    EXPECT_EQ(s.curExperience, 420);
    EXPECT_FALSE(s.instructionMode);
    EXPECT_FALSE(w.world.Find("UI/Instructions/Page0")->activeSelf());
    EXPECT_FALSE(st.HasKey("213AnimalName"));
    // Nothing of a new animal is written for a saved one, nor in another slot.
    EXPECT_FALSE(st.HasKey("213WolfPitch"));
    EXPECT_FALSE(st.HasKey("000WolfLevel"));
}

// Slots run from 0 to 4 and species from 0 to 1 here. A number outside becomes 0 rather than the
// nearest valid one, so slot 5 gives 0 and not 4.
TEST(SimStartTest, SavedIndexesOutsideTheirRangeFallBackToZero) {
    struct Case {
        int slot, species;
        int wantSlot, wantSpecies;
    };
    // The fixture offers two species.
    const Case cases[] = {{-1, 0, 0, 0}, {5, 1, 0, 1},  {99, 0, 0, 0},
                          {3, 2, 3, 0},  {4, -3, 4, 0}, {1, 10, 1, 0}};
    for (const auto& c : cases) {
        SimWorld w;
        w.store().SetInt("SavedGameIndex", c.slot);
        // The species key goes under the slot expected after the fallback, because that is where
        // the start looks: a saved slot 5 becomes 0, and species 1 is then read from 0AnimalIndex.
        w.store().SetInt(std::to_string(c.wantSlot) + "AnimalIndex", c.species);
        w.Start();
        EXPECT_EQ(w.sim().savedGameIndex, c.wantSlot) << c.slot;
        EXPECT_EQ(w.sim().curAnimalIndex, c.wantSpecies) << c.species;
        EXPECT_TRUE(
            w.store().HasKey(std::to_string(c.wantSlot) + std::to_string(c.wantSpecies) + "0WolfPackIndex"));
    }
}

// Three numberings meet here. A pack ID names an animal, its natural order is its position in the
// roster, and its mate spot is that order less one, since order 0 is the controlled animal. Follow
// slots store pack IDs, with 10 for nobody.
TEST(SimStartTest, SavedRosterEntriesAndFollowersAreChecked) {
    SimWorld w;
    auto& st = w.store();
    st.SetInt("000WolfPackIndex", 0);
    st.SetInt("001WolfPackIndex", 42);  // outside 0..9: the whole order falls back to the founding one
    st.SetInt("002WolfPackIndex", -1);
    st.SetInt("00HasMate2", 1);          // the member of pack ID 3 (natural order 3, spot 2)
    st.SetInt("000WolfFollowIndex", 3);  // kept: its spot holds a member
    st.SetInt("001WolfFollowIndex", 4);  // dropped: spot 3 holds nobody
    st.SetInt("002WolfFollowIndex", 0);  // kept: pack ID 0 needs no spot key (and has no flag here)
    st.SetInt("003WolfFollowIndex", 10);
    st.SetInt("004WolfFollowIndex", 77);
    st.SetInt("000WolfLevel", 250);  // the controlled animal's level stays within 1..100
    w.Start();
    SimManager& s = w.sim();
    EXPECT_EQ(s.packIndexOrganization, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(
        w.world.log().Contains("the saved pack order of slot 0, species 0 does not hold each pack ID once; "
                               "the founding order is used"));
    // Entry by entry: 3 stays, 4 is dropped to 10, 0 stays, 10 was empty already, and 77 is no
    // pack ID and becomes 10.
    EXPECT_EQ(s.mateFollowingIDs, (std::array<int, 5>{3, 10, 0, 10, 10}));
    // Flags go by mate spot, so pack ID 3 sets index 2. Pack ID 0 is the controlled animal here
    // and has no spot to flag.
    EXPECT_EQ(s.mateIsFollowing, (std::array<bool, 9>{false, false, true}));
    EXPECT_EQ(s.curLevel, 100);
    EXPECT_TRUE(s.CheckIfFollowing(3));
    EXPECT_FALSE(s.CheckIfFollowing(4));
    // The saved keys themselves are left as they were.
    EXPECT_EQ(st.GetInt("001WolfPackIndex"), 42);
}

// Each pack ID still occurs once, so the swapped order is valid and is kept. No HasMate key exists
// for spot 4; the founder, pack ID 0, must be accepted as a follower without one.
TEST(SimStartTest, AFounderInAMateSpotFollowsWithoutASpotKey) {
    SimWorld w;
    auto& st = w.store();
    // After a body swap: pack ID 5 under control, the founder in its place (natural order 5, spot 4).
    for (int o = 0; o < 10; ++o) st.SetInt("00" + std::to_string(o) + "WolfPackIndex", o);
    st.SetInt("000WolfPackIndex", 5);
    st.SetInt("005WolfPackIndex", 0);
    st.SetInt("001WolfFollowIndex", 0);
    w.Start();
    SimManager& s = w.sim();
    EXPECT_EQ(s.curPackIndex, 5);
    EXPECT_FALSE(
        w.world.log().Contains("the saved pack order of slot 0, species 0 does not hold each pack ID once; "
                               "the founding order is used"));
    EXPECT_EQ(s.mateFollowingIDs, (std::array<int, 5>{10, 0, 10, 10, 10}));
    // Natural order 5 less one gives index 4. The spot comes from the roster position, not from
    // the pack ID, which would give -1 for the founder.
    EXPECT_EQ(s.mateIsFollowing, (std::array<bool, 9>{false, false, false, false, true}));
}

// The presence of the key, not its value, makes the den discovered, so a saved 0 counts. Numbers
// outside the two dens move to the nearest one, 7 to 1 and -5 to 0, unlike slot and species, which
// fall back to 0.
TEST(SimStartTest, HomeDenPlacesTheAnimalAtItsCentre) {
    struct Case {
        int savedDen;
        int wantDen;
        pl::Vector3 wantPosition;
        int wantZone;
    };
    const Case cases[] = {
        {1, 1, {60, 2, -30}, 2}, {0, 0, {-40, 0, 12}, 0}, {7, 1, {60, 2, -30}, 2}, {-5, 0, {-40, 0, 12}, 0}};
    for (const auto& c : cases) {
        SimWorld w;
        w.store().SetInt("00CurrentDen", c.savedDen);
        w.Start();
        EXPECT_TRUE(w.sim().denIsDiscovered);
        EXPECT_TRUE(w.sim().isInDen);
        EXPECT_EQ(w.sim().curDenIndex, c.wantDen) << c.savedDen;
        EXPECT_EQ(w.sim().curZoneIndex, c.wantZone) << c.savedDen;
        EXPECT_EQ(w.world.Find("Player")->transform().position(), c.wantPosition) << c.savedDen;
    }
}

TEST(SimStartTest, TreatsCountersAndShadowsAreRestored) {
    SimWorld w;
    auto& st = w.store();
    st.SetInt("00TreatCount0", 4);
    st.SetInt("00TreatCount2", 11);
    st.SetInt("00TotalTreatsFed", 23);
    st.SetInt("00PounceCount", 6);
    st.SetInt("0ActivateShadows", 1);
    w.Start();
    SimManager& s = w.sim();
    EXPECT_EQ(s.treatCounts, (std::array<int, 3>{4, 0, 11}));
    EXPECT_EQ(w.Get<pl::Label>("UI/Hud/Treat0").text, "4x");
    EXPECT_EQ(w.Get<pl::Label>("UI/Hud/Treat1").text, "0x");
    EXPECT_EQ(w.Get<pl::Label>("UI/Hud/Treat2").text, "11x");
    EXPECT_EQ(s.totalTreatsFed, 23);
    EXPECT_EQ(s.statsPounceCount, 6);
    EXPECT_EQ(w.Get<pl::Light>("Sun").shadows, pl::LightShadows::Soft);
    EXPECT_EQ(w.Get<pl::Label>("UI/Settings/ShadowsLabel").text, "On");
}

TEST(SimStartTest, ShadowsStayAsDesignedWithoutTheKey) {
    SimWorld w;
    w.store().SetInt("0ActivateShadows", 0);
    w.Start();
    EXPECT_EQ(w.Get<pl::Light>("Sun").shadows, pl::LightShadows::None);
    EXPECT_EQ(w.Get<pl::Label>("UI/Settings/ShadowsLabel").text, "Off");
}

// Both lists are emptied between the manager's waking and its start in the first frame. An empty
// name list must lead to no name keys, while the instructions still count as seen although there
// was no page to show.
TEST(SimStartTest, EmptyDesignerListsGiveNoPagesAndNoName) {
    SimWorld w;
    w.world.Service<pl::SceneCatalog>().Load(0);
    SimManager& s = *SimManager::instance;  // set when the manager wakes
    s.randomNameList.clear();
    s.instructionsPanels.clear();
    w.Frames(1);
    EXPECT_FALSE(s.instructionMode);
    EXPECT_EQ(w.store().GetInt("0SeenInstructions"), 1);
    EXPECT_FALSE(w.store().HasKey("000AnimalName"));
    EXPECT_FALSE(w.store().HasKey("0SavedGameName"));
    EXPECT_EQ(s.animalNames[0], "");
}

TEST(SimStartTest, SecondStepRunsAfterATenthOfASecond) {
    SimWorld w;
    w.Start();
    SimManager& s = w.sim();
    EXPECT_FALSE(s.spawningComplete);
    EXPECT_FALSE(s.hasDoneLateStart);
    // The second step is due at 0.1 s: this advance stops at about 0.05 s, before it, and the next
    // reaches about 0.15 s, past it.
    w.Advance(0.05f);
    EXPECT_FALSE(s.hasDoneLateStart);
    w.Advance(0.1f);
    EXPECT_TRUE(s.spawningComplete);
    EXPECT_TRUE(s.hasDoneLateStart);
}

TEST(SimStartTest, AbsentSettingsApplyNothingAndStaySilent) {
    SimWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    EXPECT_EQ(s.volumeLevel, 10);
    EXPECT_EQ(s.musicVolumeLevel, 5);
    EXPECT_EQ(s.uiVolumeLevel, 5);
    EXPECT_EQ(s.volume_UI, 1.0f);
    EXPECT_EQ(s.touchRotationSpeed, 5);
    EXPECT_EQ(s.uiTransparencyIndex, 5);
    EXPECT_EQ(s.qualityIndex, 2);
    EXPECT_EQ(s.viewDistanceIndex, 2);
    EXPECT_EQ(s.floraDistanceIndex, 2);
    EXPECT_EQ(s.floraQualityIndex, 2);
    EXPECT_FALSE(s.isBloodOn);
    EXPECT_TRUE(s.isTooltipsOn);
    // Restoring settings must not sound like the player changing them, so no one-shot may have
    // been played on the UI source.
    const auto& source = w.Get<pl::AudioSource>("UI");
    EXPECT_EQ(source.oneShotTotal(), 0);
    EXPECT_FALSE(source.isPlaying());
    // The restore writes no setting of its own.
    for (const char* stem :
         {"GameVolume", "MusicVolume", "UIVolume", "QualitySettings", "ViewDistanceSettings",
          "FloraDistanceSettings", "FloraQualitySettings", "RotationSpeedSettings", "UITransparencySettings",
          "ActivateBlood", "ActivateMusic", "WaterQuality"})
        EXPECT_FALSE(w.store().HasKey(std::string("0") + stem)) << stem;
}

// Values beyond an end of the range stop at that end: 40 becomes 10, -2 becomes 0, and a rotation
// speed of 0 becomes 1. The two flora settings have no key and keep their 2.
TEST(SimStartTest, SavedSettingsGoIntoTheirFieldsWithinRange) {
    SimWorld w;
    auto& st = w.store();
    st.SetInt("0GameVolume", 3);
    st.SetInt("0MusicVolume", 0);
    st.SetInt("0UIVolume", 40);  // beyond 10
    st.SetInt("0QualitySettings", 4);
    st.SetInt("0ViewDistanceSettings", -2);  // below 0
    st.SetInt("0RotationSpeedSettings", 0);  // rotation speed starts at 1
    st.SetInt("0UITransparencySettings", 9);
    w.StartAndSettle();
    SimManager& s = w.sim();
    EXPECT_EQ(s.volumeLevel, 3);
    EXPECT_EQ(s.musicVolumeLevel, 0);
    EXPECT_EQ(s.uiVolumeLevel, 10);
    EXPECT_EQ(s.qualityIndex, 4);
    EXPECT_EQ(s.viewDistanceIndex, 0);
    EXPECT_EQ(s.touchRotationSpeed, 1);
    EXPECT_EQ(s.uiTransparencyIndex, 9);
    EXPECT_EQ(s.floraDistanceIndex, 2);
    EXPECT_EQ(s.floraQualityIndex, 2);
}

TEST(SimStartTest, SecondStepRestoresPointsMaterialsNamesAndHealth) {
    SimWorld w;
    auto& st = w.store();
    st.SetInt("000AvailableStatPoints", 3);
    st.SetInt("000Stat_1_EffectIncreaseAmount", 2);
    st.SetInt("004Stat_4_EffectIncreaseAmount", 99);  // stat levels stay within 0..10
    st.SetInt("000AvailableSkillPoints", 2);
    st.SetInt("000Skill_2_Level", 5);
    st.SetInt("000Skill_3_Level", -4);
    st.SetInt("0Material0", 12);
    st.SetInt("0Material3", 5);
    st.SetString("000AnimalName", "Fern");
    st.SetString("006AnimalName", "Moss");
    // Without this flag the start would give the founder a random name, and Fern would be lost.
    st.SetInt("00CustomizedWolf", 1);
    w.StartAndSettle();
    SimManager& s = w.sim();
    EXPECT_EQ(s.availableStatPoints, 3);
    EXPECT_EQ(s.stat_1_EffectIncreaseAmount[0], 2);
    EXPECT_EQ(s.stat_4_EffectIncreaseAmount[4], 10);
    EXPECT_EQ(w.Get<pl::Label>("UI/Menu/StatPoints").text, "+3");
    EXPECT_EQ(s.availableSkillPoints, 2);
    EXPECT_EQ(s.skillLevel1, 0);
    EXPECT_EQ(s.skillLevel2, 5);
    EXPECT_EQ(s.skillLevel3, 0);
    EXPECT_EQ(w.Get<pl::Label>("UI/Menu/SkillPoints").text, "+2");
    // The player's own ability levels must receive the checked numbers, so the stored -4 arrives
    // as 0.
    EXPECT_EQ(s.curPlayer->ability2Level, 5);
    EXPECT_EQ(s.curPlayer->ability3Level, 0);
    EXPECT_EQ(s.collectableMaterialAmounts, (std::array<int, 4>{12, 0, 0, 5}));
    EXPECT_EQ(s.animalNames[0], "Fern");
    EXPECT_EQ(s.animalNames[6], "Moss");
    EXPECT_EQ(s.highestWolfLevel, 1);
    EXPECT_EQ(s.healthAmount, 1.0f);
    EXPECT_EQ(w.Get<pl::Slider>("UI/Hud/Health").value(), 1.0f);
}

TEST(SimStartTest, HealthSlidersShowTheRatios) {
    SimWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    s.curHealth = 30;
    s.maxHealth = 120;
    s.mateCurrentHealth[0] = 50;
    s.mateMaxHealth[0] = 200;
    s.UpdateHealthSliders();
    // 30 of 120 and 50 of 200 both give 0.25. No frame runs in between, so the sliders can only
    // have changed through the call above.
    EXPECT_FLOAT_EQ(s.healthAmount, 0.25f);
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Health").value(), 0.25f);
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Mate0").value(), 0.25f);
    s.maxHealth = 0;  // never a division by zero
    s.UpdateHealthSliders();
    // A maximum of 0 shows a full bar, although curHealth is still 30.
    EXPECT_EQ(w.Get<pl::Slider>("UI/Hud/Health").value(), 1.0f);
}

// The maximum is 200 + 40 * (level - 1), raised by a tenth for each point of stat 1. Level 7 with
// 3 points gives 440 * 1.3 = 572; level 31 gives 1400, and 5 points make it 2100. The 40 is a
// fifth of the base 200 and does not compound.
TEST(SimStartTest, MateMaximumHealthAtLoadGrowsAFifthPerLevel) {
    struct Case {
        int level, stat1, want;
    };
    const Case cases[] = {{31, 0, 1400}, {1, 0, 200}, {32, 0, 1440}, {31, 5, 2100}, {7, 3, 572}};
    for (const auto& c : cases) {
        SimWorld w;
        w.store().SetInt("001Stat_1_EffectIncreaseAmount", c.stat1);  // pack ID 1 sits in mate spot 0
        w.Start();
        SimManager& s = w.sim();
        // The mate is put in by hand after the start, so that it and its level are in place when
        // the second step runs 0.1 s later.
        pl::GameObject& mate = w.world.Instantiate(*w.world.Find("Templates/Mate"));
        mate.SetActive(true);
        s.mateAnimals[0] = &mate;
        s.mateCurrentLevel[0] = c.level;
        w.Advance(0.2f);
        EXPECT_EQ(s.mateMaxHealth[0], c.want) << c.level << " " << c.stat1;
        EXPECT_EQ(s.mateCurrentHealth[0], c.want);
        // Spots without a member keep the default.
        EXPECT_EQ(s.mateMaxHealth[1], 200);
    }
}

TEST(SimStartTest, RandomNameNamesTheAnimalAtANaturalOrderIndex) {
    SimWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    s.SetSaveName("Nell");  // a name the list cannot draw
    // The scripted number fixes the draw, so one exact name can be expected.
    w.world.random().Script({0.99f});
    s.SetRandomName(4);
    EXPECT_EQ(s.animalNames[4], "Cinder");
    EXPECT_EQ(w.store().GetString("004AnimalName"), "Cinder");
    EXPECT_EQ(w.store().GetString("0SavedGameName"), "Nell");  // only the founder names the slot
    s.SetRandomName(12);                                       // no such natural order index
    s.SetRandomName(-1);
    // Natural order indexes run from 0 to 9. The calls with 12 and -1 must do nothing, and the
    // earlier name shows that entry 4 was left alone.
    EXPECT_EQ(s.animalNames[4], "Cinder");
}

}  // namespace

namespace {

// A manager with one waiting routine of its own, to watch a restart by name.
class RoutineProbeSim : public SimManager {
public:
    PL_COMPONENT(RoutineProbeSim)
    int ticks = 0;
    // The count goes up before the wait, so each live run adds one per frame. The loop has no end,
    // so a run that was not stopped would go on counting.
    pl::Routine Tick() {
        while (true) {
            ++ticks;
            co_await pl::NextFrame{};
        }
    }
    // The name must match the one given to t.Routine in Register, as the restart finds the routine
    // by that text.
    void Restart() { RestartRoutine("Tick"); }
    static void Register(pl::TypeBuilder<RoutineProbeSim>& t) {
        t.Inherit<SimManager>();
        t.Routine("Tick", &RoutineProbeSim::Tick);
    }
};

TEST(SimStartTest, RestartingANamedRoutineStopsItsFirstRun) {
    pltest::TestWorld w;
    auto& probe = w.world.CreateObject("Game").AddComponent<RoutineProbeSim>();
    w.Frames(1);
    probe.Restart();
    probe.Restart();  // a second LateStartStuff
    // Read after both restarts, so that ticks they cause themselves are not counted. Ten frames
    // then add 10 for one live run; a first run left alive would make it 20.
    const int before = probe.ticks;
    w.Frames(10);
    EXPECT_EQ(probe.ticks - before, 10);
}

// An absent key differs from a bad value: the slot set on the manager before its first frame
// stays, whereas a stored number outside 0 to 4 falls back to 0. The new pack is then founded
// under slot 2.
TEST(SimStartTest, SlotChosenByTheSceneHoldsWithoutTheKey) {
    SimWorld w;
    w.world.Service<pl::SceneCatalog>().Load(0);
    SimManager::instance->savedGameIndex = 2;
    w.Frames(1);
    EXPECT_EQ(w.sim().savedGameIndex, 2);
    EXPECT_TRUE(w.store().HasKey("200WolfLevel"));
}

}  // namespace
