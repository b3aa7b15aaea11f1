// The default world played from tests/scripts as `packlife run --script` plays it, twice on one
// save file: a new Wolf Spider runs into the meadow den over the wood and the stone on the way,
// steps onto the moss bed's site and builds it; the next session starts in the den, the bed built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "tests/core/saved_session.h"
#include "tests/wildlife/default_world_script.h"

namespace {

// One session on the save file at `storePath`; returns the script's dumps in order.
std::vector<pl::Json> RunSession(const std::string& storePath, const std::string& scriptName) {
    return wildtest::Dumps(simtest::PlaySavedSession(storePath, scriptName, 5, true));
}

TEST(DenBuildScriptTest, TheMossBedBuiltInTheMeadowDenIsThereNextSession) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("packlife-den-build-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string storePath = (dir / "save.db").string();

    const std::vector<pl::Json> first = RunSession(storePath, "den_build.txt");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], pl::Json::parse("[0,0,2,1]")) << "two pieces of wood and a stone";
    const pl::Json& species = first[1];
    EXPECT_EQ(species.at("00CurrentDen"), 0);
    EXPECT_EQ(species.at("00DensDiscovered0"), 1);
    EXPECT_EQ(species.at("00BuildObject00"), 1);
    EXPECT_EQ(first[2].at("0Material2"), 0);
    EXPECT_EQ(first[2].at("0Material3"), 0);

    const std::vector<pl::Json> second = RunSession(storePath, "den_return.txt");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], true) << "the session starts in the home den";
    EXPECT_EQ(second[1], true) << "the moss bed stands built";
    EXPECT_EQ(second[2], pl::Json::parse("[0,0,0,0]"));
    std::filesystem::remove_all(dir);
}

}  // namespace
