#pragma once
// `packlife play`: the flags, then a session in a window when this build has one.
#include <ostream>
#include <string>
#include <vector>

// Returns the exit status: 0 ok, 1 failure while playing (or no window in this build), 2 bad flags
// or a bad script.
int PlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
