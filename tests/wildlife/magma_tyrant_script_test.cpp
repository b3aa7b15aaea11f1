// The default world played from a script: a new player fights the Magma Tyrant, whose first phase
// raises the arena's lava, and then stands in the lava.
#include <gtest/gtest.h>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(MagmaTyrantScriptTest, TheFirstPhaseRaisesTheLavaAndTheLavaBurnsAShareOfHealthEachHalfSecond) {
    wildtest::ScriptedWorld w;
    const std::vector<pl::Json> dumps = wildtest::Dumps(w.Play("magma_tyrant_lava.txt"));
    ASSERT_EQ(dumps.size(), 9u);
    EXPECT_EQ(dumps[0], true) << "the fight is on";
    EXPECT_EQ(dumps[2], 1) << "the bite started the first phase";
    const float before = dumps[1][1].get<float>();
    const float after = dumps[3][1].get<float>();
    EXPECT_NEAR(after - before, 0.7f, 1e-4f);
    EXPECT_EQ(dumps[3][0], dumps[1][0]);
    EXPECT_EQ(dumps[3][2], dumps[1][2]);
    // A quarter second in, at most the one tick that fell in it; then 5 % of the 100 maximum on each.
    const int entered = dumps[4].get<int>();
    EXPECT_GE(dumps[5].get<int>(), entered - 5);
    for (size_t i = 6; i < dumps.size(); ++i)
        EXPECT_EQ(dumps[i].get<int>(), dumps[i - 1].get<int>() - 5) << i;
}

}  // namespace
