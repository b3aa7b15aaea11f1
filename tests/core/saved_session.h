#pragma once
// One `packlife run` of the default world on a save file, as a player's session plays it: the
// world opens the file, plays a script of tests/scripts and commits the save at the end. Several
// sessions on one file show what a player finds when the game is started again.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/game_types.h"
#include "platform/core/world.h"
#include "platform/scene/scene_catalog.h"
#include "platform/script/script_runner.h"
#include "platform/store/sqlite_store.h"

namespace simtest {

// Returns what the script printed. The scene must load and the save commit; with `quiet`, the run
// must log no warning or error either.
inline std::string PlaySavedSession(const std::string& storePath, const std::string& scriptName,
                                    std::uint64_t seed, bool quiet = false) {
    pl::World world;
    RegisterGameTypes(world.types());
    std::string error;
    auto store = pl::SqliteStore::Open(storePath, &error);
    if (!store) throw std::runtime_error(error);
    world.SetStore(std::move(store));
    world.random().Seed(seed);
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    scenes.Load(0);
    const std::string script = std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/" + scriptName;
    std::ostringstream out;
    pl::ScriptRunner runner(world, pl::Script::ReadFile(script, &world.types()), out);
    runner.RunToEnd();
    EXPECT_TRUE(scenes.lastError().empty()) << scenes.lastError();
    if (quiet) {
        for (const pl::LogEntry& e : world.log().entries())
            EXPECT_TRUE(e.kind != pl::LogEntry::Kind::Warning && e.kind != pl::LogEntry::Kind::Error)
                << e.text;
    }
    EXPECT_TRUE(world.store().Commit());
    return out.str();
}

}  // namespace simtest
