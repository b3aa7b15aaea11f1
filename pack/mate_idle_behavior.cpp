// Wandering: a follower draws a gait every 4..7 s, drifts into turns, lies down or sits now and
// then, and every 0.5 s checks whether the player has moved off far enough to follow.
#include "pack/mate_idle_behavior.h"

#include "core/sim_manager.h"
#include "pack/mate_follow_behavior.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"

namespace {
constexpr float kSpeedTweenSeconds = 1;
constexpr float kTurnTweenSeconds = 2;
constexpr float kSlowTurnMin = 0.3f, kSlowTurnMax = 1;
constexpr float kNormalTurnMin = 2, kNormalTurnMax = 6;
constexpr float kTurnAroundMin = 20, kTurnAroundMax = 40;
constexpr float kFlipTurn = 4;
constexpr float kFlipStopSeconds = 0.3f;
constexpr float kTurnDegreesPerUnit = 20;  // a turn rate of 1 is 20 degrees a second
constexpr float kVelocityPerSpeed = 100;   // gait speed x frame time x this is the body's speed
constexpr float kSwapCheckSeconds = 0.5f;
constexpr float kPlayerMoving = 0.1f;  // the player's intensity above which a follower may set off
// One random value is compared with both numbers in turn, so they are cumulative: below 0.1 lies
// down, 0.1 up to 0.2 sits, and the remaining 80% stands.
constexpr float kLieChance = 0.1f, kSitChance = 0.2f;
constexpr int kGaitDraws = 20;
constexpr float kFlightPush = 10;
// Below these the member stands and keeps its heading.
constexpr float kMovingSpeed = 0.01f;
constexpr float kTurning = 0.01f;
}  // namespace

// With ChangeSpeed's 20 draws this makes 5% fast, 30% normal, 30% slow and 35% still. In water the
// fast draw becomes still as well, which raises that share to 40%.
MateIdleBehavior::Speed MateIdleBehavior::GaitForDraw(int n, bool inWater) {
    if (n <= 0) return inWater ? Speed::still : Speed::fast;
    if (n <= 6) return Speed::normal;
    if (n <= 12) return Speed::slow;
    return Speed::still;
}

void MateIdleBehavior::Start() {
    if (!myTransform) myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    if (!myAudio) myAudio = GetComponent<pl::AudioSource>();
    FetchPlayer();
    startPosition_ = transform().position();
    // From here on OnEnable does its work; before this it returns at once, because the references
    // and the start position are not set yet.
    hasStarted_ = true;
    if (following) {
        Invoke("RotateAnimalCaller", RotateDelay());
        RandomAction();
    }
    // A member set up on the frame it was made was switched on before it started, so the swap
    // check that switching on starts would never run; it starts here instead.
    if (enabled() && !IsInvoking("CheckForSwapToFollow"))
        InvokeRepeating("CheckForSwapToFollow", kSwapCheckSeconds, kSwapCheckSeconds);
}

// Restarts the chains that OnDisable cancelled. Each name is cancelled before it is scheduled
// again, so that a chain never runs twice. ChangeSpeed is called directly because OnDisable left
// the gait at still; it also schedules its own next draw.
void MateIdleBehavior::OnEnable() {
    if (!hasStarted_) return;
    FetchPlayer();
    if (following) {
        CancelInvoke("RotateAnimalCaller");
        CancelInvoke("RandomAction");
        Invoke("RotateAnimalCaller", RotateDelay());
        Invoke("RandomAction", world().random().Range(minActionTime, maxActionTime));
        ChangeSpeed();
        if (inWater && myAnimator) myAnimator->SetBool("isSwimming", true);
    }
    CancelInvoke("CheckForSwapToFollow");
    InvokeRepeating("CheckForSwapToFollow", kSwapCheckSeconds, kSwapCheckSeconds);
}

// The tween callbacks write moveSpeed and newYRotation on this object, so they are stopped
// together with the delayed calls; otherwise they would go on changing the member while another
// component moves it.
void MateIdleBehavior::OnDisable() {
    speedTween_.Cancel();
    turnTween_.Cancel();
    world().Service<pl::TweenSystem>().Cancel(*this);
    speedLevel = Speed::still;
    CancelInvoke();
}

void MateIdleBehavior::FetchPlayer() {
    SimManager* sim = SimManager::instance.get();
    // Without a manager or a player the earlier references stay as they are. CheckForSwapToFollow
    // tests playerTransform and PlayerSpeed tests myPlayer for that reason.
    if (!sim || !sim->curPlayer) return;
    myPlayer = sim->curPlayer.get();
    playerTransform = &sim->curPlayer->transform();
}

float MateIdleBehavior::PlayerSpeed() const {
    return myPlayer ? myPlayer->GetCurrentPlayerSpeed() : 0;
}

// The share scales both ends of the range. With the default 4 to 7 seconds, 0.5 gives 2 to 3.5 and
// 2 gives 8 to 14.
float MateIdleBehavior::RotateDelay(float share) const {
    return world().random().Range(minRotateTime * share, maxRotateTime * share);
}

void MateIdleBehavior::Update() {
    // The animator gets the speed relative to a run, from 0 to 2: with the default speeds a walk
    // is 0.6, a trot 1.2 and a run 2. It is set before the standing test, so it is also updated
    // while the member lies or sits.
    if (myAnimator) myAnimator->SetFloat("moveSpeed", runSpeed != 0 ? moveSpeed / runSpeed * 2 : 0);
    if (!isStanding) return;
    const float dt = world().time().deltaTime();
    if (moveSpeed > kMovingSpeed && myRigidbody && !myRigidbody->isKinematic) {
        // The body's present vertical speed goes into the new velocity, so that the gait does not
        // cancel a fall or a push upward.
        const float vy = myRigidbody->velocity().y;
        myRigidbody->SetVelocity(
            transform().TransformDirection({0, vy, moveSpeed * kVelocityPerSpeed * speedCoefficient * dt}));
    }
    // Only positive rates turn the member, so it drifts one way round. At coefficient 1 a rate of
    // 4 is 80 degrees a second. Clearing tweenRotation stops the turn at once, whatever the rate.
    if (tweenRotation && newYRotation > kTurning)
        transform().Rotate({0, newYRotation * turnCoefficient * dt * kTurnDegreesPerUnit, 0},
                           pl::Space::World);
}

// Poses are drawn only on land and only while the gait is still; otherwise the call just schedules
// itself again, which keeps the chain alive.
void MateIdleBehavior::RandomAction() {
    if (!inWater && speedLevel == Speed::still) {
        StopRotateAnimal();
        const float r = world().random().value();
        if (r < kLieChance)
            LayDown();
        else if (r < kSitChance)
            SitDown();
        else
            StandUp();
        // Puts the next gait draw off by a full delay, so that the new pose is held for a while.
        CancelInvoke("ChangeSpeed");
        Invoke("ChangeSpeed", RotateDelay());
    }
    Invoke("RandomAction", world().random().Range(minActionTime, maxActionTime));
}

void MateIdleBehavior::LayDown() {
    if (myAnimator) {
        myAnimator->SetBool("isLying", true);
        myAnimator->SetBool("isSitting", false);
    }
    // Update returns early while this is false, so neither gait nor turn moves the member in this
    // pose.
    isStanding = false;
}

void MateIdleBehavior::SitDown() {
    if (myAnimator) {
        myAnimator->SetBool("isSitting", true);
        myAnimator->SetBool("isLying", false);
    }
    isStanding = false;
}

void MateIdleBehavior::StandUp() {
    // The member stands again when the stand-up clip raises its stand-status event.
    if (myAnimator) {
        myAnimator->SetBool("isLying", false);
        myAnimator->SetBool("isSitting", false);
    }
}

void MateIdleBehavior::ChangeSpeed() {
    // The gait must be set before the tween starts, because SetMoveSpeed reads it on each update
    // and would write 0 if it were still.
    speedLevel = GaitForDraw(world().random().Range(0, kGaitDraws), inWater);
    float target = 0;
    switch (speedLevel) {
        case Speed::fast:
            target = runSpeed;
            break;
        case Speed::normal:
            target = trotSpeed;
            break;
        case Speed::slow:
            target = walkSpeed;
            break;
        case Speed::still:
            StopRotateAnimal();
            break;
    }
    TweenSpeedTo(target);
    // Walk and RandomAction schedule this call too; cancelling first leaves one pending draw.
    CancelInvoke("ChangeSpeed");
    Invoke("ChangeSpeed", RotateDelay());
}

void MateIdleBehavior::TweenSpeedTo(float target) {
    // The new tween starts from the current speed, so there is no jump, and the old one is
    // cancelled because both would write moveSpeed.
    speedTween_.Cancel();
    speedTween_ =
        world()
            .Service<pl::TweenSystem>()
            .Value(*this, moveSpeed, target, kSpeedTweenSeconds, [this](float v) { SetMoveSpeed(v); })
            .SetEase(pl::Ease::InOutSine);
}

void MateIdleBehavior::TweenTurnTo(float target) {
    turnTween_.Cancel();
    turnTween_ =
        world()
            .Service<pl::TweenSystem>()
            .Value(*this, newYRotation, target, kTurnTweenSeconds, [this](float v) { TweenTurnSpeed(v); })
            .SetEase(pl::Ease::InOutSine);
}

void MateIdleBehavior::SetMoveSpeed(float newVal) {
    // A still gait therefore stops the member on the tween's first update instead of slowing it
    // down over the second the tween lasts.
    moveSpeed = speedLevel == Speed::still ? 0 : newVal;
}

void MateIdleBehavior::RotateAnimalCaller() {
    RotateAnimal();
}

// After RotateAnimalCaller has started it, this keeps its own chain going, even when the gait is
// still and no turn is begun. The fast gait draws no new rate and keeps the one it has.
void MateIdleBehavior::RotateAnimal() {
    pl::Random& random = world().random();
    if (speedLevel != Speed::still) {
        if (speedLevel == Speed::slow)
            TweenTurnTo(random.Range(kSlowTurnMin, kSlowTurnMax));
        else if (speedLevel == Speed::normal)
            TweenTurnTo(random.Range(kNormalTurnMin, kNormalTurnMax));
        tweenRotation = true;
    }
    CancelInvoke("StopRotateAnimal");
    // With the default times a turn is ended after 2 to 3.5 seconds and needs 2 more to fade, at
    // most 5.5 in all, while the next one begins after 8 at the earliest.
    Invoke("StopRotateAnimal", RotateDelay(0.5f));
    Invoke("RotateAnimal", RotateDelay(2));
}

void MateIdleBehavior::StopRotateAnimal() {
    // tweenRotation stays true, so the turn fades out; Update stops rotating once the rate is no
    // longer above 0.01.
    TweenTurnTo(0);
}

void MateIdleBehavior::TurnAround() {
    // Set directly, without a tween: at coefficient 1 this is 400 to 800 degrees a second.
    newYRotation = world().random().Range(kTurnAroundMin, kTurnAroundMax);
}

// Hands over to the follow component only for a bonded follower outside the den whose player is
// moving and farther away than swapToFollowDistance.
void MateIdleBehavior::CheckForSwapToFollow() {
    if (!bonded || !following || !playerTransform) return;
    if (PlayerSpeed() <= kPlayerMoving) return;
    SimManager* sim = SimManager::instance.get();
    if (sim && sim->isInDen) return;
    if (pl::Vector3::Distance(playerTransform->position(), transform().position()) <= swapToFollowDistance)
        return;
    // A lying or sitting member is only told to stand up here. The check comes round every 0.5
    // seconds and hands over once the clip's event has set isStanding.
    if (!isStanding) {
        StandUp();
        return;
    }
    if (auto* follow = GetComponent<MateFollowBehavior>()) follow->SetEnabled(true);
    // Switching off runs OnDisable, which also ends this repeating check.
    SetEnabled(false);
}

// Clearing following shuts off the swap check. The old tweens are cancelled before FlipAnimal
// because it starts a turn tween of its own, and the speed is set at once instead of being
// tweened.
void MateIdleBehavior::Flee() {
    following = false;
    speedTween_.Cancel();
    turnTween_.Cancel();
    world().Service<pl::TweenSystem>().Cancel(*this);
    CancelInvoke("RotateAnimalCaller");
    CancelInvoke("ChangeSpeed");
    CancelInvoke("TurnAround");
    CancelInvoke("RandomAction");
    FlipAnimal();
    speedLevel = Speed::fast;
    moveSpeed = runSpeed;
}

void MateIdleBehavior::FlipAnimal() {
    TweenTurnTo(kFlipTurn);
    tweenRotation = true;
    // The tween to the flip rate takes 2 seconds, so this replaces it after 0.3, well before the
    // full rate is reached.
    Invoke("StopRotateAnimal", kFlipStopSeconds);
}

void MateIdleBehavior::Walk() {
    speedLevel = Speed::slow;
    TweenSpeedTo(walkSpeed);
    // Puts off the next gait draw, so that the walk lasts for a full delay.
    CancelInvoke("ChangeSpeed");
    Invoke("ChangeSpeed", RotateDelay());
}

void MateIdleBehavior::StopMoving() {
    moveSpeed = 0;
    tweenRotation = false;
}

void MateIdleBehavior::TakeFlight() {
    if (!canFly) return;
    if (myRigidbody) myRigidbody->AddForce({0, kFlightPush, 0}, pl::ForceMode::VelocityChange);
    if (myAnimator) myAnimator->SetBool("isFlying", true);
}

void MateIdleBehavior::AttemptLanding() {
    if (canFly && myRigidbody) myRigidbody->AddForce({0, -kFlightPush, 0}, pl::ForceMode::VelocityChange);
}

// This also ends the repeating swap check, so the member does not set off after the player until
// OnEnable or Start schedules it again. A speed tween still running writes 0 from now on.
void MateIdleBehavior::CancelAllInvokes() {
    speedLevel = Speed::still;
    CancelInvoke();
}

void MateIdleBehavior::ResetState() {
    transform().SetPosition(startPosition_);
}

void MateIdleBehavior::Register(pl::TypeBuilder<MateIdleBehavior>& t) {
    t.Field("speedLevel", &MateIdleBehavior::speedLevel);
    t.Field("moveSpeed", &MateIdleBehavior::moveSpeed);
    t.Field("walkSpeed", &MateIdleBehavior::walkSpeed);
    t.Field("trotSpeed", &MateIdleBehavior::trotSpeed);
    t.Field("runSpeed", &MateIdleBehavior::runSpeed);
    t.Field("speedCoefficient", &MateIdleBehavior::speedCoefficient);
    t.Field("turnCoefficient", &MateIdleBehavior::turnCoefficient);
    t.Field("minRotateTime", &MateIdleBehavior::minRotateTime);
    t.Field("maxRotateTime", &MateIdleBehavior::maxRotateTime);
    t.Field("minActionTime", &MateIdleBehavior::minActionTime);
    t.Field("maxActionTime", &MateIdleBehavior::maxActionTime);
    t.Field("swapToFollowDistance", &MateIdleBehavior::swapToFollowDistance);
    t.Field("newYRotation", &MateIdleBehavior::newYRotation);
    t.Field("tweenRotation", &MateIdleBehavior::tweenRotation);
    t.Field("isStanding", &MateIdleBehavior::isStanding);
    t.Field("following", &MateIdleBehavior::following);
    t.Field("bonded", &MateIdleBehavior::bonded);
    t.Field("inWater", &MateIdleBehavior::inWater);
    t.Field("canFly", &MateIdleBehavior::canFly);
    t.Field("isGrounded", &MateIdleBehavior::isGrounded);
    t.Field("myTransform", &MateIdleBehavior::myTransform);
    t.Field("myRigidbody", &MateIdleBehavior::myRigidbody);
    t.Field("myAudio", &MateIdleBehavior::myAudio);
    t.Field("myAnimator", &MateIdleBehavior::myAnimator);
    t.Field("playerTransform", &MateIdleBehavior::playerTransform);
    t.Field("myPlayer", &MateIdleBehavior::myPlayer);
    // The delayed calls above name their methods by string, and each name passed to Invoke is
    // listed here; a renamed method needs both places changed.
    t.Method("RandomAction", &MateIdleBehavior::RandomAction);
    t.Method("ChangeSpeed", &MateIdleBehavior::ChangeSpeed);
    t.Method("RotateAnimal", &MateIdleBehavior::RotateAnimal);
    t.Method("RotateAnimalCaller", &MateIdleBehavior::RotateAnimalCaller);
    t.Method("StopRotateAnimal", &MateIdleBehavior::StopRotateAnimal);
    t.Method("CheckForSwapToFollow", &MateIdleBehavior::CheckForSwapToFollow);
    t.Method("TurnAround", &MateIdleBehavior::TurnAround);
    t.Method("Flee", &MateIdleBehavior::Flee);
    t.Method("Walk", &MateIdleBehavior::Walk);
    t.Method("SetStandingState", &MateIdleBehavior::SetStandingState);
    t.Method("SetMoveSpeed", &MateIdleBehavior::SetMoveSpeed);
    t.Method("TweenTurnSpeed", &MateIdleBehavior::TweenTurnSpeed);
    t.Method("StopMoving", &MateIdleBehavior::StopMoving);
    t.Method("SetGrounded", &MateIdleBehavior::SetGrounded);
    t.Method("TakeFlight", &MateIdleBehavior::TakeFlight);
    t.Method("AttemptLanding", &MateIdleBehavior::AttemptLanding);
    t.Method("CancelAllInvokes", &MateIdleBehavior::CancelAllInvokes);
    t.Method("ResetState", &MateIdleBehavior::ResetState);
}
