#pragma once
namespace pl {
class TypeRegistry;
}

// Registers every component type of the game, so scene files and scripts can name them.
void RegisterGameTypes(pl::TypeRegistry& types);
