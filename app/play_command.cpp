/*
 * Parses the flags, answers --help and starts the window session. Wrong flags (2) and help (0) are
 * settled before the build switch, so they behave alike with and without a window; only real play
 * fails with 1 in a build that has none.
 */
#include "app/play_command.h"

#include "app/play_options.h"
#ifdef PACKLIFE_HAS_WINDOW
#include "app/play/play_session.h"
#endif

int PlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PlayOptions options;
    if (auto wrong = ParsePlayOptions(args, options)) {
        err << "packlife play: " << *wrong << " (try packlife play --help)\n";
        return 2;
    }
    if (options.run.help) {
        out << PlayHelp();
        return 0;
    }
#ifdef PACKLIFE_HAS_WINDOW
    return PlaySession(options, out, err);
#else
    err << "packlife play: this packlife was built without a window; install the window packages\n"
           "(PACKLIFE_WITH_WINDOW=1 tools/deps.sh: SDL2, SDL2_ttf, libepoxy, libpng) and build again\n";
    return 1;
#endif
}
