// The default world played from tests/scripts/pack_reload.txt as `packlife run --script` plays it:
// a saved pack in slot 1 comes back when the player picks that slot.
#include <gtest/gtest.h>

#include <string>

#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "tests/wildlife/default_world_script.h"

namespace {

// Playing the script leaves both its printed dumps and the finished world, and the two are checked
// against each other: the dumps for what the menu shows, the world for members, tint, egg and
// panels.
TEST(PackReloadScriptTest, TheChosenSlotsPackStandsAtItsDen) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("pack_reload.txt");
    // The script's dumps say what the player would find in the pack menu.
    EXPECT_NE(printed.find("[6,36,80,1,1,1,1,1,1]\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\n[false,true,false,false,false,false,false,false,false]\n"), std::string::npos);

    SimManager& s = w.sim();
    EXPECT_EQ(s.savedGameIndex, 1);
    EXPECT_EQ(s.mateCurrentLevel, (std::array<int, 9>{6, 36, 80, 1, 1, 1, 1, 1, 1}));
    // Pack IDs here run from 0 to 9, so 10 marks an empty follow slot. ID 2 is the member of spot
    // 1, which is why only k == 1 follows below.
    EXPECT_EQ(s.mateFollowingIDs, (std::array<int, 5>{2, 10, 10, 10, 10}));
    const auto& den = s.denList[0];
    // Growth is (level - 1) / 175: level 6 gives 1 + 5/175 and level 36 gives 1 + 35/175 = 1.2.
    // Level 80 would give about 1.45, but 1.4 is expected.
    const float scales[] = {1 + 5.0f / 175, 1.2f, 1.4f};
    for (int k = 0; k < 3; ++k) {
        MateBehaviorController* m = s.SpotMember(k);
        ASSERT_TRUE(m) << k;
        const pl::Vector3 at = m->transform().position();
        const pl::Vector3 land = den.allDenEggSpots.denLandSpots[size_t(k)]->position();
        EXPECT_NEAR(at.x, land.x, 1e-3f) << k;
        EXPECT_NEAR(at.z, land.z, 1e-3f) << k;
        EXPECT_NEAR(m->transform().localScale().x, scales[k], 1e-5f) << k;
        EXPECT_EQ(m->isFollowing, k == 1) << k;
    }
    EXPECT_EQ(s.SpotMember(0)->genderIndex, 1);
    EXPECT_EQ(s.SpotMember(2)->curAgeIndex, 2) << "three months old";
    EXPECT_EQ(s.SpotMember(2)->gameObject().tag(), "Puppy");
    const pl::Color tint = s.SpotMember(0)->myRenderer->material()->color();
    EXPECT_NEAR(tint.r, 0.84f, 1e-5f);
    EXPECT_NEAR(tint.g, 0.78f, 1e-5f);
    ASSERT_TRUE(s.eggObjects[3]);
    // The egg object is indexed by mate spot (3), its place by the saved egg position (1).
    EXPECT_EQ(s.eggObjects[3]->transform().position(), den.allDenEggSpots.denEggPositions[1]->position());
    EXPECT_TRUE(w.world.Find("UI/PackSpots/Spot3/Egg")->activeInHierarchy());
    EXPECT_TRUE(w.world.Find("UI/PackSpots/Spot3/Hatch")->activeInHierarchy());
    EXPECT_FALSE(w.world.Find("UI/PackSpots/Spot2/Egg")->activeInHierarchy());
}

}  // namespace
