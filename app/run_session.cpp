#include "app/run_session.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "core/game_types.h"
#include "platform/core/world.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_catalog.h"
#include "platform/scene/scene_error.h"
#include "platform/script/script_runner.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/store_path.h"

std::string AssetPath(const std::string& relative) {
    const std::string built = std::string(PACKLIFE_ASSETS_DIR) + "/" + relative;
    // A copy of the game moved away from its source tree looks beside the working folder.
    return std::filesystem::exists(built) ? built : "assets/" + relative;
}

namespace {

std::string Clock(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%.1fs]", seconds);
    return buf;
}

void PrintLogEntries(pl::World& world, bool quiet, std::ostream& out, std::ostream& err) {
    world.log().SetListener([quiet, &out, &err](const pl::LogEntry& e) {
        switch (e.kind) {
            case pl::LogEntry::Kind::Notice:
                if (!quiet) out << Clock(e.time) << " " << e.channel << ": " << e.text << '\n';
                break;
            case pl::LogEntry::Kind::Error:
                err << Clock(e.time) << " error: " << e.text << '\n';
                break;
            case pl::LogEntry::Kind::Warning:
                if (!quiet) err << Clock(e.time) << " warning: " << e.text << '\n';
                break;
            case pl::LogEntry::Kind::Debug:
                break;
        }
    });
}

}  // namespace

int RunSession(const RunOptions& o, std::ostream& out, std::ostream& err, SessionHost* host) {
    pl::World world;
    RegisterGameTypes(world.types());

    // The script is checked whole before anything else happens.
    std::optional<pl::Script> script;
    if (!o.script.empty()) {
        try {
            script = pl::Script::ReadFile(o.script, &world.types());
        } catch (const pl::ScriptError& e) {
            err << "packlife: " << e.what() << '\n';
            return 2;
        }
    }

    const std::string storePath = o.store.empty() ? pl::DefaultStorePath() : o.store;
    if (storePath.empty()) {
        err << "packlife: no home folder to keep the save in; choose a file with --store PATH\n";
        return 1;
    }
    std::string storeError;
    std::unique_ptr<pl::SqliteStore> store = pl::SqliteStore::Open(storePath, &storeError);
    if (!store) {
        err << "packlife: cannot use the save: " << storeError << '\n';
        return 1;
    }
    world.SetStore(std::move(store));

    const std::uint64_t seed = o.seed ? *o.seed : std::random_device{}();
    world.random().Seed(seed);
    PrintLogEntries(world, o.quiet, out, err);

    const float dt = 1.0f / static_cast<float>(o.fps);
    std::unique_ptr<pl::ScriptRunner> runner;
    const std::int64_t frames = std::llround(o.seconds * o.fps);
    try {
        world.Service<pl::Resources>().LoadTable(AssetPath("resources.json"));
        auto& scenes = world.Service<pl::SceneCatalog>();
        scenes.SetScene(0, o.scene.empty() ? AssetPath("scenes/world.json") : o.scene);
        scenes.Load(0);
        if (script) runner = std::make_unique<pl::ScriptRunner>(world, std::move(*script), out, o.fps);

        if (host) {
            if (const int status = host->Play(world, runner.get(), out, err)) return status;
        } else {
            bool scripted = runner != nullptr;
            for (std::int64_t i = 0; i < frames; ++i) {
                if (scripted) scripted = runner->BeforeFrame();
                world.Frame(dt);
                // The error itself is already printed from the log.
                if (!scenes.lastError().empty()) return 1;
            }
            if (runner && !runner->finished())
                err << "packlife: the run ended before the script did (it was at line " << runner->line()
                    << ")\n";
        }
    } catch (const pl::SceneError& e) {
        err << "packlife: " << e.what() << '\n';
        return 1;
    } catch (const pl::ScriptError& e) {
        err << "packlife: " << Clock(world.time().unscaledTimeAsDouble()) << " " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "packlife: " << Clock(world.time().unscaledTimeAsDouble()) << " the game failed: " << e.what()
            << '\n';
        return 1;
    }

    if (!world.store().Commit()) {
        err << "packlife: the save could not be written to " << storePath << '\n';
        return 1;
    }
    char line[256];
    std::snprintf(line, sizeof line,
                  "played %.1f s (game clock %.1f s) in %lld frames, seed %llu; %zu objects, %zu store keys",
                  world.time().unscaledTimeAsDouble(), world.time().timeAsDouble(),
                  static_cast<long long>(world.time().frameCount()), static_cast<unsigned long long>(seed),
                  world.objectCount(), world.store().All().size());
    out << line << '\n';
    return 0;
}
