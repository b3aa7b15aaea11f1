#pragma once
namespace pl {
class TypeRegistry;
// Registers every component type of the engine layer (the world does this when it is made).
void RegisterPlatformTypes(TypeRegistry& types);
}  // namespace pl
