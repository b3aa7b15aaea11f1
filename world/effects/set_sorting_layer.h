#pragma once
// Draws a particle effect over the scene: its renderer goes on the "Foreground" sorting layer.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"

class SetSortingLayer : public pl::Component {
public:
    PL_COMPONENT(SetSortingLayer)

    pl::Ref<pl::ParticleSystem> _particleSystem;
    int sortingOrder = 0;

    void Awake() override;

    static void Register(pl::TypeBuilder<SetSortingLayer>& t) {
        t.Field("_particleSystem", &SetSortingLayer::_particleSystem);
        t.Field("sortingOrder", &SetSortingLayer::sortingOrder);
    }
};
