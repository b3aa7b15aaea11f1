// The default world played from a script as `packlife run --script` plays it: a finger holds the
// movement stick forward for 10 game seconds, walking and then running, and the animal covers the
// distance its velocity gives.
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/script_runner.h"
#include "tests/core/sim_test_world.h"

namespace {

struct Walk {
    float forceMultiplier = 0;
    pl::Vector3 from, to;
    float energy = 0;
    float distance() const { return pl::Vector3::Distance(from, to); }
};

pl::Vector3 PositionOf(const pl::Json& object) {
    const pl::Json& p = object.at("position");
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

Walk Play(const std::string& scriptName) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    w.world.Service<pl::SceneCatalog>().Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(
        w.world,
        pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/" + scriptName,
                             &w.world.types()),
        out);
    runner.RunToEnd();
    // Nothing along the way complained: animator parameters, button bindings, animation events.
    for (const pl::LogEntry& e : w.world.log().entries())
        EXPECT_TRUE(e.kind != pl::LogEntry::Kind::Warning && e.kind != pl::LogEntry::Kind::Error)
            << scriptName << ": " << e.text;

    std::vector<pl::Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && (line[0] == '{' || line[0] == '[' ||
                              std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == '-'))
            dumps.push_back(pl::Json::parse(line));
    EXPECT_EQ(dumps.size(), 4u) << out.str();
    if (dumps.size() != 4) return {};
    return {dumps[0].get<float>(), PositionOf(dumps[1]), PositionOf(dumps[2]), dumps[3].get<float>()};
}

// Stick at its radius: force 2, so the speed is 2 x (forceMultiplier + 1) / 1.4 units a second.
float FormulaDistance(const Walk& walk) {
    return 2 * (walk.forceMultiplier + 1) / 1.4f * 10;
}

TEST(LocomotionScriptTest, WalkingAndRunningCoverTheirDistances) {
    const Walk walk = Play("walk_forward.txt");
    ASSERT_GT(walk.forceMultiplier, 0);
    EXPECT_NEAR(walk.distance(), FormulaDistance(walk), FormulaDistance(walk) * 0.1f);
    EXPECT_NEAR(walk.to.x, walk.from.x, 0.5f);  // straight on, the way the camera looks
    EXPECT_GT(walk.to.z, walk.from.z);
    EXPECT_FLOAT_EQ(walk.energy, 1);  // walking costs nothing

    const Walk run = Play("run_forward.txt");
    EXPECT_FLOAT_EQ(run.forceMultiplier, walk.forceMultiplier * 6);
    EXPECT_NEAR(run.distance(), FormulaDistance(run), FormulaDistance(run) * 0.1f);
    EXPECT_GT(run.distance(), 2 * walk.distance());
    EXPECT_LT(run.energy, 0.9f);
    EXPECT_GT(run.energy, 0.5f);
}

}  // namespace
