// The default world played from a script as `packlife run --script` plays it: with the music on,
// the player walks east from the spawn point into the snowfields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/media/audio_source.h"
#include "platform/resources/resources.h"
#include "platform/script/script_runner.h"
#include "tests/core/sim_test_world.h"

namespace {

TEST(ZoneScriptTest, WalkingIntoTheSnowfieldsChangesZoneRainAndMusic) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    // The runner's resource table, where the zone music lies.
    w.world.Service<pl::Resources>().LoadTable(std::string(PACKLIFE_ASSETS_DIR) + "/resources.json");
    w.world.Service<pl::SceneCatalog>().Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(
        w.world,
        pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/snowfields_music.txt",
                             &w.world.types()),
        out);
    runner.RunToEnd();
    for (const pl::LogEntry& e : w.world.log().entries())
        EXPECT_TRUE(e.kind != pl::LogEntry::Kind::Warning && e.kind != pl::LogEntry::Kind::Error) << e.text;

    std::vector<float> volumes;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '[') volumes.push_back(pl::Json::parse(line).get<float>());
    ASSERT_EQ(volumes.size(), 3u) << out.str();
    // The meadow music faded out; the snowfields' rises from silence to the music volume (5 of 10).
    EXPECT_LE(volumes[0], 0.01f);
    EXPECT_GT(volumes[1], 0);
    EXPECT_LT(volumes[1], 0.3f);
    EXPECT_NEAR(volumes[2], 0.5f, 0.011f);
    EXPECT_TRUE(w.Get<pl::AudioSource>("Zones/Music").isPlaying());
    EXPECT_EQ(w.sim().curZoneIndex, 1);
}

}  // namespace
