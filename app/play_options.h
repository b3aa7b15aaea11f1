#pragma once
// The flags of `packlife play`: those of `packlife run` (the save, the seed, the script, the scene,
// the frame rate) and the window's own.
#include <optional>
#include <string>
#include <vector>

#include "app/run_options.h"

struct PlayOptions {
    RunOptions run;  // run.seconds holds only when secondsGiven
    bool secondsGiven = false;
    std::string screenshot;  // empty: none
    std::string layout;      // empty: assets/window.json
    int width = 1280;
    int height = 720;
};

// Reads the flags after `play`. Returns why they are wrong, or nothing when they are fine.
std::optional<std::string> ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& options);

std::string PlayHelp();
