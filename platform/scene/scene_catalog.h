#pragma once
// The scenes a world can load by index (World::LoadScene / LoadSceneAsync). The runner puts the
// default world at index 0. Created on first use with world.Service<SceneCatalog>(), which makes it
// the world's scene-load handler: a load asked for during a frame happens at the end of that frame,
// after every object of the old scene is gone.
#include <map>
#include <memory>
#include <string>

#include "platform/core/field_codec.h"
#include "platform/core/world_service.h"
#include "platform/scene/scene_files.h"

namespace pl {

class SceneCatalog : public WorldService {
public:
    explicit SceneCatalog(World& world);

    void SetScene(int index, std::string path);
    // Null when no scene has the index.
    const std::string* ScenePath(int index) const;

    // Loads scene `index` at once, beside what the world holds (the runner's first load). Throws
    // SceneError; nothing of a bad file stays. A file, and each it includes, is read once: reloads
    // use what was read.
    void Load(int index);

    // Why the last scene change at the end of a frame failed ("" when it did not); the error is also
    // written to the world's log, and the world stays empty.
    const std::string& lastError() const { return lastError_; }

private:
    void Change(int index);
    World& world_;
    std::map<int, std::string> paths_;
    std::map<int, std::unique_ptr<SceneFolder>> read_;  // each keeps the files it has read
    std::string lastError_;
};

}  // namespace pl
