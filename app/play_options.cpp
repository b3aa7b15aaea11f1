/*
 * Splits the command line of `play` in two: the window's four flags are read here, and all other
 * arguments go unchanged and in order to ParseRunOptions, which also rejects unknown ones. A flag
 * given twice keeps its last value. After an error the options may be partly filled, so they count
 * only when nothing is returned.
 */
#include "app/play_options.h"

#include <charconv>

#include "platform/core/input_quote.h"

namespace {

// The whole text must be a number: "1280" passes, while "1280px" stops at the p and fails, as does
// an empty text. The range is tested after parsing, so `out` may already hold a refused value such
// as 63.
bool ParseSide(const std::string& text, int& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && out >= 64 && out <= 16384;
}

}  // namespace

std::optional<std::string> ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& o) {
    // The window's flags are taken here; the rest mean what they mean to `run`.
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // "--width=800" becomes "--width" and "800". Only the first '=' splits, so a path may
        // contain more of them. "--layout=" yields a value that is present but empty, which
        // differs from no inline value at all.
        if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        const bool ours =
            flag == "--screenshot" || flag == "--width" || flag == "--height" || flag == "--layout";
        if (!ours) {
            // PlayOptions keeps its own secondsGiven, so the flag is noted here while it and its
            // value still go to ParseRunOptions. A separate value needs no special care: in `--fps
            // 30` the 30 is not one of ours either and follows its flag into `rest` on the next
            // turn.
            if (flag == "--seconds") o.secondsGiven = true;
            rest.push_back(args[i]);
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) return flag + " needs a value";
            // Advancing i here keeps the loop from reading the value as a flag.
            value = args[++i];
        }
        if (flag == "--width" || flag == "--height") {
            if (!ParseSide(value, flag == "--width" ? o.width : o.height))
                return flag + " takes a whole number of pixels from 64 to 16384, not " +
                       pl::QuoteInput(value);
        } else if (value.empty()) {
            // An empty path means "none" or "the default" in PlayOptions, so storing one would
            // silently drop the flag. An empty size never gets this far, as ParseSide refuses it
            // above.
            return flag + " needs a file path";
        } else if (flag == "--screenshot") {
            o.screenshot = value;
        } else {
            o.layout = value;
        }
    }
    if (auto wrong = ParseRunOptions(rest, o.run)) return wrong;
    // The picture is captured after the play loop returns, so something other than closing the
    // window has to end the loop: the script's end or a time limit.
    if (!o.screenshot.empty() && o.run.script.empty() && !o.secondsGiven)
        return "--screenshot needs --script or --seconds, to know when to take it";
    return std::nullopt;
}

// The flags and defaults are typed out by hand: 1280 x 720 repeats PlayOptions, so a change there
// needs one here.
std::string PlayHelp() {
    return "usage: packlife play [--script FILE] [--screenshot FILE.png] [--seconds N] [--store PATH]\n"
           "                     [--scene FILE] [--width W --height H] [--seed N] [--fps N] [--layout FILE]\n"
           "                     [--record FILE] [--quiet]\n"
           "\n"
           "Plays the world in a window, with the keyboard and mouse as the touch screen:\n"
           "  W A S D / arrows   the on-screen stick            mouse drag   a one-finger drag (camera)\n"
           "  click              a tap, on the interface or the world\n"
           "  wheel              a pinch (zoom) and a scroll    1 .. 9, 0    the action buttons, in order\n"
           "  Esc                the game menu button           space        \"Jump\"\n"
           "The window can be resized; frames follow the display's rate, physics its fixed step.\n"
           "\n"
           "  --script FILE      an input script, as for packlife run; its frames are 1/fps seconds each\n"
           "                     and played at that speed (a screenshot run plays them as fast as it can)\n"
           "  --screenshot FILE  writes a PNG of the window once the script is done (or at --seconds),\n"
           "                     then quits\n"
           "  --seconds N        stops after N seconds of play (default: when the window is closed)\n"
           "  --width W, --height H   the window's size at the start (default 1280 x 720)\n"
           "  --layout FILE      where the stick, action buttons and menu are and the colours of names\n"
           "                     (default assets/window.json)\n"
           "  --record FILE      writes the session's input as a script; packlife run --script FILE from\n"
           "                     the same save plays it again (frames are then 1/fps seconds each)\n"
           "  --store, --scene, --seed, --fps, --quiet   as for packlife run (see packlife run --help)\n"
           "\n"
           "Needs a display and OpenGL 3.3 (a software renderer such as Mesa's llvmpipe is enough).\n";
}
