// The default world played from a script as `packlife run --script` plays it: the stick held
// forward (`stick 0 1`) for 10 game seconds from the start of the game, walking and then running.
// Every step writes the velocity the step speed gives, and the body covers the distance that speed
// less the engine's drag and ground friction gives.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/script_runner.h"
#include "tests/player/locomotion_world.h"

namespace {

using playertest::FlatGroundSpeed;
using playertest::Horizontal;
using playertest::WrittenSteps;

struct Walk {
    float forceMultiplier = 0;
    pl::Vector3 from, to;
    float energy = 0;
    float distance() const { return Horizontal(to - from); }
    float modelDistance = 0;         // 10 s at the engine's flat-ground speed
    int fullSteps = 0;               // steps standing on the ground with the stick at its rim
    std::vector<float> wrongSpeeds;  // written speeds of those steps other than the step speed
};

pl::Vector3 PositionOf(const pl::Json& object) {
    const pl::Json& p = object.at("position");
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

Walk Play(const std::string& scriptName) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    w.world.Service<pl::SceneCatalog>().Load(0);
    // The wild animals placed round the spawn stand in the run's way; this measures the ground.
    if (pl::GameObject* wildlife = w.world.Find("Wildlife")) wildlife->SetActive(false);
    PlayerController& player = w.Get<PlayerController>("Player");
    WrittenSteps& written = player.gameObject().AddComponent<WrittenSteps>();
    written.player = &player;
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
    Walk walk;
    walk.forceMultiplier = dumps[0].get<float>();
    walk.from = PositionOf(dumps[1]);
    walk.to = PositionOf(dumps[2]);
    walk.energy = dumps[3].get<float>();

    // The speed each step writes, S = clamp(tempForce, 0.3, 2) x (forceMultiplier + 1) / 1.4, with
    // the stick at its rim (tempForce 2), to the last bit.
    for (const WrittenSteps::Step& step : written.steps) {
        if (!step.grounded || !step.standing || step.tempForce != 2) continue;
        ++walk.fullSteps;
        const float s = 2 * (step.forceMultiplier + 1) / 1.4f;
        // Along the heading, whatever the slope; a few units in the last place at most, from
        // turning the velocity into the model's frame and back.
        if (std::fabs(step.alongHeading - s) > 4 * std::numeric_limits<float>::epsilon() * s)
            walk.wrongSpeeds.push_back(step.alongHeading);
    }
    player.forceMultiplier = walk.forceMultiplier;  // as it was during the 10 s
    walk.modelDistance = 10 * FlatGroundSpeed(w.world, player, 2 * (walk.forceMultiplier + 1) / 1.4f);
    return walk;
}

TEST(LocomotionScriptTest, WalkingAndRunningWriteTheStepSpeedAndCoverItsDistance) {
    const Walk walk = Play("walk_forward.txt");
    ASSERT_GT(walk.forceMultiplier, 0);
    EXPECT_GT(walk.fullSteps, 450);  // the 11 s of walking
    EXPECT_TRUE(walk.wrongSpeeds.empty())
        << walk.wrongSpeeds.size() << " steps, e.g. " << walk.wrongSpeeds[0];
    EXPECT_NEAR(walk.distance(), walk.modelDistance, walk.modelDistance * 0.01f);
    EXPECT_NEAR(walk.to.x, walk.from.x, 0.5f);  // straight on, the way the camera looks
    EXPECT_GT(walk.to.z, walk.from.z);
    EXPECT_FLOAT_EQ(walk.energy, 1);  // walking costs nothing

    const Walk run = Play("run_forward.txt");
    EXPECT_FLOAT_EQ(run.forceMultiplier, walk.forceMultiplier * 6);
    EXPECT_GT(run.fullSteps, 450);
    EXPECT_TRUE(run.wrongSpeeds.empty()) << run.wrongSpeeds.size() << " steps, e.g. " << run.wrongSpeeds[0];
    EXPECT_NEAR(run.distance(), run.modelDistance, run.modelDistance * 0.01f);
    EXPECT_GT(run.distance(), 2 * walk.distance());
    EXPECT_LT(run.energy, 0.9f);
    EXPECT_GT(run.energy, 0.5f);
}

}  // namespace
