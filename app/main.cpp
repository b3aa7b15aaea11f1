// The packlife command: `packlife run` plays the world headless (see run_options.cpp for the flags),
// `packlife play` in a window (play_options.cpp).
#include <iostream>
#include <string>
#include <vector>

#include "app/play_command.h"
#include "app/run_options.h"
#include "app/run_session.h"

// Picks the subcommand from the first argument and passes on the rest, so no subcommand sees its
// own name. Help that was asked for goes to standard output with status 0; a missing or unknown
// command goes to standard error with status 2. The flags of `run` are parsed here, while
// PlayCommand parses those of `play` itself.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << MainHelp();
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << MainHelp();
        return 0;
    }
    if (args[0] == "play") return PlayCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (args[0] != "run") {
        std::cerr << "packlife: unknown command '" << args[0] << "' (try packlife --help)\n";
        return 2;
    }
    RunOptions options;
    if (auto wrong = ParseRunOptions({args.begin() + 1, args.end()}, options)) {
        std::cerr << "packlife run: " << *wrong << " (try packlife run --help)\n";
        return 2;
    }
    if (options.help) {
        std::cout << RunHelp();
        return 0;
    }
    return RunSession(options, std::cout, std::cerr);
}
