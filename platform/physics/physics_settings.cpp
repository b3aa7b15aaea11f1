/*
 * Resolves layer names to numbers and adds each known pair to the physics world's ignored layers,
 * clearing none already set.
 */
#include "platform/physics/physics_settings.h"

#include "platform/core/game_object.h"
#include "platform/core/input_quote.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace pl {

void PhysicsSettings::Awake() {
    PhysicsWorld& physics = world().Service<PhysicsWorld>();
    for (const IgnoredLayerPair& pair : ignoredLayerPairs) {
        const int a = world().layers().NameToLayer(pair.layerA);
        const int b = world().layers().NameToLayer(pair.layerB);
        if (a < 0 || b < 0) {
            world().log().Warning("PhysicsSettings on " + QuoteInput(gameObject().path()) +
                                  ": unknown layer in the pair " + QuoteInput(pair.layerA) + " / " +
                                  QuoteInput(pair.layerB));
            continue;
        }
        // The order of the two names is irrelevant: layers 3 and 8 set bit 8 of entry 3 and bit 3
        // of entry 8.
        physics.IgnoreLayerCollision(a, b);
    }
}

}  // namespace pl
