// The chest's camera shot played from a script in the default world, as a new player meets it.
#include <gtest/gtest.h>

#include "tests/wildlife/default_world_script.h"

namespace {

// Reads the follow camera's enabled flag out of a dumped main camera, and fails the test if there
// is none. The test plays a script and checks its dumps in order: HUD and camera during the shot,
// the same pair after it, then the running sound and its step set.
bool FollowCameraOn(const pl::Json& camera) {
    for (const pl::Json& c : camera.at("components"))
        if (c.at("type") == "TouchFollowCamera") return c.at("enabled").get<bool>();
    ADD_FAILURE() << "no follow camera on the main camera";
    return false;
}

TEST(ChestShotScriptTest, TheShotHidesTheHudAndStopsTheFollowCameraUntilItEndsThenRunningStepsOnTheGround) {
    wildtest::ScriptedWorld w;
    const std::vector<pl::Json> dumps = wildtest::Dumps(w.Play("chest_shot.txt"));
    // The checks below index up to dumps[6], so a short script run must stop here.
    ASSERT_EQ(dumps.size(), 7u);
    EXPECT_FALSE(dumps[0].at("active").get<bool>()) << "the HUD root is hidden during the shot";
    EXPECT_FALSE(FollowCameraOn(dumps[1]));
    EXPECT_TRUE(dumps[2].at("active").get<bool>()) << "and back after it";
    EXPECT_TRUE(FollowCameraOn(dumps[3]));
    EXPECT_TRUE(dumps[4].get<bool>()) << "the sound component runs";
    EXPECT_EQ(dumps[5], dumps[6]) << "on the ground step set";
    // Two empty step sets would also compare equal, so this rules that out.
    EXPECT_FALSE(dumps[6].empty());
}

}  // namespace
