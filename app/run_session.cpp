/*
 * Runs one session from the flags to the saved end: script, save file, seed, scene, frames,
 * commit, summary. The script is read before any file is written, and the world has its store and
 * seed before the scene loads. A thrown error or a scene error in the headless loop returns before
 * the commit; an unfinished script or a failing host only sets the status, so the save and the
 * summary still follow. The World owns the store, while the script runner and the recorder work on
 * that same World.
 */
#include "app/run_session.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "app/run_summary.h"
#include "core/game_types.h"
#include "platform/core/world.h"
#include "platform/media/texture_library.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_catalog.h"
#include "platform/scene/scene_error.h"
#include "platform/script/script_recorder.h"
#include "platform/script/script_runner.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/store_path.h"

// The built-in folder wins whenever the file exists there. The fallback is returned unchecked, so
// a file missing from both places shows up only when it is opened. An empty name gives the assets
// folder itself, which the texture library uses as its root.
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

// The listener stays on the world's log after this returns and writes to both streams by
// reference, so they must last as long as the world logs. Quiet drops notices and warnings but
// never errors; debug entries are dropped either way.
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

// What a replay needs besides the script: the same start (save, scene) and frame rate.
std::string RecordingHeader(const RunOptions& o, const std::string& storePath, bool newSave) {
    std::string h =
        "packlife recording at " + std::to_string(o.fps) + " frames a second of " +
        (o.scene.empty() ? std::string("the default world") : "the scene " + o.scene) + ", from " +
        (newSave ? std::string("a new save") : "the save " + storePath + " as it was before") + ".\n";
    // The command to replay names only what differs from the defaults: at 30 frames a second it
    // gains " --fps 30", at 60 nothing. The 60 here must match the default in RunOptions, or a
    // replay would run at another rate.
    h += "Replay: packlife run --script THIS_FILE --store " +
         std::string(newSave ? "A_NEW_SAVE" : "A_COPY_OF_THAT_SAVE") +
         (o.fps != 60 ? " --fps " + std::to_string(o.fps) : std::string()) +
         (o.scene.empty() ? std::string() : " --scene " + o.scene) + "\n";
    return h;
}

}  // namespace

int RunSession(const RunOptions& o, std::ostream& out, std::ostream& err, SessionHost* host) {
    pl::World world;
    // Comes before the script is read, because ReadFile checks the script against these types.
    RegisterGameTypes(world.types());

    // The script is checked whole before anything else happens.
    std::optional<pl::Script> script;
    std::optional<std::uint64_t> seedGiven = o.seed;
    if (!o.script.empty()) {
        try {
            script = pl::Script::ReadFile(o.script, &world.types());
        } catch (const pl::ScriptError& e) {
            err << "packlife: " << e.what() << '\n';
            return 2;
        }
        // A seed at the head of the script is used here so that it already holds while the scene
        // loads. The same number in both places is fine: --seed 7 with a script seed of 7 runs,
        // while 7 and 8 stop with status 2.
        if (auto lead = script->TakeLeadingSeed()) {
            if (seedGiven && *seedGiven != lead->seed) {
                err << "packlife: " << o.script << ":" << lead->line << ": the script seeds the run with "
                    << lead->seed << ", --seed says " << *seedGiven << "; give one of them\n";
                return 2;
            }
            seedGiven = lead->seed;
        }
    }

    const std::string storePath = o.store.empty() ? pl::DefaultStorePath() : o.store;
    if (storePath.empty()) {
        err << "packlife: no home folder to keep the save in; choose a file with --store PATH\n";
        return 1;
    }
    std::ofstream recordFile;
    if (!o.record.empty()) {
        // Opened before play so that an unwritable path is found at once and not after a long
        // session. An existing file is emptied here, even if the run fails later.
        recordFile.open(o.record, std::ios::binary | std::ios::trunc);
        if (!recordFile) {
            err << "packlife: cannot write the recording " << o.record << ": " << std::strerror(errno)
                << '\n';
            return 1;
        }
    }
    // Has to be asked before the store is opened, since opening can create the file. The answer
    // also goes into the recording's header.
    const bool newSave = !std::filesystem::exists(storePath);
    if (!o.quiet) out << "packlife: save file " << storePath << (newSave ? " (a new save)" : "") << '\n';
    std::string storeError;
    std::unique_ptr<pl::SqliteStore> store = pl::SqliteStore::Open(storePath, &storeError);
    if (!store) {
        err << "packlife: cannot use the save: " << storeError << '\n';
        return 1;
    }
    world.SetStore(std::move(store));

    // A fresh seed is kept in a variable because the summary prints it and the recorder receives
    // it; without that the run could not be repeated.
    const std::uint64_t seed = seedGiven ? *seedGiven : std::random_device{}();
    world.random().Seed(seed);
    PrintLogEntries(world, o.quiet, out, err);

    // One fixed step for every headless frame, 1/60 s by default, whatever the real time taken, so
    // equal input gives equal frames.
    const float dt = 1.0f / static_cast<float>(o.fps);
    std::unique_ptr<pl::ScriptRunner> runner;
    std::unique_ptr<pl::ScriptRecorder> recorder;
    if (recordFile.is_open())
        recorder = std::make_unique<pl::ScriptRecorder>(world, recordFile,
                                                        RecordingHeader(o, storePath, newSave), seed);
    // Rounded to the nearest frame: 180 s at 60 fps is 10800 frames, 0.01 s is 0.6 and becomes one
    // frame, 0.005 s is 0.3 and becomes none.
    const std::int64_t frames = std::llround(o.seconds * o.fps);
    // Without --seconds a script's run lasts until one frame after the script.
    const bool untilScriptEnds = script && !o.secondsGiven;
    int status = 0;
    try {
        // Resource table, texture folder and both scene numbers are set before Load(0), so that
        // whatever a scene asks for on loading can be found.
        world.Service<pl::Resources>().LoadTable(AssetPath("resources.json"));
        world.Service<pl::TextureLibrary>().SetRoot(AssetPath(""));
        auto& scenes = world.Service<pl::SceneCatalog>();
        scenes.SetScene(0, o.scene.empty() ? AssetPath("scenes/world.json") : o.scene);
        // The loading screen (scenes/loading.json, as --scene) brings the world in as scene 1.
        scenes.SetScene(1, AssetPath("scenes/world.json"));
        scenes.Load(0);
        if (script) {
            // The commands move into the runner. `script` still tests true afterwards, but its
            // contents must not be used again.
            runner = std::make_unique<pl::ScriptRunner>(world, std::move(*script), out, o.fps);
            try {
                // Object paths can be checked only against a loaded scene. The inner handler
                // returns 2, a bad script, where the same exception during play reaches the outer
                // one and returns 1.
                runner->CheckPaths();
            } catch (const pl::ScriptError& e) {
                err << "packlife: " << e.what() << '\n';
                return 2;
            }
            if (recorder)
                runner->SetPassThrough([&recorder](const pl::ScriptCommand& c) { recorder->Passed(c); });
        }

        if (host) {
            // A failure is kept in `status` and not returned, so progress made in the window is
            // still saved.
            if (const int played = host->Play(world, runner.get(), out, err)) status = played;
        } else {
            bool scripted = runner != nullptr;
            for (std::int64_t i = 0; untilScriptEnds || i < frames; ++i) {
                // Once BeforeFrame returns false it is not called again. If it returns true, true,
                // false, the third frame is still played and then the loop breaks, which is the
                // one frame after the script. With --seconds the remaining frames go on without a
                // script.
                if (scripted) scripted = runner->BeforeFrame();
                world.Frame(dt);
                // The error itself is already printed from the log.
                if (!scenes.lastError().empty()) return 1;
                if (untilScriptEnds && !scripted) break;
            }
        }
        // A window closed early is the player's choice; the window says so itself.
        if (!host && runner && !runner->finished()) {
            err << "packlife: the run ended at " << Clock(world.time().unscaledTimeAsDouble())
                << " before the script did: it stopped at " << o.script << ":" << runner->line() << "\n";
            // Reached when --seconds ran out first. Only the status changes; the save is committed
            // and the summary printed as usual.
            status = 1;
        }
    } catch (const pl::SceneError& e) {
        // All three outer handlers return before the commit below, so a session that threw does
        // not reach it.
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
    if (recorder) {
        // Stream errors stay set once they occur, so a single test after Finish also catches a
        // write that failed earlier in the session. The save is already committed by then and
        // stays so if the recording fails.
        recorder->Finish();
        if (!recordFile) {
            err << "packlife: the recording could not be written to " << o.record << '\n';
            return 1;
        }
        if (recorder->skippedKeys() > 0 && !o.quiet)
            err << "packlife: the recording leaves out " << recorder->skippedKeys()
                << " presses of keys the game does not know\n";
    }
    out << SummaryInWords(world, storePath);
    char line[256];
    // The casts match the printf formats, since the 64-bit types have different underlying types
    // on different platforms.
    std::snprintf(line, sizeof line,
                  "played %.1f s (game clock %.1f s) in %lld frames, seed %llu; %zu objects, %zu store keys",
                  world.time().unscaledTimeAsDouble(), world.time().timeAsDouble(),
                  static_cast<long long>(world.time().frameCount()), static_cast<unsigned long long>(seed),
                  world.objectCount(), world.store().All().size());
    out << line << '\n';
    if (recorder && !o.quiet) out << "recorded to " << o.record << '\n';
    return status;
}
