// The default world played from tests/scripts/pack_fight.txt as `packlife run --script` plays it:
// a following pack walks in formation, a tapped member shows its actions, and the pack joins the
// player's fight with a wild wolf.
#include <gtest/gtest.h>

#include "tests/wildlife/default_world_script.h"

namespace {

float Distance(const pl::Json& a, const pl::Json& b) {
    const float dx = a[0].get<float>() - b[0].get<float>(), dz = a[2].get<float>() - b[2].get<float>();
    return std::sqrt(dx * dx + dz * dz);
}

TEST(PackFightScriptTest, ThePackFollowsInFormationAndJoinsTheFight) {
    wildtest::ScriptedWorld w;
    const std::vector<pl::Json> d = wildtest::Dumps(w.Play("pack_fight.txt"));
    ASSERT_EQ(d.size(), 17u);
    EXPECT_GT(d[0][2].get<float>(), 25) << "the player walked north";
    for (int k = 1; k <= 3; ++k) {
        EXPECT_LT(Distance(d[size_t(k)], d[0]), 15) << "member " << k - 1 << " came along";
        EXPECT_GT(d[size_t(k)][2].get<float>(), 10);
    }
    EXPECT_EQ(d[4], "Player/Formations/Wedge/Point1");
    EXPECT_EQ(d[6], pl::Json::parse("[1.0, 1.0, 1.0]")) << "the hover panel is open";
    EXPECT_EQ(d[7], 1) << "over the tapped member";
    EXPECT_EQ(d[11], true) << "the player's bite locked on";
    for (int k = 13; k <= 15; ++k)
        EXPECT_EQ(d[size_t(k)], "GreyWolf0") << "member " << k - 13 << " fights it";
    EXPECT_LT(d[16].get<int>(), d[12].get<int>()) << "the pack's bites land";
}

}  // namespace
