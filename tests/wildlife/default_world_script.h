#pragma once
// Plays a script of tests/scripts on the default world as `packlife run --script` does, expects the
// run to log no warning or error, and returns what the script printed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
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
};

// The dumps a script printed, one JSON value a line; the timed lines ("[12.3s] ...") are left out.
inline std::vector<pl::Json> Dumps(const std::string& printed) {
    static const std::regex kTimed(R"(^\[[0-9.]+s\] )");
    std::vector<pl::Json> dumps;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && !std::regex_search(line, kTimed)) dumps.push_back(pl::Json::parse(line));
    return dumps;
}

}  // namespace wildtest
