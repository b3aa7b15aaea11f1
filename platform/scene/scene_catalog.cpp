#include "platform/scene/scene_catalog.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/scene/scene_loader.h"

namespace pl {

SceneCatalog::SceneCatalog(World& world) : world_(world) {
    // The world owns this service, so the handler never outlives it.
    world.SetSceneLoadHandler([this](World&, int index) { Change(index); });
}

void SceneCatalog::SetScene(int index, std::string path) {
    paths_[index] = std::move(path);
    read_.erase(index);
}

const std::string* SceneCatalog::ScenePath(int index) const {
    auto it = paths_.find(index);
    return it == paths_.end() ? nullptr : &it->second;
}

void SceneCatalog::Load(int index) {
    const std::string* path = ScenePath(index);
    if (!path) throw SceneError("scene " + std::to_string(index), "", "no scene file has this index");
    const auto [root, name] = SceneFolder::Split(*path);
    auto it = read_.find(index);
    if (it == read_.end()) it = read_.emplace(index, std::make_unique<SceneFolder>(root)).first;
    SceneLoader::LoadFrom(world_, *it->second, name);
}

void SceneCatalog::Change(int index) {
    lastError_.clear();
    // A new scene starts from the engine's own layer names, as the first load did.
    world_.layers() = LayerTable();
    try {
        Load(index);
    } catch (const SceneError& e) {
        lastError_ = e.what();
        world_.log().Error("scene " + std::to_string(index) + " could not load: " + lastError_);
    }
}

}  // namespace pl
