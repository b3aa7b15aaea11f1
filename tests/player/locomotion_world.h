#pragma once
// The default world past its start-up, with the player's animal standing on the flat ground round
// the spawn point and the follow camera behind it. The stick is held by setting what the animal
// reads from the joystick; presses go through the HUD buttons by path.
#include <stdexcept>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/event_system.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "tests/core/sim_test_world.h"

namespace playertest {

class LocomotionWorld : public simtest::SimWorld {
public:
    LocomotionWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") {
        StartAndSettle();
    }

    pl::GameObject& Object(const std::string& path) {
        pl::GameObject* go = world.Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    PlayerController& player() { return Get<PlayerController>("Player"); }
    TouchFollowCamera& camera() { return Get<TouchFollowCamera>("MainCamera"); }
    UIJoystick& joystick() { return Get<UIJoystick>("UI/Hud/Joystick"); }
    pl::Animator& animator() { return *player().myAnimator; }
    pl::Rigidbody& body() { return *player().myRigidbody; }
    pl::Input& input() { return world.Service<pl::Input>(); }
    pl::EventSystem& events() { return world.Service<pl::EventSystem>(); }

    // The stick as the joystick reports it (x turn, y forward; 40 is its radius).
    void Stick(float x, float y) { joystick().position = {x, y}; }
    bool Press(const std::string& path) { return events().PressPath(path); }
    // The stand-up clip's event, which sets "isStanding" after the animal has lain.
    void StandUp() { player().PlayIdle(); }

    // A box on the ground layer with a surface tag ("Tarpit", "Wall").
    pl::GameObject& Slab(const std::string& tag, const pl::Vector3& center, const pl::Vector3& size) {
        pl::GameObject& go = world.CreateObject("Slab");
        go.SetTag(tag);
        go.SetLayer(8);  // "Ground"
        go.transform().SetPosition(center);
        go.AddComponent<pl::BoxCollider>().size = size;
        return go;
    }
};

}  // namespace playertest
