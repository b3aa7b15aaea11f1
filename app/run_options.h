#pragma once
// The flags of `packlife run` and the command's help texts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunOptions {
    double seconds = 180;
    bool secondsGiven = false;  // without it, a script's run ends one frame after the script
    std::optional<std::uint64_t> seed;
    std::string store;   // empty: the default save path
    std::string script;  // empty: no script
    std::string scene;   // empty: the default world
    std::string record;  // empty: no recording
    int fps = 60;
    bool quiet = false;
    bool help = false;
};

// Reads the flags after `run`. Returns why they are wrong, or nothing when they are fine.
std::optional<std::string> ParseRunOptions(const std::vector<std::string>& args, RunOptions& options);

std::string MainHelp();
std::string RunHelp();
