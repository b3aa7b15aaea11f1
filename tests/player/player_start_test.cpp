// The game manager's start-up dresses the animal of the save in the default world: species, looks,
// level, voice, sizes, and (a moment later) its stat and skill levels.
#include <gtest/gtest.h>

#include <array>

#include "core/save/color_codec.h"
#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "tests/core/sim_test_world.h"

namespace {

constexpr int kSlot = 0, kWolf = 1, kFounder = 0;

std::string Member(std::string_view stem) {
    return SaveKey::Member(kSlot, kWolf, kFounder, stem);
}

TEST(PlayerStartTest, StartUpDressesTheSavedAnimal) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    auto& store = w.store();
    store.SetInt(SaveKey::Slot(kSlot, stems::kAnimalIndex), kWolf);
    store.SetInt(Member(stems::kWolfLevel), 41);
    store.SetInt(Member(stems::kWolfGender), 1);
    store.SetInt(Member(stems::kWolfColor), 2);
    store.SetInt(Member(stems::kWolfManeColor), 7);  // the wolf has three manes: the first one shows
    ColorCodec::Save(store, Member(stems::kWolfTint), {0.8f, 0.7f, 0.6f, 1});
    store.SetFloat(Member(stems::kWolfPitch), 1.5f);  // beyond the voice's range: 1.2
    store.SetFloat(Member(stems::kEarSize), 1.1f);
    store.SetFloat(Member(stems::kHeightSize), 1.15f);
    store.SetInt(Member(stems::kStatEffectIncreaseAmount[1]), 10);
    store.SetInt(Member(stems::kSkillLevel[1]), 2);
    w.Start();

    PlayerController& p = w.Get<PlayerController>("Player");
    EXPECT_EQ(w.sim().curPlayer.get(), &p);
    EXPECT_EQ(p.curAnimalIndex, kWolf);
    EXPECT_EQ(p.GetAnimalName(), "Grey Wolf");
    EXPECT_TRUE(w.world.Find("Player/ModelHolder/GreyWolf")->activeSelf());
    EXPECT_FALSE(w.world.Find("Player/ModelHolder/WolfSpider")->activeSelf());
    EXPECT_EQ(p.curAgeIndex, 0);  // the founder is grown
    EXPECT_EQ(p.genderIndex, 1);
    EXPECT_EQ(p.curColorIndex, 2);
    auto& coat = w.Get<pl::Material>("Player/ModelHolder/GreyWolf/Body");
    EXPECT_EQ(coat.mainTexture(), "wolf_coat2");
    EXPECT_EQ(w.Get<pl::Renderer>("Player/ModelHolder/GreyWolf/Body").mesh, "wolf_mane0");
    // Tint minus the female difference of the scene (0.06, 0.02, 0).
    EXPECT_NEAR(coat.color().r, 0.74f, 1e-5f);
    EXPECT_NEAR(coat.color().g, 0.68f, 1e-5f);
    EXPECT_NEAR(coat.color().b, 0.6f, 1e-5f);
    EXPECT_EQ(p.curLevel, 41);
    EXPECT_NEAR(p.forceMultiplier, 1.1f + 0.2f, 1e-5f);
    EXPECT_NEAR(w.world.Find("Player")->transform().localScale().x, 1 + 40.0f / 175, 1e-5f);
    EXPECT_NEAR(w.Get<pl::AudioSource>("Player").pitch(), 1.2f, 1e-5f);
    EXPECT_NEAR(w.world.Find("Player/ModelHolder/GreyWolf/Head/EarL")->transform().localScale().x, 1.1f,
                1e-5f);
    EXPECT_NEAR(p.heightMultiplier, 1.15f, 1e-5f);
    EXPECT_NEAR(w.world.Find("Player/ModelHolder/GreyWolf/Tail")->transform().localScale().x, 1,
                1e-6f);  // absent

    // The second start-up step hands over the stat and skill levels.
    w.Advance(0.2f);
    EXPECT_NEAR(p.attackDamageModifier, 1.05f, 1e-6f);
    EXPECT_EQ(p.ability2Level, 2);
    EXPECT_EQ(p.attackDamage, 25);  // trunc(1.05 x 2.5 x 1.1 x 9): level 41, the wolf bites at 1.1
}

}  // namespace

namespace {

// The follow camera starts turned the way the animal's starting place faces: the home den's centre,
// else the spawn point.
TEST(PlayerStartTest, TheCameraFacesTheWayTheStartingPlaceFaces) {
    struct Case {
        int den;  // -1: no home den
        float yaw;
    } cases[] = {{0, 135}, {1, 270}, {-1, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.den);
        simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
        if (c.den >= 0) w.store().SetInt(SaveKey::Species(kSlot, 0, stems::kCurrentDen), c.den);
        w.world.Service<pl::SceneCatalog>().Load(0);
        w.world.Find("World/SpawnPoint")->transform().SetLocalEulerAngles({0, 40, 0});
        w.Frames(1);
        const float yaw = w.Get<TouchFollowCamera>("MainCamera").originRotation.x;
        EXPECT_NEAR(pl::Mathf::DeltaAngle(yaw, c.yaw), 0, 1e-3f);
    }
}

// Picking another species runs the animal set-up again in the running scene: nothing of the first
// pack's spots, follow slots, den or zone stays behind.
TEST(PlayerStartTest, AnotherSpeciesStartsFromEmptySpots) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    auto& st = w.store();
    for (int o = 0; o < 10; ++o) st.SetInt(SaveKey::Roster(kSlot, 0, o, stems::kWolfPackIndex), o);
    st.SetInt(SaveKey::Species(kSlot, 0, stems::kCurrentDen), 1);  // the snow den, zone 1
    st.SetInt(SaveKey::Species(kSlot, 0, stems::kHasMate, 2), 1);
    st.SetInt(SaveKey::Roster(kSlot, 0, 0, stems::kWolfFollowIndex), 3);
    w.StartAndSettle();
    SimManager& s = w.sim();
    ASSERT_EQ(s.mateFollowingIDs[0], 3);
    ASSERT_TRUE(s.mateIsFollowing[2]);
    ASSERT_TRUE(s.isInDen);
    ASSERT_EQ(s.curZoneIndex, 1);
    s.mateCurrentLevel[4] = 30;

    s.curAnimalIndex = kWolf;  // a slot where the wolf has no pack yet
    s.SetupPlayerAnimal();
    EXPECT_EQ(s.mateFollowingIDs, (std::array<int, 5>{10, 10, 10, 10, 10}));
    for (bool following : s.mateIsFollowing) EXPECT_FALSE(following);
    EXPECT_EQ(s.mateCurrentLevel[4], 1);
    EXPECT_FALSE(s.denIsDiscovered);
    EXPECT_FALSE(s.isInDen);
    EXPECT_EQ(s.curZoneIndex, 0);
    EXPECT_EQ(w.world.Find("Player")->transform().position(),
              w.world.Find("World/SpawnPoint")->transform().position());
}

// A never-customised pack gets a random name at every start for its founder, whichever animal the
// player controls.
TEST(PlayerStartTest, TheRandomNameGoesToTheFounderOnly) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    auto& st = w.store();
    for (int o = 0; o < 10; ++o) st.SetInt(SaveKey::Roster(kSlot, 0, o, stems::kWolfPackIndex), o);
    st.SetInt(SaveKey::Roster(kSlot, 0, 0, stems::kWolfPackIndex), 4);  // pack ID 4 under control
    st.SetInt(SaveKey::Roster(kSlot, 0, 4, stems::kWolfPackIndex), 0);
    st.SetString(SaveKey::Member(kSlot, 0, 4, stems::kAnimalName), "Moss");
    w.StartAndSettle();
    SimManager& s = w.sim();
    ASSERT_EQ(s.curPackIndex, 4);
    EXPECT_EQ(st.GetString(SaveKey::Member(kSlot, 0, 4, stems::kAnimalName)), "Moss");
    EXPECT_EQ(s.animalNames[4], "Moss");
    const std::string founder = st.GetString(SaveKey::Member(kSlot, 0, 0, stems::kAnimalName));
    EXPECT_FALSE(founder.empty());
    EXPECT_EQ(st.GetString(SaveKey::Slot(kSlot, stems::kSavedGameName)), founder);
}

}  // namespace
