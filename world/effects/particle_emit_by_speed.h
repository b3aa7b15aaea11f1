#pragma once
// A wake that thickens with speed: the emission is the scene's rate times the body's speed over
// 6 m/s, full from 6 m/s up.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"
#include "platform/physics/rigidbody.h"

class ParticleEmitBySpeed : public pl::Component {
public:
    PL_COMPONENT(ParticleEmitBySpeed)

    static constexpr float kFullSpeed = 6;  // m/s

    pl::Ref<pl::ParticleSystem> myParticleSystem;
    pl::Ref<pl::Rigidbody> targetRigidbody;

    void Start() override;
    void Update() override;
    void InitializeParticles();

    static void Register(pl::TypeBuilder<ParticleEmitBySpeed>& t) {
        t.Field("myParticleSystem", &ParticleEmitBySpeed::myParticleSystem);
        t.Field("targetRigidbody", &ParticleEmitBySpeed::targetRigidbody);
        t.Method("InitializeParticles", &ParticleEmitBySpeed::InitializeParticles);
    }

private:
    float sceneRate_ = 0;
};
