// Any bytes as the command line of `packlife run` and of `packlife play` (arguments split at NUL
// bytes). Flags are either taken, with every number within its range, or refused with a short
// message that quotes no control byte.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/play_options.h"
#include "app/run_options.h"
#include "fuzz/fuzz_require.h"

namespace {

void RequireShortClean(const std::string& message) {
    // Each message quotes at most one piece of the input, cut to 80 characters and escaped.
    fuzzreq::Require(message.size() < 600);
    for (char c : message) fuzzreq::Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
}

void RequireSane(const RunOptions& o) {
    fuzzreq::Require(std::isfinite(o.seconds) && o.seconds >= 0 && o.seconds <= 1e7);
    fuzzreq::Require(o.fps >= 1 && o.fps <= 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    RunOptions run;
    if (auto wrong = ParseRunOptions(args, run))
        RequireShortClean(*wrong);
    else
        RequireSane(run);
    PlayOptions play;
    if (auto wrong = ParsePlayOptions(args, play)) {
        RequireShortClean(*wrong);
    } else {
        RequireSane(play.run);
        fuzzreq::Require(play.width >= 64 && play.width <= 16384 && play.height >= 64 &&
                         play.height <= 16384);
    }
    return 0;
}
