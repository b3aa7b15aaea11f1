#pragma once
// `packlife run`: one headless session of play with an optional script.
#include <ostream>
#include <string>

#include "app/run_options.h"

namespace pl {
class World;
class ScriptRunner;
}  // namespace pl

// Plays a session's frames in place of the headless loop (the window of `packlife play` does).
class SessionHost {
public:
    virtual ~SessionHost() = default;
    // Called once the scene is loaded; plays until done. Returns 0, else the exit status of a failure
    // it has explained on `err`. Script and scene failures throw, as in the headless loop.
    virtual int Play(pl::World& world, pl::ScriptRunner* script, std::ostream& out, std::ostream& err) = 0;
};

// A file of the game's assets, e.g. "scenes/world.json".
std::string AssetPath(const std::string& relative);

// Plays the session; returns the exit status (0 ok, 1 failure while playing, 2 bad script).
// Notices, dumps and the summary go to `out`, errors and warnings to `err`. With a host, the host
// plays the frames; the setup, the save and the summary stay the same.
int RunSession(const RunOptions& options, std::ostream& out, std::ostream& err, SessionHost* host = nullptr);
