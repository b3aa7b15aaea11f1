/*
 * Turns the animation events of an animal's model into sounds, ground effects and a few state
 * changes. Voice events take a clip from the record of the current age, while step events play
 * from curStepSounds, a copy of the list that DecideStepSound last chose from the water flag and
 * the map zone. The zone comes from SimManager through a routine that OnEnable starts after a
 * delay and OnDisable stops. Footprints and splashes borrow shared particle systems, place them at
 * the foot and end in a step sound. The milestone events act on whichever controller the animal
 * has.
 */
#include "player/animal_sounds_script.h"

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_idle_behavior.h"

void AnimalSoundsScript::AnimalAgeSounds::Describe(pl::RecordBuilder<AnimalAgeSounds>& r) {
    r.Field("deathSoundClip", &AnimalAgeSounds::deathSoundClip);
    r.Field("attackSoundClips", &AnimalAgeSounds::attackSoundClips);
    r.Field("roarSoundClips", &AnimalAgeSounds::roarSoundClips);
    r.Field("growlSoundClips", &AnimalAgeSounds::growlSoundClips);
    r.Field("barkSoundClips", &AnimalAgeSounds::barkSoundClips);
    r.Field("breathingSoundClips", &AnimalAgeSounds::breathingSoundClips);
    r.Field("whimperSoundClips", &AnimalAgeSounds::whimperSoundClips);
    r.Field("moveSoundClips", &AnimalAgeSounds::moveSoundClips);
    r.Field("jumpSoundClip", &AnimalAgeSounds::jumpSoundClip);
    r.Field("jumpLandSoundClip", &AnimalAgeSounds::jumpLandSoundClip);
    r.Field("chewSoundClip", &AnimalAgeSounds::chewSoundClip);
    r.Field("drinkSoundClip", &AnimalAgeSounds::drinkSoundClip);
    r.Field("sleepSoundClip", &AnimalAgeSounds::sleepSoundClip);
    r.Field("pantingSoundClip", &AnimalAgeSounds::pantingSoundClip);
}

void AnimalSoundsScript::Start() {
    myTransform = &transform();
    // The zone index starts at the ground zone, so the watch sees no change there and picks
    // nothing; without this copy, steps on plain ground would stay silent until some setter made a
    // choice.
    curStepSounds = groundStepSoundClips;
}

void AnimalSoundsScript::OnEnable() {
    Invoke("StartPositionChecking", kZoneWatchDelay);
}

void AnimalSoundsScript::OnDisable() {
    // The delayed call may still be pending or the routine may already be running, so both are
    // stopped.
    CancelInvoke("StartPositionChecking");
    StopRoutine("CheckWorldPosition");
}

// --- the step set ---

void AnimalSoundsScript::DecideStepSound() {
    // Water wins over every zone, and since the zone index is kept meanwhile, leaving the water
    // brings the zone's steps back. Index 1 is snow, 0 plain ground, and any other value, such as
    // 2, sounds like sand.
    if (isInWater)
        curStepSounds = waterStepSoundClips;
    else if (curZoneIndex == kSnowZone)
        curStepSounds = snowStepSoundClips;
    else if (curZoneIndex == kGroundZone)
        curStepSounds = groundStepSoundClips;
    else
        curStepSounds = sandStepSoundClips;
}

void AnimalSoundsScript::SetRunState(bool pRunning) {
    // The choice below does not read this flag; it decides in SpawnFootprint whether debris is
    // kicked up.
    isRunning = pRunning;
    DecideStepSound();
}

void AnimalSoundsScript::SetWaterState(bool pWater) {
    isInWater = pWater;
    DecideStepSound();
}

void AnimalSoundsScript::SetSwimmingState(bool pSwim) {
    // Swimming does not enter the choice either: the water steps hang on isInWater alone.
    isSwimming = pSwim;
    DecideStepSound();
}

void AnimalSoundsScript::SetSnowState(bool) {
    DecideStepSound();
}

void AnimalSoundsScript::StartPositionChecking() {
    if (!gameObject().activeInHierarchy()) return;
    // Stopping first keeps a second call from leaving two loops running side by side.
    StopRoutine("CheckWorldPosition");
    StartRoutine("CheckWorldPosition");
}

pl::Routine AnimalSoundsScript::CheckWorldPosition() {
    while (gameObject().activeInHierarchy()) {
        // The manager is fetched anew at each look, and without one the last zone stays. The first
        // look comes at once, so after enabling they fall at about 1, 4 and 7 seconds.
        if (const SimManager* sim = SimManager::instance.get(); sim && sim->curZoneIndex != curZoneIndex) {
            curZoneIndex = sim->curZoneIndex;
            DecideStepSound();
        }
        co_await pl::WaitForSeconds{kZoneWatchEvery};
    }
}

// --- sounds ---

const AnimalSoundsScript::AnimalAgeSounds* AnimalSoundsScript::Age() const {
    // SetAgeIndex stores any number, so the range is checked here. The sign is tested before the
    // cast, and an empty table gives null, which the callers turn into silence.
    if (curAgeIndex < 0 || size_t(curAgeIndex) >= ageSounds.size()) return nullptr;
    return &ageSounds[size_t(curAgeIndex)];
}

void AnimalSoundsScript::PlayClip(const std::string& clip) {
    // Every sound of this component ends here, so a missing audio source or an empty clip name
    // means silence, not an error.
    if (myAudio && !clip.empty()) myAudio->PlayOneShot(clip);
}

// A list of one clip draws nothing: steps and calls would otherwise shift every later draw of the
// game's one generator.
void AnimalSoundsScript::PlayRandom(const ClipList& clips) {
    if (clips.empty()) return;
    if (clips.size() == 1) {
        PlayClip(clips.front());
        return;
    }
    // With 3 clips the call is Range(0, 3) and the index has to be 0, 1 or 2. The draw comes
    // before PlayClip looks for an audio source, so an animal without one still uses up a random
    // number.
    PlayClip(clips[size_t(world().random().Range(0, int(clips.size())))]);
}

void AnimalSoundsScript::PlayAgeList(ClipList AnimalAgeSounds::*list) {
    // The member pointer names the list and Age picks the record, so one function serves all the
    // voice lists. An age outside the table makes no random draw.
    if (const AnimalAgeSounds* age = Age()) PlayRandom(age->*list);
}

void AnimalSoundsScript::PlayAgeClip(std::string AnimalAgeSounds::*clip) {
    if (const AnimalAgeSounds* age = Age()) PlayClip(age->*clip);
}

void AnimalSoundsScript::PlayRoarSound() {
    PlayAgeList(&AnimalAgeSounds::roarSoundClips);
}
void AnimalSoundsScript::PlayGrowlSound() {
    PlayAgeList(&AnimalAgeSounds::growlSoundClips);
}
void AnimalSoundsScript::PlayBarkSound() {
    PlayAgeList(&AnimalAgeSounds::barkSoundClips);
}
void AnimalSoundsScript::PlayAttackSound() {
    PlayAgeList(&AnimalAgeSounds::attackSoundClips);
}
void AnimalSoundsScript::PlayBreathingSound() {
    PlayAgeList(&AnimalAgeSounds::breathingSoundClips);
}
void AnimalSoundsScript::PlayMoveSound() {
    PlayAgeList(&AnimalAgeSounds::moveSoundClips);
}
void AnimalSoundsScript::PlayWhimperSound() {
    PlayAgeList(&AnimalAgeSounds::whimperSoundClips);
}
void AnimalSoundsScript::PlayJumpSound() {
    PlayAgeClip(&AnimalAgeSounds::jumpSoundClip);
}
void AnimalSoundsScript::PlayLandSound() {
    PlayAgeClip(&AnimalAgeSounds::jumpLandSoundClip);
}
void AnimalSoundsScript::PlaySleepSound() {
    PlayAgeClip(&AnimalAgeSounds::sleepSoundClip);
}
void AnimalSoundsScript::PlayPantingSound() {
    PlayAgeClip(&AnimalAgeSounds::pantingSoundClip);
}
void AnimalSoundsScript::PlayEatSound() {
    PlayAgeClip(&AnimalAgeSounds::chewSoundClip);
}
void AnimalSoundsScript::PlayDrinkSound() {
    PlayAgeClip(&AnimalAgeSounds::drinkSoundClip);
}
void AnimalSoundsScript::PlayDeathSound() {
    PlayAgeClip(&AnimalAgeSounds::deathSoundClip);
}

// --- footprints and splashes ---

pl::Transform* AnimalSoundsScript::Foot(int i) const {
    // The cast turns a negative index into a huge one, so one comparison covers both ends; a model
    // with fewer feet listed gives null for the rest.
    return size_t(i) < footprintSpawnTransforms.size() ? footprintSpawnTransforms[size_t(i)].get() : nullptr;
}

// The particles' start rotation is in degrees, as the model's Euler yaw.
float AnimalSoundsScript::Yaw() const {
    // myTransform is filled in Start; an event that comes earlier falls back to the component's
    // own transform.
    return (myTransform ? *myTransform : transform()).eulerAngles().y;
}

namespace {
// A shared system still shows the last animal's prints and would ignore Play: a new cycle starts at
// the foot and the earlier particles live on.
void PlayAgain(pl::ParticleSystem& system) {
    system.Stop(true, pl::ParticleStopBehavior::StopEmitting);
    system.Play();
}
}  // namespace

void AnimalSoundsScript::SpawnFootprint(int foot) {
    SimManager* sim = SimManager::instance.get();
    // The footprint system is asked for once and kept; the debris system is chosen by position, so
    // it is looked up again at each step.
    if (!footprintParticle && sim) footprintParticle = sim->GetFootprintParticles();
    const pl::Transform& self = myTransform ? *myTransform : transform();
    footDebrisParticle = sim ? sim->GetFootDebrisParticles(self.position()) : nullptr;
    pl::Transform* at = Foot(foot);
    if (pl::ParticleSystem* print = footprintParticle.get(); print && at) {
        const pl::Transform* parent = self.parent();
        // Only the direct parent's tag is looked at. The size is written at every print, 0.1 for a
        // pup and 0.25 otherwise, because the shared system still holds what the previous animal
        // set.
        const bool pup = parent && parent->gameObject().CompareTag("Puppy");
        print->startSize = pup ? kPuppyFootprintSize : kFootprintSize;
        print->transform().SetPosition(at->position());
        print->startRotation = Yaw();
        PlayAgain(*print);
    }
    if (pl::ParticleSystem* debris = footDebrisParticle.get(); debris && at && isRunning && !isInWater) {
        debris->transform().SetPosition(at->position());
        PlayAgain(*debris);
    }
    // The sound does not depend on the effects: with no manager or no foot the step is still
    // heard.
    PlayStepSound();
}

void AnimalSoundsScript::SpawnWaterSplash(int foot) {
    SimManager* sim = SimManager::instance.get();
    if (!footSplashParticle && sim) footSplashParticle = sim->GetFootSplashParticles();
    if (pl::ParticleSystem* splash = footSplashParticle.get()) {
        // Unlike a print, a splash does not need the foot: without one it plays where the shared
        // system last stood.
        if (pl::Transform* at = Foot(foot)) splash->transform().SetPosition(at->position());
        splash->startRotation = Yaw();
        PlayAgain(*splash);
    }
    PlayStepSound();
}

// --- milestones ---

void AnimalSoundsScript::DeathAnimationFinished() {
    if (!myIdleBehavior) return;
    // The body's controller is looked up on the idle behaviour's object, not on the model that
    // gets the event. Animals without an idle behaviour get no ragdoll here.
    if (auto* body = myIdleBehavior->GetComponent<EnemyBehaviorController>()) body->ActivateRagdoll(true);
}

void AnimalSoundsScript::SetAnimalCanMove() {
    if (myIdleBehavior) myIdleBehavior->canMove = true;
    // A member's model lies under its controller's object when the scene names none.
    MateBehaviorController* member = myMateBehaviorController
                                         ? myMateBehaviorController.get()
                                         : GetComponentInParent<MateBehaviorController>();
    // A wild animal only gets canMove back; the standing status is for members, so an idle
    // behaviour rules it out even when a controller is found among the parents.
    if (member && !myIdleBehavior) member->SetStandStatus(true);
}

void AnimalSoundsScript::SetIsStanding() {
    if (myIdleBehavior) return;  // a wild animal keeps its own standing
    if (myAnimator) myAnimator->SetBool("isStanding", true);
}

// The roar that turns an animal on the player ends in its charge. The clip is shared by every wild
// species and calm animals roar too (a bond's roar contest), so only a living animal whose species
// has a charge (its charge trigger) and that has left its wandering charges.
void AnimalSoundsScript::ChargePlayer() {
    if (!myIdleBehavior || myIdleBehavior->isActiveAndEnabled()) return;
    auto* fight = myIdleBehavior->GetComponent<EnemyAggressiveScript>();
    if (fight && fight->chargeCollider && !fight->dead) fight->ChargePlayer();
}

// Ties names to members for the engine. The strings passed to Invoke, StartRoutine and their stop
// calls repeat entries from here, so rename both together.
void AnimalSoundsScript::Register(pl::TypeBuilder<AnimalSoundsScript>& t) {
    t.Field("myAnimator", &AnimalSoundsScript::myAnimator);
    t.Field("myRenderer", &AnimalSoundsScript::myRenderer);
    t.Field("myIdleBehavior", &AnimalSoundsScript::myIdleBehavior);
    t.Field("myMateBehaviorController", &AnimalSoundsScript::myMateBehaviorController);
    t.Field("footprintParticle", &AnimalSoundsScript::footprintParticle);
    t.Field("footSplashParticle", &AnimalSoundsScript::footSplashParticle);
    t.Field("footDebrisParticle", &AnimalSoundsScript::footDebrisParticle);
    t.Field("footprintSpawnTransforms", &AnimalSoundsScript::footprintSpawnTransforms);
    t.Field("groundStepSoundClips", &AnimalSoundsScript::groundStepSoundClips);
    t.Field("snowStepSoundClips", &AnimalSoundsScript::snowStepSoundClips);
    t.Field("sandStepSoundClips", &AnimalSoundsScript::sandStepSoundClips);
    t.Field("waterStepSoundClips", &AnimalSoundsScript::waterStepSoundClips);
    t.Field("flapSoundClips", &AnimalSoundsScript::flapSoundClips);
    t.Field("dragSoundClips", &AnimalSoundsScript::dragSoundClips);
    t.Field("swimSoundClip", &AnimalSoundsScript::swimSoundClip);
    t.Field("splashSoundClip", &AnimalSoundsScript::splashSoundClip);
    t.Field("ageSounds", &AnimalSoundsScript::ageSounds);
    t.Field("myAudio", &AnimalSoundsScript::myAudio);
    t.Field("myTransform", &AnimalSoundsScript::myTransform);
    t.Field("isPlayer", &AnimalSoundsScript::isPlayer);
    t.Field("curStepSounds", &AnimalSoundsScript::curStepSounds);
    t.Field("curZoneIndex", &AnimalSoundsScript::curZoneIndex);
    t.Field("isRunning", &AnimalSoundsScript::isRunning);
    t.Field("isInWater", &AnimalSoundsScript::isInWater);
    t.Field("isSwimming", &AnimalSoundsScript::isSwimming);
    t.Field("curAgeIndex", &AnimalSoundsScript::curAgeIndex);
    t.Method("SetRunState", &AnimalSoundsScript::SetRunState);
    t.Method("SetWaterState", &AnimalSoundsScript::SetWaterState);
    t.Method("SetSwimmingState", &AnimalSoundsScript::SetSwimmingState);
    t.Method("SetSnowState", &AnimalSoundsScript::SetSnowState);
    t.Method("DecideStepSound", &AnimalSoundsScript::DecideStepSound);
    t.Method("SetAgeIndex", &AnimalSoundsScript::SetAgeIndex);
    t.Method("SetCreepState", &AnimalSoundsScript::SetCreepState);
    t.Method("PlayStepSound", &AnimalSoundsScript::PlayStepSound);
    t.Method("PlayFlapSound", &AnimalSoundsScript::PlayFlapSound);
    t.Method("PlayDragSound", &AnimalSoundsScript::PlayDragSound);
    t.Method("PlayRoarSound", &AnimalSoundsScript::PlayRoarSound);
    t.Method("PlayGrowlSound", &AnimalSoundsScript::PlayGrowlSound);
    t.Method("PlayBarkSound", &AnimalSoundsScript::PlayBarkSound);
    t.Method("PlayAttackSound", &AnimalSoundsScript::PlayAttackSound);
    t.Method("PlayBreathingSound", &AnimalSoundsScript::PlayBreathingSound);
    t.Method("PlayMoveSound", &AnimalSoundsScript::PlayMoveSound);
    t.Method("PlayWhimperSound", &AnimalSoundsScript::PlayWhimperSound);
    t.Method("PlayJumpSound", &AnimalSoundsScript::PlayJumpSound);
    t.Method("PlayLandSound", &AnimalSoundsScript::PlayLandSound);
    t.Method("PlaySleepSound", &AnimalSoundsScript::PlaySleepSound);
    t.Method("PlayPantingSound", &AnimalSoundsScript::PlayPantingSound);
    t.Method("PlayEatSound", &AnimalSoundsScript::PlayEatSound);
    t.Method("PlayDrinkSound", &AnimalSoundsScript::PlayDrinkSound);
    t.Method("PlayDeathSound", &AnimalSoundsScript::PlayDeathSound);
    // Event names count feet from 1 and the list from 0: SpawnFootprint4 uses entry 3. Splashes
    // exist for feet 3 and 4 only.
    t.Method("SpawnFootprint1", &AnimalSoundsScript::SpawnFootprint1);
    t.Method("SpawnFootprint2", &AnimalSoundsScript::SpawnFootprint2);
    t.Method("SpawnFootprint3", &AnimalSoundsScript::SpawnFootprint3);
    t.Method("SpawnFootprint4", &AnimalSoundsScript::SpawnFootprint4);
    t.Method("SpawnWaterSplash3", &AnimalSoundsScript::SpawnWaterSplash3);
    t.Method("SpawnWaterSplash4", &AnimalSoundsScript::SpawnWaterSplash4);
    t.Method("DeathAnimationFinished", &AnimalSoundsScript::DeathAnimationFinished);
    t.Method("SetAnimalCanMove", &AnimalSoundsScript::SetAnimalCanMove);
    t.Method("SetIsStanding", &AnimalSoundsScript::SetIsStanding);
    t.Method("ChargePlayer", &AnimalSoundsScript::ChargePlayer);
    t.Method("StartPositionChecking", &AnimalSoundsScript::StartPositionChecking);
    t.Routine("CheckWorldPosition", &AnimalSoundsScript::CheckWorldPosition);
}
