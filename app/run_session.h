#pragma once
// `packlife run`: one headless session of play with an optional script.
#include <ostream>

#include "app/run_options.h"

// Plays the session; returns the exit status (0 ok, 1 failure while playing, 2 bad script).
// Notices, dumps and the summary go to `out`, errors and warnings to `err`.
int RunSession(const RunOptions& options, std::ostream& out, std::ostream& err);
