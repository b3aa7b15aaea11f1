#pragma once
// The component every animal model carries (the player's species and ages, members, pups, wild
// animals) for its clips' animation events: voice and step sounds, footprints, splashes and kicked-up
// debris, and the few milestones the clips report (dead, may move again, standing). Steps follow the
// ground: water, or the map zone's snow, sand or plain ground, looked at every 3 s.
//
// The effects are shared: every footprint of every animal moves the manager's one footprint system
// to the foot and plays it there, so no object is made per step.
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/renderer.h"

class EnemyIdleBehavior;
class MateBehaviorController;

class AnimalSoundsScript : public pl::Component {
public:
    PL_COMPONENT(AnimalSoundsScript)

    using ClipList = std::vector<std::string>;

    // One age's voice.
    struct AnimalAgeSounds {
        std::string deathSoundClip;
        ClipList attackSoundClips, roarSoundClips, growlSoundClips, barkSoundClips, breathingSoundClips,
            whimperSoundClips, moveSoundClips;
        std::string jumpSoundClip, jumpLandSoundClip, chewSoundClip, drinkSoundClip, sleepSoundClip,
            pantingSoundClip;
        static void Describe(pl::RecordBuilder<AnimalAgeSounds>& r);
    };

    static constexpr int kFeet = 4;
    static constexpr int kSnowZone = 1;
    static constexpr int kGroundZone = 0;
    static constexpr float kPuppyFootprintSize = 0.1f;
    static constexpr float kFootprintSize = 0.25f;
    static constexpr float kZoneWatchDelay = 1;  // seconds after enabling
    static constexpr float kZoneWatchEvery = 3;  // seconds between looks

    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<pl::Renderer> myRenderer;
    pl::Ref<EnemyIdleBehavior> myIdleBehavior;                          // wild animals only
    pl::Ref<MateBehaviorController> myMateBehaviorController;           // pack members only
    pl::Ref<pl::ParticleSystem> footprintParticle, footSplashParticle;  // taken from the manager
    pl::Ref<pl::ParticleSystem> footDebrisParticle;  // the current ground's, looked up per footprint
    std::vector<pl::Ref<pl::Transform>> footprintSpawnTransforms;  // the four feet
    ClipList groundStepSoundClips, snowStepSoundClips, sandStepSoundClips, waterStepSoundClips;
    ClipList flapSoundClips, dragSoundClips;
    std::string swimSoundClip, splashSoundClip;  // copied to the player by its set-up
    std::vector<AnimalAgeSounds> ageSounds;      // by age index
    pl::Ref<pl::AudioSource> myAudio;
    pl::Ref<pl::Transform> myTransform;
    bool isPlayer = false;
    ClipList curStepSounds;
    int curZoneIndex = 0;
    bool isRunning = false;
    bool isInWater = false;
    bool isSwimming = false;
    int curAgeIndex = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Movement states, from the owners' movement code; each re-chooses the step set.
    void SetRunState(bool pRunning);
    void SetWaterState(bool pWater);
    void SetSwimmingState(bool pSwim);
    void SetSnowState(bool pSnow);  // the argument is not used
    void DecideStepSound();
    void SetAgeIndex(int newAge) { curAgeIndex = newAge; }
    void SetCreepState(bool) {}  // creeping sounds like walking

    // Animation events.
    void PlayStepSound() { PlayRandom(curStepSounds); }
    void PlayFlapSound() { PlayRandom(flapSoundClips); }
    void PlayDragSound() { PlayRandom(dragSoundClips); }
    void PlayRoarSound();
    void PlayGrowlSound();
    void PlayBarkSound();
    void PlayAttackSound();
    void PlayBreathingSound();
    void PlayMoveSound();
    void PlayWhimperSound();
    void PlayJumpSound();
    void PlayLandSound();
    void PlaySleepSound();
    void PlayPantingSound();
    void PlayEatSound();
    void PlayDrinkSound();
    void PlayDeathSound();
    void SpawnFootprint1() { SpawnFootprint(0); }
    void SpawnFootprint2() { SpawnFootprint(1); }
    void SpawnFootprint3() { SpawnFootprint(2); }
    void SpawnFootprint4() { SpawnFootprint(3); }
    void SpawnWaterSplash3() { SpawnWaterSplash(2); }
    void SpawnWaterSplash4() { SpawnWaterSplash(3); }
    void DeathAnimationFinished();
    void SetAnimalCanMove();
    void SetIsStanding();
    // A wild animal's charge clip starts its charge: the clip's event reaches only the model, so it
    // is passed on to the animal's fight component.
    void ChargePlayer();

    // The zone watch.
    void StartPositionChecking();
    pl::Routine CheckWorldPosition();

    static void Register(pl::TypeBuilder<AnimalSoundsScript>& t);

private:
    // The age's voice, none for an age outside the table.
    const AnimalAgeSounds* Age() const;
    void PlayClip(const std::string& clip);
    void PlayRandom(const ClipList& clips);
    void PlayAgeList(ClipList AnimalAgeSounds::*list);
    void PlayAgeClip(std::string AnimalAgeSounds::*clip);
    pl::Transform* Foot(int i) const;
    float Yaw() const;
    void SpawnFootprint(int foot);
    void SpawnWaterSplash(int foot);
};
