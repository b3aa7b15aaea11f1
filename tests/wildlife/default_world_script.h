#pragma once
// Plays a script of tests/scripts on the default world as `packlife run --script` does, expects the
// run to log no warning or error, and returns what the script printed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/json_value.h"
#include "platform/script/script_runner.h"
#include "tests/core/sim_test_world.h"

namespace wildtest {

class ScriptedWorld : public simtest::SimWorld {
public:
    ScriptedWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") {}

    std::string Play(const std::string& scriptFile) {
        world.Service<pl::SceneCatalog>().Load(0);
        std::ostringstream out;
        pl::ScriptRunner runner(
            world,
            pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/" + scriptFile,
                                 &world.types()),
            out);
        runner.RunToEnd();
        for (const pl::LogEntry& e : world.log().entries())
            EXPECT_TRUE(e.kind != pl::LogEntry::Kind::Warning && e.kind != pl::LogEntry::Kind::Error)
                << e.text;
        return out.str();
    }
    // What the script's dumps printed, one value a line (the run's own lines begin with '[').
    static std::vector<pl::Json> Dumps(const std::string& printed) {
        std::vector<pl::Json> dumps;
        std::istringstream lines(printed);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line[0] != '[') dumps.push_back(pl::Json::parse(line));
        return dumps;
    }
};

}  // namespace wildtest
