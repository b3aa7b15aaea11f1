#pragma once
// Resources by path: "Music/Zone3" names an audio clip, "Effects/Splash" a template of the scene,
// "Textures/Snow" a texture, as the table in assets/resources.json lists them. Loading looks the
// path up in that table and nowhere else: text the game builds never reaches the file system, and
// an unknown path is none (with a warning), never a crash.
//
// The table:
//   {"resources": [
//     {"path": "Music/Zone0", "kind": "audio", "clip": "music_zone0", "length": 184.5},
//     {"path": "Effects/Splash", "kind": "prefab", "template": "Templates/Splash"},
//     {"path": "Textures/Snow", "kind": "texture", "texture": "snow_albedo"}]}
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/text_enum.h"
#include "platform/core/world_service.h"

namespace pl {

class World;
class GameObject;

enum class ResourceKind { AudioClip, Prefab, Texture };

template <>
struct EnumNames<ResourceKind> {
    static constexpr std::array<std::pair<ResourceKind, std::string_view>, 3> values{{
        {ResourceKind::AudioClip, "audio"},
        {ResourceKind::Prefab, "prefab"},
        {ResourceKind::Texture, "texture"},
    }};
};

struct ResourceDescriptor {
    std::string path;  // the table's key
    ResourceKind kind = ResourceKind::AudioClip;
    std::string name;  // the clip or texture name; for a prefab the template's path in the scene
    float length = 0;  // seconds, for audio clips
};

class Resources : public WorldService {
public:
    explicit Resources(World& world) : world_(world) {}

    // Replaces the table with the file's. A bad file throws SceneError (file, JSON pointer, reason)
    // and leaves the table as it was.
    void LoadTable(const std::string& file);
    void LoadTableText(std::string_view text, const std::string& fileName);

    // None, with a warning, for a path the table does not hold or a kind other than asked for. An
    // audio clip loaded tells the media layer its length.
    const ResourceDescriptor* Load(std::string_view path) const;
    const ResourceDescriptor* Load(std::string_view path, ResourceKind kind) const;
    // The template object a prefab entry names; none when the entry or the object is missing.
    GameObject* LoadPrefab(std::string_view path) const;

    size_t size() const { return table_.size(); }
    // Names separated by '/', each of letters, digits, '_', '-', '.' or blanks, none "." or "..".
    static bool IsValidPath(std::string_view path);

private:
    World& world_;
    std::map<std::string, ResourceDescriptor, std::less<>> table_;
};

}  // namespace pl
