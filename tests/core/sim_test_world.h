#pragma once
// A world that plays a game scene as the runner does: game types registered, the scene at index 0
// of the catalog (so slot choices and resets reload it), an in-memory store and a seeded random.
#include <string>

#include "core/game_types.h"
#include "core/sim_manager.h"
#include "platform/scene/scene_catalog.h"
#include "tests/support/test_world.h"

namespace simtest {

inline std::string Fixture(const std::string& name) {
    return std::string(PACKLIFE_FIXTURES_DIR) + "/" + name;
}

class SimWorld : public pltest::TestWorld {
public:
    explicit SimWorld(const std::string& scene = Fixture("sim_start.json")) {
        RegisterGameTypes(world.types());
        world.Service<pl::SceneCatalog>().SetScene(0, scene);
    }
    // Loads the scene and runs its first frame: the scene-start step has run, LateStartStuff not yet.
    void Start() {
        world.Service<pl::SceneCatalog>().Load(0);
        Frames(1);
    }
    // Past the second start-up step.
    void StartAndSettle() {
        Start();
        Advance(0.2f);
    }
    SimManager& sim() { return *SimManager::instance; }
    pl::KeyValueStore& store() { return world.store(); }
    template <class T>
    T& Get(const std::string& path) {
        pl::GameObject* go = world.Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        T* c = go->GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
};

}  // namespace simtest
