#include "player/touch_manager.h"

#include <cstdint>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

void TouchManager::Update() {
    auto& input = world().Service<pl::Input>();
    if (input.GetMouseButtonDown(0)) {
        if (pl::Transform* animal = TouchedAnimalAt(input.mousePosition())) {
            lastTouchedAnimal_ = animal;
            if (SimManager* sim = SimManager::instance.get()) sim->ShowTouchActions(animal);
        }
    }
    // While cleaning, a held pointer that moved since mousePos rubs: mousePos takes the pointer, and a ray
    // from the main camera (kRayLength, cleaningLayers) on "Mate Body" or "Enemy Body" cleans at the hit
    // point; the treat below is not followed meanwhile.
    // TODO(care interactions): the rub above, on SimManager::isCleaning and SimManager::AddToCleanAmount.
    if (isGivingTreat) FollowTreat();
}

pl::Transform* TouchManager::TouchedAnimalAt(pl::Vector2 screenPoint) const {
    pl::Camera* cam = pl::Camera::main(world());
    if (!cam) return nullptr;
    pl::RaycastHit hit;
    if (!world().Service<pl::PhysicsWorld>().Raycast(cam->ScreenPointToRay(screenPoint), hit, kRayLength,
                                                     static_cast<std::uint32_t>(rayLayers)))
        return nullptr;
    const pl::Collider* collider = hit.collider();
    if (!collider || !collider->CompareTag("TouchCollider")) return nullptr;
    // A touch collider placed at the scene root belongs to no animal: the tap does nothing.
    return collider->transform().parent();
}

void TouchManager::FollowTreat() {
    auto& input = world().Service<pl::Input>();
    if (input.GetMouseButton(0)) {
        const pl::Vector2 p = input.mousePosition();
        mousePos = {p.x, p.y, 0};
        pl::Camera* cam = pl::Camera::main(world());
        if (treatDangler && cam) treatDangler->SetPosition(cam->ScreenToWorldPoint({p.x, p.y, kTreatDepth}));
    }
    if (input.GetMouseButtonUp(0)) ReleaseTreat();
}

void TouchManager::SetTreat(pl::Transform* newTreat) {
    treatDangler = newTreat;
    isGivingTreat = true;
}

void TouchManager::ReleaseTreat() {
    isGivingTreat = false;
    // TODO(care interactions): SimManager::ReleaseTreat() lets the treat drop where it hangs.
}
