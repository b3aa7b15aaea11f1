#pragma once
// `packlife play`: the headless session's setup, save and summary, with the window playing the
// frames. Built only where the window is.
#include <functional>
#include <ostream>

#include "app/play_options.h"

namespace pl {
class World;
class Image;
}  // namespace pl

// Sees the world and the last picture once the play is over, before the window closes (tests).
using PlayInspector = std::function<void(pl::World& world, const pl::Image& lastFrame)>;

int PlaySession(const PlayOptions& options, std::ostream& out, std::ostream& err,
                const PlayInspector& inspect = {});
