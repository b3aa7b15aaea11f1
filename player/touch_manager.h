#pragma once
// Taps on animals and finger-follow for the game manager's care scenes. A tap that lands on an
// animal's "TouchCollider" opens that animal's touch actions (the animal is the collider's parent);
// while a cleaning runs, a finger moved over the animal's body rubs it clean; while a treat is
// offered, the treat follows the finger at a short depth in front of the camera and is let go when
// the finger lifts. Reads the platform's primary pointer and casts from the main
// camera.
#include "core/sim_manager.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class TouchManager : public pl::Component {
public:
    PL_COMPONENT(TouchManager)

    static constexpr float kRayLength = 400;
    static constexpr float kTreatDepth = 3;  // how far in front of the camera an offered treat hangs

    pl::Ref<SimManager> sManager;
    int rayLayers = 0;
    int cleaningLayers = 0;
    pl::Ref<pl::Transform> treatDangler;  // the treat being offered
    pl::Vector3 mousePos;                 // the pointer position last stored
    bool isGivingTreat = false;

    void Update() override;

    // The game manager's treat offer: the treat follows the finger from now on.
    void SetTreat(pl::Transform* newTreat);
    void ReleaseTreat();

    // The animal whose touch collider a tap at this screen point lands on: the parent of the first
    // collider the ray hits when that collider is tagged "TouchCollider", else none.
    pl::Transform* TouchedAnimalAt(pl::Vector2 screenPoint) const;
    // The animal the last tap reached, handed to the touch actions.
    pl::Transform* lastTouchedAnimal() const { return lastTouchedAnimal_.get(); }

    static void Register(pl::TypeBuilder<TouchManager>& t) {
        t.Field("sManager", &TouchManager::sManager);
        t.Field("rayLayers", &TouchManager::rayLayers);
        t.Field("cleaningLayers", &TouchManager::cleaningLayers);
        t.Field("treatDangler", &TouchManager::treatDangler);
        t.Field("mousePos", &TouchManager::mousePos);
        t.Field("isGivingTreat", &TouchManager::isGivingTreat);
        t.Method("ReleaseTreat", &TouchManager::ReleaseTreat);
    }

private:
    void Rub();
    void FollowTreat();
    pl::Ref<pl::Transform> lastTouchedAnimal_;
};
