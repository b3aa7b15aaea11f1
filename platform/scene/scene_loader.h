#pragma once
// Scene files: JSON describing layers and a tree of objects (the full description is in
// assets/scenes/FORMAT.md).
//
//   {
//     "layers": {"8": "Ground"},                       // index -> name, on top of the engine's own
//     "objects": [{
//       "name": "World", "tag": "Untagged", "layer": "Ground" or 8, "active": true,
//       "position": [0, 0, 0], "rotation": [0, 90, 0] (Euler degrees), "scale": [1, 1, 1],
//       "components": [{"type": "Spawner", "enabled": true, "fields": {"prefab": "Templates/Wolf"}}],
//       "children": [ ...objects... ]
//     }, {"include": "world/hud.json"}]                 // that file's objects, in place
//   }
//
// Every key but "name" may be left out. Field values go through the type registry's field codecs;
// references are paths from the scene root, resolved once every object of the file exists. Objects
// are made inside a world batch, so Awake and OnEnable run after every field is set, in execution
// order. Calls by name that the file sets up (button handlers, animation events, ...) are checked
// against their targets then. A bad file throws SceneError (file, JSON pointer, reason) and leaves
// nothing of itself in the world. An include names a file relative to the one that writes it, inside
// the folder of the scene's own file (SceneFiles); the included file's layers and objects load as if
// written in place.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/scene/scene_error.h"

namespace pl {

class World;
class GameObject;
class SceneFiles;

class SceneLoader {
public:
    // Parses scene text; malformed JSON and duplicate keys fail with their place in the text.
    static Json Parse(std::string_view text, const std::string& fileName);
    // Reads and parses a file.
    static Json ReadFile(const std::string& path);

    // Adds the scene's objects to the world, beside what is there, and its layer names to the world's
    // layer table. Returns the new roots in file order. A scene given as JSON or text cannot include.
    static std::vector<GameObject*> Load(World& world, const Json& scene, const std::string& fileName);
    // The scene file `name` of `files`, with every file it includes.
    static std::vector<GameObject*> LoadFrom(World& world, SceneFiles& files, const std::string& name);
    static std::vector<GameObject*> LoadText(World& world, std::string_view text,
                                             const std::string& fileName);
    // Includes stay inside the folder that holds `path`.
    static std::vector<GameObject*> LoadFile(World& world, const std::string& path);

    // Deeper trees than this are refused (they are never a designer's and would only exhaust the stack).
    static constexpr int kMaxDepth = 128;
    // A scene is made of at most this many files, and brings them in at most this many times: a file
    // included twice in each of twenty others would otherwise make a million objects.
    static constexpr int kMaxIncludes = 256;
};

}  // namespace pl
