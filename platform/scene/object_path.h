#pragma once
// Paths of names from the scene root ("Templates/Wolf/Body"), as scene references and scripts write
// them. Unlike World::Find, a path that passes through two siblings of the same name is an error: the
// object it means would depend on the order of the file.
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class GameObject;

struct PathLookup {
    GameObject* object = nullptr;
    bool ambiguous = false;  // a name on the way is shared by two siblings
    std::string error;       // why `object` is null
};

// The object at `path` under `roots` (a leading '/' is allowed).
PathLookup FindUniquePath(const std::vector<GameObject*>& roots, std::string_view path);

}  // namespace pl
