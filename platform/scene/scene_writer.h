#pragma once
// Writes objects back out in the scene file format (see scene_loader.h), with every registered field
// of every component: for state dumps, and for checking that a load keeps everything a file says.
#include <string>

#include "platform/core/field_codec.h"

namespace pl {

class World;
class GameObject;
class LayerTable;

class SceneWriter {
public:
    // The world's named layers and every root object.
    static Json WriteWorld(World& world);
    // One object with its components and its children `depth` levels down (below 0: all of them).
    static Json WriteObject(const GameObject& go, int depth = -1);
    static Json WriteLayers(const LayerTable& layers);
    // Text of a JSON value; bytes that are not UTF-8 (a text from an old save) are replaced, not fatal.
    static std::string Text(const Json& value, int indent = -1);
};

}  // namespace pl
