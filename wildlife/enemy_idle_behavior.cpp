// Wandering: a gait drawn every few seconds, a slow turn always to the same side, a flyer's take-off
// and landing, and the stop-and-stare of an alarmed animal.
#include "wildlife/enemy_idle_behavior.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "player/animal_sounds_script.h"

namespace {
constexpr float kSpeedTweenSeconds = 1;
constexpr float kTurnTweenSeconds = 2;
// With a turnCoefficient of 1, a walking turn runs at 6 to 20 degrees a second, a trotting one at
// 40 to 120 and a flip at 80.
constexpr float kSlowTurnMin = 0.3f, kSlowTurnMax = 1;
constexpr float kNormalTurnMin = 2, kNormalTurnMax = 6;
constexpr float kFlipTurn = 4;
constexpr float kTurnDegreesPerUnit = 20;  // a turn rate of 1 is 20 degrees a second
constexpr float kAlarmSeconds = 10;
constexpr float kFlightChance = 0.2f;
constexpr float kStopRotateShare = 0.5f;
// Below these the animal stands and keeps its heading.
constexpr float kMovingSpeed = 0.01f;
constexpr float kTurning = 0.01f;
}  // namespace

// The references must be in place before ChangeSpeed, which uses the sound script and body at
// once. The animator is not looked up here, and without one the sound script is not looked up
// either.
void EnemyIdleBehavior::Start() {
    if (!myTransform) myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    if (!myAudio) myAudio = GetComponent<pl::AudioSource>();
    if (!mySoundScript && myAnimator) mySoundScript = myAnimator->GetComponent<AnimalSoundsScript>();
    hasStarted_ = true;
    // The first turn waits a full delay, while the first gait is drawn immediately. From here each
    // of the two calls schedules its own successor.
    if (doRotation) Invoke("RotateAnimal", RotateDelay());
    ChangeSpeed();
}

void EnemyIdleBehavior::OnEnable() {
    // The first enable waits for Start, which caches the references first.
    if (!hasStarted_) return;
    // An idle pose or an alarm cut short by the disable may have left this false, and OnDisable
    // dropped the EndAlarmed that would have restored it.
    canMove = true;
    if (doRotation) {
        // Any heading, pitch or roll left from the time it was switched off is discarded.
        transform().SetRotation(pl::Quaternion::identity());
        Invoke("RotateAnimal", RotateDelay());
    }
    ChangeSpeed();
    if (myAudio && !myAudio->clip().empty()) myAudio->Play();
}

// Both self-renewing calls and both tweens must end here, or OnEnable would start a second chain
// beside the old one. moveSpeed is not reset, so the next speed tween starts from whatever it
// holds then.
void EnemyIdleBehavior::OnDisable() {
    swimSpeed = Speed::still;
    world().Service<pl::TweenSystem>().Cancel(*this);
    CancelInvoke();
}

float EnemyIdleBehavior::RotateDelay(float share) const {
    return world().random().Range(minRotateTime * share, maxRotateTime * share);
}

void EnemyIdleBehavior::Update() {
    // The animator gets a fraction of the run speed: walking at 0.3 with a run speed of 1 gives
    // 0.3. The test avoids dividing by zero.
    if (myAnimator) myAnimator->SetFloat("moveSpeed", runSpeed != 0 ? moveSpeed / runSpeed : 0);
    const float dt = world().time().deltaTime();
    if (moveSpeed > kMovingSpeed && canMove)
        transform().SetPosition(transform().position() +
                                transform().forward() * (moveSpeed * speedCoefficient * dt));
    // Turning does not depend on canMove, so an animal held in place can still rotate.
    if (tweenRotation && newYRotation > kTurning)
        transform().Rotate({0, newYRotation * turnCoefficient * dt * kTurnDegreesPerUnit, 0});
}

// One draw, u, picks the gait, and walkingChance is a cumulative limit, not a share. With the
// defaults, u below 0.1 runs, below 0.2 trots, up to 0.6 walks (a 40% chance) and above that
// stands. With alwayRun, u below 0.1 still runs and everything else trots.
void EnemyIdleBehavior::ChangeSpeed() {
    pl::Random& random = world().random();
    if (gameObject().activeInHierarchy()) {
        const float u = random.value();
        const bool running = u < runningChance || alwayRun;
        float target = 0;
        if (running && u < runningChance * 0.5f) {
            swimSpeed = Speed::fast;
            target = runSpeed;
        } else if (running) {
            swimSpeed = Speed::normal;
            target = trotSpeed;
        } else if (u <= walkingChance) {
            swimSpeed = Speed::slow;
            target = walkSpeed;
        } else {
            swimSpeed = Speed::still;
        }
        // Called for every gait, so the run state is also cleared when the animal slows or stops.
        if (mySoundScript) mySoundScript->SetRunState(swimSpeed == Speed::fast);
        if (swimSpeed != Speed::still) {
            // The still gait's idle pose ends as it sets off again; nothing else lets it move on.
            canMove = true;
            FlyingSetUp();
            TweenSpeedTo(target);
        } else {
            StopMoving();
            // An airborne flyer holds its flying pose instead of idling, and canMove stays as it
            // was.
            if (!isGrounded && canFly)
                FlyingSetUp();
            else
                StartIdling();
        }
    }
    // A separate draw, made after the gait because FlyingSetUp clears an airborne flyer's vertical
    // speed and could undo a landing push given earlier.
    if (canFly && random.value() < kFlightChance) {
        if (isGrounded)
            TakeFlight();
        else
            AttemptLanding();
    }
    // Outside the active check, so a draw made while the object is inactive does not break the
    // chain.
    Invoke("ChangeSpeed", RotateDelay());
}

void EnemyIdleBehavior::FlyingSetUp() {
    if (!isGrounded && canFly) {
        if (myAnimator) {
            myAnimator->SetTrigger("fly");
            myAnimator->SetBool("isFlying", true);
        }
        // Levels the flight: the climb or descent left from an earlier push ends at this gait
        // change, so a landing has until then to reach the ground.
        if (myRigidbody) {
            const pl::Vector3 v = myRigidbody->velocity();
            myRigidbody->SetVelocity({v.x, 0, v.z});
        }
    } else if (canSwim && isInWater && myAnimator) {
        myAnimator->SetBool("isSwimming", true);
    }
}

// Eases from the current speed, not from zero. Values pass through SetMoveSpeed, so if the gait
// turns still halfway, the rest of the tween writes 0 and cannot set the animal moving again.
void EnemyIdleBehavior::TweenSpeedTo(float target) {
    world().Service<pl::TweenSystem>().Value(*this, moveSpeed, target, kSpeedTweenSeconds,
                                             [this](float v) { SetMoveSpeed(v); });
}

void EnemyIdleBehavior::TweenTurnTo(float target) {
    world().Service<pl::TweenSystem>().Value(*this, newYRotation, target, kTurnTweenSeconds,
                                             [this](float v) { TweenTurnSpeed(v); });
}

void EnemyIdleBehavior::SetMoveSpeed(float value) {
    moveSpeed = swimSpeed == Speed::still ? 0 : value;
}

// A running animal gets no new turn rate and keeps what is left of the last one; a standing one
// does not begin a turn. The chain goes on in either case.
void EnemyIdleBehavior::RotateAnimal() {
    pl::Random& random = world().random();
    if (swimSpeed == Speed::slow)
        TweenTurnTo(random.Range(kSlowTurnMin, kSlowTurnMax));
    else if (swimSpeed == Speed::normal)
        TweenTurnTo(random.Range(kNormalTurnMin, kNormalTurnMax));
    if (swimSpeed != Speed::still) tweenRotation = true;
    // Only one stop may be pending, or an older one could cut the new turn short. At half share
    // the stop comes after 2 to 3.5 s, before the next turn at 4 to 7 s.
    CancelInvoke("StopRotateAnimal");
    Invoke("StopRotateAnimal", RotateDelay(kStopRotateShare));
    Invoke("RotateAnimal", RotateDelay());
}

void EnemyIdleBehavior::StopRotateAnimal() {
    if (!gameObject().activeInHierarchy()) return;
    // Clearing the flag ends the turn at once; the tween only brings the hidden rate back to 0, so
    // that the next turn eases in.
    tweenRotation = false;
    TweenTurnTo(0);
}

// Turns the animal whatever its gait. No stop is scheduled here, so the turn lasts until the next
// StopRotateAnimal.
void EnemyIdleBehavior::FlipAnimal() {
    TweenTurnTo(kFlipTurn);
    tweenRotation = true;
}

// Vertical speed is kept so that a falling animal goes on falling.
void EnemyIdleBehavior::StopHorizontally() {
    if (!myRigidbody || myRigidbody->isKinematic) return;
    const pl::Vector3 v = myRigidbody->velocity();
    myRigidbody->SetVelocity({0, v.y, 0});
}

// The gait is set to still so that a running speed tween cannot undo the stop. The pending
// ChangeSpeed must go too, since it could set the animal walking mid-alarm. A repeated alarm
// restarts the 10 s.
void EnemyIdleBehavior::Alarmed(pl::Transform* /*playerTransform*/) {
    moveSpeed = 0;
    swimSpeed = Speed::still;
    StopHorizontally();
    CancelInvoke("ChangeSpeed");
    CancelInvoke("EndAlarmed");
    Invoke("EndAlarmed", kAlarmSeconds);
    canMove = false;
}

// Lifting the hold does not start any movement, as speed and gait are still zero. The next gait
// comes one more delay later, so by default 14 to 17 s after the alarm.
void EnemyIdleBehavior::EndAlarmed() {
    canMove = true;
    Invoke("ChangeSpeed", RotateDelay());
}

void EnemyIdleBehavior::StopMoving() {
    moveSpeed = 0;
    swimSpeed = Speed::still;
    StopHorizontally();
}

void EnemyIdleBehavior::StartIdling() {
    canMove = false;
    if (myAnimator) myAnimator->SetFloat("moveSpeed", 0);
}

void EnemyIdleBehavior::TakeFlight() {
    if (myRigidbody) myRigidbody->AddForce({0, kFlightPush, 0}, pl::ForceMode::VelocityChange);
    if (myAnimator) myAnimator->SetBool("isFlying", true);
}

void EnemyIdleBehavior::AttemptLanding() {
    if (myRigidbody) myRigidbody->AddForce({0, -kFlightPush, 0}, pl::ForceMode::VelocityChange);
}

// A flyer has gravity only on the ground. In the air it keeps its height without effort, which is
// why landing needs a downward push. Other animals' gravity is left alone.
void EnemyIdleBehavior::SetGrounded(bool isTrue) {
    isGrounded = isTrue;
    if (!canFly) return;
    if (myRigidbody) myRigidbody->useGravity = isTrue;
    if (isTrue && myAnimator) myAnimator->SetBool("isFlying", false);
}

void EnemyIdleBehavior::ResetState() {
    transform().SetPosition(initPosition);
}

void EnemyIdleBehavior::DestroySelf() {
    // The tween callbacks hold a pointer to this component, so they are dropped before the object
    // is handed back.
    world().Service<pl::TweenSystem>().Cancel(*this);
    if (SimManager* sim = SimManager::instance.get()) sim->ReturnDinosaur(&gameObject());
}

// Ends the gait and turn chains as well as a pending EndAlarmed; OnEnable starts the chains
// afresh.
void EnemyIdleBehavior::CancelAllInvokes() {
    swimSpeed = Speed::still;
    CancelInvoke();
}

void EnemyIdleBehavior::Register(pl::TypeBuilder<EnemyIdleBehavior>& t) {
    t.Field("swimSpeed", &EnemyIdleBehavior::swimSpeed);
    t.Field("moveSpeed", &EnemyIdleBehavior::moveSpeed);
    t.Field("runSpeed", &EnemyIdleBehavior::runSpeed);
    t.Field("trotSpeed", &EnemyIdleBehavior::trotSpeed);
    t.Field("walkSpeed", &EnemyIdleBehavior::walkSpeed);
    t.Field("speedCoefficient", &EnemyIdleBehavior::speedCoefficient);
    t.Field("minRotateTime", &EnemyIdleBehavior::minRotateTime);
    t.Field("maxRotateTime", &EnemyIdleBehavior::maxRotateTime);
    t.Field("runningChance", &EnemyIdleBehavior::runningChance);
    t.Field("walkingChance", &EnemyIdleBehavior::walkingChance);
    t.Field("alwayRun", &EnemyIdleBehavior::alwayRun);
    t.Field("doRotation", &EnemyIdleBehavior::doRotation);
    t.Field("newYRotation", &EnemyIdleBehavior::newYRotation);
    t.Field("tweenRotation", &EnemyIdleBehavior::tweenRotation);
    t.Field("turnCoefficient", &EnemyIdleBehavior::turnCoefficient);
    t.Field("canSwim", &EnemyIdleBehavior::canSwim);
    t.Field("canFly", &EnemyIdleBehavior::canFly);
    t.Field("isGrounded", &EnemyIdleBehavior::isGrounded);
    t.Field("isInWater", &EnemyIdleBehavior::isInWater);
    t.Field("canMove", &EnemyIdleBehavior::canMove);
    t.Field("initPosition", &EnemyIdleBehavior::initPosition);
    t.Field("myTransform", &EnemyIdleBehavior::myTransform);
    t.Field("myRigidbody", &EnemyIdleBehavior::myRigidbody);
    t.Field("myAudio", &EnemyIdleBehavior::myAudio);
    t.Field("myAnimator", &EnemyIdleBehavior::myAnimator);
    t.Field("mySoundScript", &EnemyIdleBehavior::mySoundScript);
    // ChangeSpeed, RotateAnimal, StopRotateAnimal and EndAlarmed are also passed to Invoke as
    // strings, so a rename must change both places.
    t.Method("ChangeSpeed", &EnemyIdleBehavior::ChangeSpeed);
    t.Method("RotateAnimal", &EnemyIdleBehavior::RotateAnimal);
    t.Method("StopRotateAnimal", &EnemyIdleBehavior::StopRotateAnimal);
    t.Method("FlipAnimal", &EnemyIdleBehavior::FlipAnimal);
    t.Method("EndAlarmed", &EnemyIdleBehavior::EndAlarmed);
    t.Method("StopMoving", &EnemyIdleBehavior::StopMoving);
    t.Method("StartIdling", &EnemyIdleBehavior::StartIdling);
    t.Method("TakeFlight", &EnemyIdleBehavior::TakeFlight);
    t.Method("AttemptLanding", &EnemyIdleBehavior::AttemptLanding);
    t.Method("SetGrounded", &EnemyIdleBehavior::SetGrounded);
    t.Method("ResetState", &EnemyIdleBehavior::ResetState);
    t.Method("DestroySelf", &EnemyIdleBehavior::DestroySelf);
    t.Method("CancelAllInvokes", &EnemyIdleBehavior::CancelAllInvokes);
    t.Method("SetMoveSpeed", &EnemyIdleBehavior::SetMoveSpeed);
    t.Method("TweenTurnSpeed", &EnemyIdleBehavior::TweenTurnSpeed);
    t.Method("SetCanMove", &EnemyIdleBehavior::SetCanMove);
    t.Method("SetWaterState", &EnemyIdleBehavior::SetWaterState);
}
