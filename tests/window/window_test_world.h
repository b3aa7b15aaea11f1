#pragma once
// The window fixture scene (a camera over flat grass, a red beacon where it looks, a pond, a rock,
// a critter, sparks, a trigger, and a HUD with the stick, two shown action buttons and a hidden one
// between them, a half-full meter, a menu button and a status label) loaded headless into a world
// with the game's types, on a 640 x 360 screen, with the layout the window would use.
#include <string>

#include "core/game_types.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/scene/scene_catalog.h"
#include "platform/store/memory_store.h"
#include "platform/window/window_layout.h"

namespace windowtest {

inline std::string Fixture(const std::string& name) {
    return std::string(PACKLIFE_WINDOW_FIXTURES) + "/" + name;
}

class WindowWorld {
public:
    WindowWorld() {
        RegisterGameTypes(world.types());
        world.SetStore(std::make_unique<pl::MemoryStore>());
        world.random().Seed(7);
        auto& in = world.Service<pl::Input>();
        in.screenWidth = 640;
        in.screenHeight = 360;
        auto& scenes = world.Service<pl::SceneCatalog>();
        scenes.SetScene(0, Fixture("window_scene.json"));
        scenes.Load(0);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
    }
    pl::GameObject& Object(const std::string& path) {
        pl::GameObject* go = world.Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }

    pl::World world;
    pl::WindowLayout layout = pl::WindowLayout::ReadFile(Fixture("window_layout.json"));
};

}  // namespace windowtest
