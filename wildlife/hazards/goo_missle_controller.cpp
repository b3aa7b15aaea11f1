/*
 * Turns a missile's contact with the ground into a slime and then destroys the missile; other
 * contacts are ignored.
 */
#include "wildlife/hazards/goo_missle_controller.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "wildlife/boss_controller.h"
#include "wildlife/hazards/slime_controller.h"

void GooMissleController::OnTriggerEnter(pl::Collider& other) {
    if (!other.CompareTag("Ground")) return;
    if (spawnOnImpactObject) {
        pl::GameObject& slime = world().Instantiate(*spawnOnImpactObject);
        // The slime gets its boss before it is placed; a template without a SlimeController is
        // still spawned.
        if (auto* script = slime.GetComponent<SlimeController>()) script->SetBoss(myBoss.get());
        slime.transform().SetLocalPosition(transform().position());
        // Only the heading is kept, so a missile diving steeply still leaves an upright slime.
        slime.transform().SetLocalEulerAngles({0, transform().eulerAngles().y, 0});
    }
    world().Destroy(gameObject());
}

void GooMissleController::Register(pl::TypeBuilder<GooMissleController>& t) {
    t.Field("spawnOnImpactObject", &GooMissleController::spawnOnImpactObject);
    t.Field("myBoss", &GooMissleController::myBoss);
}
