/*
 * Turns the arguments of `run` into RunOptions and holds the help texts. One pass from left to
 * right handles the flags without a value, checks the name of any other flag, fetches its value
 * and checks that; the first mistake ends the pass with a message. ParsePlayOptions sends its
 * remaining arguments through here too, so a change to a flag affects both commands.
 */
#include "app/run_options.h"

#include <charconv>
#include <cmath>

#include "platform/core/input_quote.h"
#include "platform/script/script.h"

namespace {

// Serves double, 64-bit unsigned and int alike. The whole text must be used up, so "12x" and an
// empty text fail, and so does a number too large for T. For the unsigned seed "-1" fails as well,
// because from_chars accepts a minus sign only for signed types.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

std::optional<std::string> ParseRunOptions(const std::vector<std::string>& args, RunOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only: "--store=a=b" is the flag "--store" with the value "a=b".
        // Words that do not start with "--" are left whole.
        if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after --help, so a mistake in a later flag is still reported in
            // place of the help text.
            o.help = true;
            continue;
        }
        if (flag == "--quiet") {
            // Refused rather than ignored, or `--quiet=no` would turn quiet on.
            if (inlineValue) return "--quiet takes no value";
            o.quiet = true;
            continue;
        }
        // The name is checked before a value is fetched, so a misspelt last flag is called unknown
        // instead of being told it needs a value. Keep this list in step with the branches below:
        // the last one stores whatever is left as the scene, so a flag added only here would end
        // up there.
        const bool known = flag == "--seconds" || flag == "--seed" || flag == "--store" ||
                           flag == "--script" || flag == "--scene" || flag == "--fps" || flag == "--record";
        if (!known) return "unknown flag " + pl::QuoteInput(args[i]);
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) return flag + " needs a value";
            value = args[++i];
        }
        if (flag == "--seconds") {
            // from_chars reads "nan" and "inf" as doubles. NaN compares false with both bounds and
            // would pass them, hence isfinite. The upper bound also keeps the frame count small:
            // 10000000 s at 1000 fps is 10^10 frames, which fits the 64-bit count in RunSession.
            if (!ParseNumber(value, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0 ||
                o.seconds > 1e7)
                return "--seconds takes a number of seconds from 0 to 10000000, not " + pl::QuoteInput(value);
            o.secondsGiven = true;
        } else if (flag == "--seed") {
            // Parsed into a plain number first because the option is an optional: 0 is a valid
            // seed and differs from no seed.
            std::uint64_t seed = 0;
            if (!ParseNumber(value, seed))
                return "--seed takes a whole number from 0 up, not " + pl::QuoteInput(value);
            o.seed = seed;
        } else if (flag == "--fps") {
            // RunSession divides by fps to get the frame's length, so 0 must never get through.
            if (!ParseNumber(value, o.fps) || o.fps < 1 || o.fps > 1000)
                return "--fps takes a whole number from 1 to 1000, not " + pl::QuoteInput(value);
        } else if (value.empty()) {
            // In RunOptions an empty path means the flag was not given, so accepting "--store="
            // would quietly play on the default save.
            return flag + " needs a file path";
        } else if (flag == "--store") {
            o.store = value;
        } else if (flag == "--script") {
            o.script = value;
        } else if (flag == "--record") {
            o.record = value;
        } else {
            o.scene = value;
        }
    }
    return std::nullopt;
}

// Printed to standard output when asked for, and to standard error when the command is called with
// no arguments.
std::string MainHelp() {
    return "packlife: a single-player animal life and survival game, played headless.\n"
           "\n"
           "usage:\n"
           "  packlife run [flags]     play the default world (see packlife run --help)\n"
           "  packlife play [flags]    play it in a window (see packlife play --help)\n"
           "  packlife --help          show this text\n"
           "\n"
           "Exit status: 0 when the run went well, 1 when it failed while playing (a scene file, the\n"
           "save or the script at run time), 2 for wrong flags or a bad script.\n";
}

// The general script rules are written here, and the list of commands is appended from the script
// library. The defaults of 180 seconds and 60 frames repeat the initial values in RunOptions and
// have to change with them.
std::string RunHelp() {
    return "usage: packlife run [--seconds N] [--seed N] [--store PATH] [--script FILE] [--scene FILE]\n"
           "                    [--fps N] [--record FILE] [--quiet]\n"
           "\n"
           "Plays the world headless for N seconds of game play, printing what a player would notice\n"
           "as it shows on screen (instruction pages, tooltips, announcements, experience, level-ups,\n"
           "numbers over the animal, the date) with the game time, weather changes and deaths, and a\n"
           "summary in words at the end. The first line names the save file.\n"
           "\n"
           "  --seconds N     seconds of play (default 180, or with --script until one frame after the\n"
           "                  script's end); frames run at --fps. A script still running when the\n"
           "                  seconds are up fails the run (exit 1), naming the line it was at\n"
           "  --seed N        seeds the game's random generator, so a run can be played again exactly\n"
           "                  (default: a fresh seed, printed in the summary)\n"
           "  --store PATH    the save file (SQLite); default $XDG_DATA_HOME/packlife/save.db, else\n"
           "                  ~/.local/share/packlife/save.db. A damaged or unreadable save is never\n"
           "                  overwritten: the run stops and says what is wrong\n"
           "  --script FILE   an input script to play (below); checked whole before the run starts\n"
           "  --scene FILE    a scene file to play instead of assets/scenes/world.json (scene 0)\n"
           "  --fps N         frames per second of game play (default 60)\n"
           "  --record FILE   writes the session's input, frame by frame, as a script with the run's seed;\n"
           "                  packlife run --script FILE from the same save plays it again exactly\n"
           "  --quiet         print only errors, script dumps and the summary\n"
           "\n"
           "Scripts: one command a line; '#' starts a comment; words with spaces go in double quotes.\n"
           "PATH is an object's path from the scene root (\"World/SpawnPoint\"); JSON is a value as a\n"
           "scene file writes it. Dumps print one line of JSON each. Pixels count from (0, 0) at the\n"
           "bottom left of a 1920 x 1080 screen (see `screen`). Keys, buttons and the objects a script\n"
           "names are checked against the loaded scene before the first frame.\n" +
           pl::ScriptCommandsHelp();
}
