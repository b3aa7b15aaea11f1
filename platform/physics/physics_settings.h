#pragma once
// The scene's physics data: pairs of layers whose colliders never touch nor trigger each other (the
// layer collision matrix). When it wakes it hands them to the world's PhysicsWorld. A layer name the
// scene does not know is logged and skipped.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace pl {

struct IgnoredLayerPair {
    std::string layerA;
    std::string layerB;
    static void Describe(RecordBuilder<IgnoredLayerPair>& r) {
        r.Field("layerA", &IgnoredLayerPair::layerA);
        r.Field("layerB", &IgnoredLayerPair::layerB);
    }
};

class PhysicsSettings : public Component {
public:
    PL_COMPONENT(PhysicsSettings)

    std::vector<IgnoredLayerPair> ignoredLayerPairs;

    void Awake() override;

    static void Register(TypeBuilder<PhysicsSettings>& t) {
        t.Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
        t.ExecutionOrder(-1000);
    }
};

}  // namespace pl
