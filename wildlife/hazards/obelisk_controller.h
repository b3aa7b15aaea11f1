#pragma once
// An obelisk of the pillar puzzle: it rises out of the ground with the colour of its index, lights
// up with a tone of its own, and sinks again. Nothing in the game raises it yet, and the mouth's
// touch has no rule to answer.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/material.h"
#include "platform/media/particle_system.h"

class BossBattleManager;

class ObeliskController : public pl::Component {
public:
    PL_COMPONENT(ObeliskController)
    static constexpr float kRiseSeconds = 5;
    static constexpr float kSinkSeconds = 4;
    static constexpr float kSunkDepth = -6;
    static constexpr float kPitchStep = 0.1f;

    pl::Ref<BossBattleManager> myBattleManager;
    pl::Ref<pl::Transform> myObelisk;
    pl::Ref<pl::ParticleSystem> mySpawnParticles;
    pl::Ref<pl::ParticleSystem> activatedParticles;
    std::vector<pl::Ref<pl::Material>> pillarIndexMaterials;
    bool isActive = false;
    pl::Ref<pl::AudioSource> myAudio;
    int myIndex = 0;

    void RaisePillar(int newPillarIndex);
    void ActivatePillar();
    void HidePillar();
    // The player's bite touched it. The puzzle has no rule yet, so the touch changes nothing.
    void CheckForActivation() {}
    static void Register(pl::TypeBuilder<ObeliskController>& t);

private:
    void SetCollider(bool on);
};
