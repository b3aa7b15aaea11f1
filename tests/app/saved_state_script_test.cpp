// What a script can arrange by itself: saved keys written with `store set` and read back by the
// game when the slot reloads, and calls that take several arguments of several kinds.
#include <gtest/gtest.h>

#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/app/packlife_process.h"

namespace {

using packlife_test::Has;
using packlife_test::PacklifeCommandTest;
using packlife_test::Result;

TEST_F(PacklifeCommandTest, APackWrittenWithStoreSetIsRestoredWhenTheSlotReloads) {
    // Slot 0, species 0: two members in mate spots 0 and 1 (pack IDs 1 and 2), named, both following.
    const std::string script = Write("pack.txt",
                                     "wait 0.5\n"
                                     "store set 00HasMate0 1\n"
                                     "store set 00HasMate1 1\n"
                                     "store set 001AnimalName \"Ash\"\n"
                                     "store set 002AnimalName \"Birch Bark\"\n"
                                     "store set 001WolfFollowIndex 1\n"
                                     "store set 002WolfFollowIndex 2\n"
                                     "store set ArrangedByScript 2.5\n"
                                     "expect GameManager SimManager mateIsFollowing "
                                     "[false, false, false, false, false, false, false, false, false]\n"
                                     "call GameManager SimManager LoadSave1\n"
                                     "wait 0.5\n"
                                     "dump field GameManager SimManager animalNames\n"
                                     "expect GameManager SimManager mateFollowingIDs [10, 1, 2, 10, 10]\n"
                                     "expect GameManager SimManager mateIsFollowing "
                                     "[true, true, false, false, false, false, false, false, false]\n");
    Result r = Packlife({"run", "--seed", "4", "--store", Save(), "--script", script});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, R"(,"Ash","Birch Bark",)")) << r.out;
    std::string error;
    auto store = pl::SqliteStore::Open(Save(), &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("002AnimalName"), "Birch Bark");
    EXPECT_EQ(store->GetInt("00HasMate1"), 1);
    EXPECT_FLOAT_EQ(store->GetFloat("ArrangedByScript"), 2.5f);
}

TEST_F(PacklifeCommandTest, CallsPassSeveralArgumentsOfSeveralKinds) {
    const std::string script =
        Write("calls.txt",
              "wait 0.2\n"
              // a text, a colour and a number
              "call Player/DamageText FloatingText Add \"-12\" [1,0,0,1] 0.5\n"
              // a text, a colour, a position and a number
              "call Player/DamageText FloatingText Spawn +3 [0,1,0,1] [1,2,3] 2\n"
              // a component by the path of its object, and a number
              "call GameManager SimManager FireButton UI/Hud/Actions/Attack/Cooldown 1.5\n"
              "frames 1\n"
              "expect UI/Hud/Actions/Attack/Cooldown SkillButton coolTimeMax 1.5\n"
              "expect UI/Hud/Actions/Attack/Cooldown SkillButton isCooling true\n"
              // an object and a flag
              "call GameManager SimManager EatEnemy World/SpawnPoint false\n"
              "frames 1\n"
              "dump field GameManager SimManager curExperience\n");
    Result r = Packlife({"run", "--seed", "4", "--store", Save(), "--script", script});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "] damage: -12\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "] damage: +3\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "\n150\n")) << r.out;  // the experience of an eaten enemy
}

}  // namespace
