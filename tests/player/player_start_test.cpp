// The game manager's start-up dresses the animal of the save in the default world: species, looks,
// level, voice, sizes, and (a moment later) its stat and skill levels.
#include <gtest/gtest.h>

#include "core/save/color_codec.h"
#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "player/player_controller.h"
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
