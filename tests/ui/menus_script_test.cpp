// The default world played from a script: a new player customises the spider, names it on the
// keyboard and raises the view distance; the Save page names the slot, and the slot started again
// keeps the view distance and the coat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(MenusScriptTest, CustomisedNameCoatAndViewDistanceLastIntoTheNextStart) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("menus_name_coat_view.txt");
    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 10u) << printed;
    EXPECT_EQ(dumps[0], "Rex");
    for (size_t slot = 1; slot < 5; ++slot) EXPECT_EQ(dumps[slot], "-------- EMPTY --------") << slot;
    EXPECT_EQ(dumps[5].at("000WolfColor"), 1);
    EXPECT_FLOAT_EQ(dumps[5].at("000TailSize").get<float>(), 1.2247449f);
    EXPECT_EQ(dumps[6].at("0SavedGameName"), "Rex");
    EXPECT_EQ(dumps[7].at("0ViewDistanceSettings"), 4);
    EXPECT_FLOAT_EQ(dumps[8].get<float>(), 160);
    EXPECT_EQ(dumps[9][0].at("texture"), "spider_coat1");
}

}  // namespace
