#pragma once
namespace pl {
class TypeRegistry;
}

// The boss attack objects and arena pieces, for scene files and scripts to name.
void RegisterHazardTypes(pl::TypeRegistry& types);
