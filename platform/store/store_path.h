#pragma once
// Where the save lives when no path is given on the command line.
#include <string>

namespace pl {

// $XDG_DATA_HOME/packlife/save.db, else ~/.local/share/packlife/save.db. Empty or relative values of
// the variables are ignored, as the XDG rules ask. Only computes the path: opening the store creates
// the folder. Empty when no home folder can be found at all.
std::string DefaultStorePath();

}  // namespace pl
