#pragma once
// The default world past its start-up, with the player's animal lying on the flat ground round the
// spawn point, as every game starts, and the follow camera behind it. The stick is held by setting
// what the animal reads from the joystick, or by a finger on the joystick's widget; presses go
// through the HUD buttons by path.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/physics_world.h"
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
    // A thumb on the joystick's widget: down where the stick lies idle, then pushed `offset` pixels.
    void Thumb(pl::Vector2 offset) {
        const pl::Vector2 at{200, 200};
        input().TouchDown(0, at);
        input().TouchMove(0, at + offset);
        Frames(1);
    }
    void LiftThumb() {
        input().TouchUp(0, {200, 200});
        Frames(1);
    }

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

// Records, at every physics step, the velocity the player's step wrote (before the physics step
// changes it) with the state it wrote it from: a component added after the scene loads runs its
// physics step after the player's.
class WrittenSteps : public pl::Component {
public:
    PL_COMPONENT(WrittenSteps)
    struct Step {
        float tempForce = 0, forceMultiplier = 0;
        bool grounded = false, standing = false;
        pl::Vector3 velocity;
        float alongHeading = 0;  // the velocity's part along the animal's heading (the model's forward)
    };
    pl::Ref<PlayerController> player;
    std::vector<Step> steps;
    void FixedUpdate() override {
        if (!player || !player->myRigidbody || !player->modelHolder) return;
        const pl::Vector3 v = player->myRigidbody->velocity();
        steps.push_back({player->tempForce, player->forceMultiplier, player->isGrounded,
                         player->myAnimator && player->myAnimator->GetBool("isStanding"), v,
                         player->modelHolder->InverseTransformDirection(v).z});
    }
    static void Register(pl::TypeBuilder<WrittenSteps>&) {}
};

// The walking speed S of the player's step on the ground: the stick's intensity (at most 2) times
// the speed factor plus one, over 1.4.
inline float WalkStepSpeed(const PlayerController& p, float tempForce) {
    return pl::Mathf::Clamp(tempForce, 0.3f, 2.0f) * (p.forceMultiplier + 1) / 1.4f;
}

// How far the body then goes in a second on flat ground, by the engine's model of a step: the
// written speed loses the body's linear drag, and the ground's friction (the two surfaces' 0.6
// together) takes the weight, the step's downward push of 2 and any constant force pressing down
// times the step, per unit of mass.
inline float FlatGroundSpeed(pl::World& world, const PlayerController& p, float written) {
    const pl::Rigidbody& body = *p.myRigidbody;
    const float dt = world.time().fixedDeltaTime;
    float down = -world.Service<pl::PhysicsWorld>().gravity().y * body.mass + 2;
    if (const auto* extra = body.gameObject().GetComponent<pl::ConstantForce>(); extra && extra->enabled())
        down -= extra->force.y;
    constexpr float kFriction = 0.6f;
    return written / (1 + dt * body.drag) - kFriction * down / body.mass * dt;
}

inline float Horizontal(const pl::Vector3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

}  // namespace playertest
