#pragma once
// The wild-animal fight fixture with the player's hold actions dressed: the prompt buttons (hidden),
// their bars, the dig label and icon, the prompt anchor, and eat, dig and drink detector spheres on
// the player's body. The player stands 5 m south of the lone grey wolf; food is made by Food().
#include <string>

#include "pack/mate_behavior_controller.h"
#include "platform/anim/animator.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "player/player_attack_detect_script.h"
#include "tests/wildlife/combat_test_world.h"

namespace playertest {

class DetectorWorld : public wildtest::CombatWorld {
public:
    DetectorWorld() {
        PlayerController& p = player();
        p.eatButton = &Hidden("EatButton");
        p.digButton = &Hidden("DigButton");
        p.rockSmashButton = &Hidden("RockSmashButton");
        p.geyserInteractButton = &Hidden("GeyserButton");
        p.fireInteractButton = &Hidden("FireButton");
        p.eatSlider = &world.CreateObject("EatMeter").AddComponent<pl::Slider>();
        p.digSlider = &world.CreateObject("DigMeter").AddComponent<pl::Slider>();
        p.drinkSlider = &world.CreateObject("DrinkMeter").AddComponent<pl::Slider>();
        p.rockSmashSlider = &world.CreateObject("SmashMeter").AddComponent<pl::Slider>();
        p.digLabel = &world.CreateObject("DigLabel").AddComponent<pl::Label>();
        p.digIcon = &world.CreateObject("DigIcon").AddComponent<pl::Sprite>();
        p.dig_GUITransform = &world.CreateObject("PromptAnchor").transform();
        p.eatCollider = &Sphere("EatDetector", 0.8f);
        Sphere("DigCollider", 0.7f);
        Sphere("DrinkDetector", 0.4f);
        PlayerAt(5);
        p.isGrounded = true;
    }
    PlayerController& p() { return player(); }
    // The species' holding points and model under the player, and an animator that stands.
    void Anchors() {
        PlayerController& pc = player();
        pl::GameObject& body = Object("Player");
        pl::GameObject& model = world.CreateObject("Model", &body);
        pc.animal.animalTransform = &model.transform();
        pc.animal.mouthTreatPosition = &world.CreateObject("Mouth", &model).transform();
        pc.animal.mouthTreatPosition->SetLocalPosition({0, 0.4f, 0.5f});
        pc.animal.legTreatPosition = &world.CreateObject("Legs", &model).transform();
        auto& animator = model.AddComponent<pl::Animator>();
        pc.animal.animator = pc.myAnimator = &animator;
        animator.SetBool("isStanding", true);
    }
    pl::GameObject& Object(const std::string& path) { return *world.Find(path); }
    PlayerAttackDetectScript& Detector(const std::string& role) {
        return Get<PlayerAttackDetectScript>("Player/" + role);
    }
    // A trigger-sphered object of this tag `ahead` m in front of the player (inside the spheres at 0.6).
    pl::GameObject& Food(const std::string& tag, float ahead = 0.6f, pl::GameObject* parent = nullptr) {
        pl::GameObject& go = world.CreateObject(tag + "Food", parent);
        go.SetTag(tag);
        auto& c = go.AddComponent<pl::SphereCollider>();
        c.isTrigger = true;
        c.radius = 0.2f;
        const pl::Vector3 at = p().transform().position();
        go.transform().SetPosition({at.x, at.y + 0.3f, at.z + ahead});
        return go;
    }
    // A pack pup within the mouth's reach: a "Puppy" with a member's controller of its own.
    pl::GameObject& Pup() {
        pl::GameObject& go = Food("Puppy");
        go.AddComponent<MateBehaviorController>();
        return go;
    }
    pl::Collider& ColliderOf(pl::GameObject& go) { return *go.GetComponent<pl::Collider>(); }
    // The role's detector meets the object, as the physics step reports it.
    void Enter(const std::string& role, pl::GameObject& go) { Detector(role).OnTriggerEnter(ColliderOf(go)); }
    void Exit(const std::string& role, pl::GameObject& go) { Detector(role).OnTriggerExit(ColliderOf(go)); }
    bool Shown(const pl::Ref<pl::GameObject>& button) { return button && button->activeSelf(); }
    // The player's physics step alone (its controller is off in this fixture), n times.
    void PlayerSteps(int n) {
        for (int i = 0; i < n; ++i) p().FixedUpdate();
    }

private:
    pl::GameObject& Hidden(const std::string& name) {
        pl::GameObject& go = world.CreateObject(name);
        go.SetActive(false);
        return go;
    }
    pl::SphereCollider& Sphere(const std::string& role, float radius) {
        pl::GameObject& go = world.CreateObject(role, &Object("Player"));
        go.SetTag(role);
        go.SetLayer(9);
        go.transform().SetLocalPosition({0, 0.3f, 0.6f});
        auto& c = go.AddComponent<pl::SphereCollider>();
        c.isTrigger = true;
        c.radius = radius;
        go.AddComponent<PlayerAttackDetectScript>().playerScript = &player();
        return c;
    }
};

}  // namespace playertest
