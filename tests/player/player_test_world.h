#pragma once
// A world holding the player's animal of the fixture scene: two species (a wolf spider with head,
// tail, palp and leg bones, and a moth with none), three ages each, and a HUD with the joystick.
// The scene is loaded but no frame has run yet, so a test can dress the animal before it starts.
#include <stdexcept>
#include <string>

#include "platform/scene/scene_catalog.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace playertest {

class PlayerWorld : public simtest::SimWorld {
public:
    explicit PlayerWorld(const std::string& scene = "player_animal.json")
        : SimWorld(simtest::Fixture(scene)) {
        world.Service<pl::SceneCatalog>().Load(0);
    }
    pl::GameObject& Object(const std::string& path) {
        pl::GameObject* go = world.Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    PlayerController& player() { return Get<PlayerController>("Player"); }
    // The body the game manager dresses at start: species, age and gender, with plain looks.
    void Dress(int species, int age, int gender) {
        player().SetDog(species, age, gender, 0, "coat0", 0, "mane0", 0);
    }
};

}  // namespace playertest
