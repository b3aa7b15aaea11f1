// The default world played from a script as `packlife run --script` plays it: running past a
// meadow spawner lets a group out and, once the player has gone on, parks it in its pool again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(WildSpawnersScriptTest, RunningPastAMeadowSpawnerLetsAGroupOutAndParksItAgain) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("wild_spawners.txt");

    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 6u) << printed;
    EXPECT_EQ(dumps[0], false);  // still too far
    EXPECT_EQ(dumps[1], true);   // the sphere reached it
    const pl::Json& group = dumps[2];
    ASSERT_GE(group.size(), 1u) << printed;
    EXPECT_EQ(dumps[3], false);  // retired behind the player
    EXPECT_TRUE(dumps[4].empty());
    EXPECT_TRUE(dumps[5].empty());  // the lone wolf near the start went back too

    // The group lies parked in the pool, ready for the next spawner.
    for (const pl::Json& name : group) {
        const pl::GameObject* animal = w.world.Find("Wildlife/Pool/" + name.get<std::string>());
        ASSERT_TRUE(animal) << name;
        EXPECT_FALSE(animal->activeSelf());
    }
}

}  // namespace
