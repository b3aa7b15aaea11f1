// The default world played from tests/scripts/quest_feed.txt as `packlife run --script` plays it:
// Ash offers a Feed quest through the hover's quest button, the player takes it, feeds Ash a treat
// and takes the reward, which raises the quest's level.
#include <gtest/gtest.h>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(QuestScriptTest, FeedingAshATreatCompletesItsQuest) {
    wildtest::ScriptedWorld w;
    const std::vector<pl::Json> dumps = wildtest::Dumps(w.Play("quest_feed.txt"));
    ASSERT_EQ(dumps.size(), 7u);
    EXPECT_EQ(dumps[0], "Feed a Treat to Mate");
    EXPECT_EQ(dumps[1], "250xp");
    EXPECT_EQ(dumps[2]["0AshQuestStatus"], 1);
    EXPECT_EQ(dumps[3], "Treat Fed to Mate");
    EXPECT_EQ(dumps[4], "+250 EXP Quest Completed!");
    EXPECT_EQ(dumps[5]["0AshQuestStatus"], 0);
    EXPECT_EQ(dumps[6]["0Ash0QuestLevel"], 2);
}

}  // namespace
