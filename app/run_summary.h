#pragma once
// The end of a run in words, as a player would tell it: the animal, its level, health and meters,
// where it stands, the game's date and where the progress is saved.
#include <string>

namespace pl {
class World;
}

// Empty when the scene has no game manager (a bare test scene).
std::string SummaryInWords(pl::World& world, const std::string& storePath);
