// The follow camera's frame: the pivot, pinch and drag, the return of the yaw behind the animal, the
// smoothing, the pull-in in front of walls and the placement.
#include "player/touch_follow_camera.h"

#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/event_system.h"
#include "player/player_controller.h"

namespace {

using pl::Mathf::Clamp;

// At modifier 1 a drag of 100 pixels turns the wanted yaw by 50 degrees.
constexpr float kDragDegreesPerPixel = 0.5f;
// Taken off once a frame, not scaled by time: 60 frames a second make 6 degrees a second.
constexpr float kOrbitDegreesPerFrame = 0.1f;
constexpr float kLockOnYawOffset = 15;
constexpr float kFreeFlightPitchOffset = 12;
constexpr float kWallMargin = 0.6f;  // the camera stays this far in front of a wall
constexpr float kWallMinDistance = 0.7f;
constexpr float kWallMaxDistance = 10;
constexpr float kWallLineExtra = 0.2f;  // the line reaches this far past the wanted distance
constexpr int kHeightSteps = 120;
constexpr float kHeightFraction = 0.02f;
constexpr float kHeightWaitFrames = 0.2f;  // of a frame: each step resumes on the next frame

bool Ended(const pl::Touch& touch) {
    return touch.phase == pl::TouchPhase::Ended || touch.phase == pl::TouchPhase::Canceled;
}

}  // namespace

// The smoothed distance and rotation start equal to the wanted ones, so the camera doesn't glide
// in from elsewhere when the scene starts, unless the distance lies outside its limits.
void TouchFollowCamera::Start() {
    t = &transform();
    lockedCamera = false;
    wanted_distance = distance;
    input_rotation = originRotation;
}

// Panning falls back to the target until Update has made the marker. The result can be null;
// LateUpdate checks that first, and ReturnYaw relies on the check when it dereferences the pivot.
pl::Transform* TouchFollowCamera::Pivot() const {
    return allowPanning && invisibleTarget ? invisibleTarget.get() : target.get();
}

void TouchFollowCamera::Update() {
    if (!target) {
        if (!targetTag.empty())
            if (pl::GameObject* go = world().FindWithTag(targetTag)) target = &go->transform();
        // Returns even when the tag search has just succeeded, so the marker and the fade start on
        // the next frame.
        return;
    }
    if (!invisibleTarget) {
        pl::GameObject& marker = world().CreateObject("CameraInvisibleTarget");
        marker.transform().SetPosition(target->position());
        invisibleTarget = &marker.transform();
    }
    // With fadeDistance 1.5, a distance of 2 gives alpha 0.5, 2.5 or more is opaque and 1.5 or
    // less is fully clear. The distance is the one left by the previous LateUpdate. With fading
    // off, 1 is still written, which restores objects that were faded before.
    const float alpha = fadeObjects ? Clamp(distance - fadeDistance, 0.0f, 1.0f) : 1.0f;
    for (const auto& r : objectsToFade) {
        if (!r) continue;
        for (const auto& m : r->materials) {
            if (!m) continue;
            pl::Color c = m->color();
            c.a = alpha;
            m->SetColor(c);
        }
    }
}

// Input changes the wanted values first, the smoothed ones then ease toward them, and walls
// shorten the distance last, just before placement. The steps share flags, so their order matters:
// zooming from ReadPinch keeps ReadDrag from reading the same fingers, and touchRotating_ from
// ReadDrag steers ReturnYaw.
void TouchFollowCamera::LateUpdate() {
    pl::Transform* pivot = Pivot();
    if (!pivot) return;
    const float dt = world().time().deltaTime();

    ReadPinch();
    // The pinch adds to the wanted distance without a limit, so it is limited here before anything
    // uses it.
    wanted_distance = Clamp(wanted_distance, minDistance, maxDistance);
    ReadDrag();
    ReturnYaw();
    returnSmoothing = Clamp(returnSmoothing, 1.0f, 9999.0f);

    // A plain lerp on angles, right only because ReturnYaw ends in ClampRotation on every path,
    // leaving the two yaws at most half a turn apart. With smoothing 3 and a frame of 0.02 s it
    // closes 6% of the gap.
    input_rotation = pl::Vector2::Lerp(input_rotation, originRotation, returnSmoothing * dt);
    rotation = pl::Quaternion::Euler(input_rotation.y, input_rotation.x, 0);
    distance =
        Clamp(pl::Mathf::Lerp(distance, wanted_distance, dt * zoomSmoothing), minDistance, maxDistance);
    // Overwrites the smoothed distance, so the camera comes in front of a wall at once. The wanted
    // distance is untouched, so once the wall is gone the camera eases back out.
    PullInFromWalls(*pivot);

    if (t && !isPOV) {
        // The offset turns with the pivot while the distance runs along the camera's own rotation,
        // so a look point set to one side stays on that side of the animal as the camera circles.
        const pl::Vector3 look = pivot->rotation() * pl::Vector3{targetOffset.x, targetOffset.y, 0};
        t->SetPosition(pivot->position() + rotation * pl::Vector3{0, 0, -distance} + look);
        t->SetRotation(rotation);
    }
    if (t) SetUnderwater(t->position().y <= curWaterLevel);
    if (!isOrbiting && myPlayer && myPlayer->GetIsWalking()) myPlayer->SetIsTouchRotating(touchRotating_);
}

void TouchFollowCamera::ReadPinch() {
    const auto& input = world().Service<pl::Input>();
    if (input.touchCount() <= 1) {
        zooming = false;
        return;
    }
    if (!controllable) return;
    const auto& events = world().Service<pl::EventSystem>();
    std::vector<const pl::Touch*> counting;
    for (const pl::Touch& touch : input.touches()) {
        if (!events.IsFingerOnWidget(touch.fingerId)) counting.push_back(&touch);
        if (counting.size() == 2) break;
    }
    // While any finger presses a widget no pinch is read.
    if (counting.size() < 2 || events.IsAnyFingerOnWidget()) return;
    const pl::Touch& a = *counting[0];
    const pl::Touch& b = *counting[1];
    // Leaves zooming as it was, so the frame in which a pinch ends isn't read as a drag.
    if (Ended(a) || Ended(b)) return;
    zooming = true;
    const float d = pl::Vector2::Distance(a.position, b.position);
    if (a.phase == pl::TouchPhase::Began || b.phase == pl::TouchPhase::Began) {
        // A new finger only sets the reference spacing. Measuring from an older pinch would make
        // the distance jump.
        previous_distance = d;
    } else if (a.phase == pl::TouchPhase::Moved || b.phase == pl::TouchPhase::Moved) {
        // At zoomSpeed 0.01, fingers spreading from 200 to 250 pixels add 0.5, and zoomInvert
        // takes it off instead.
        wanted_distance += (zoomInvert ? previous_distance - d : d - previous_distance) * zoomSpeed;
        previous_distance = d;
    }
}

// Applies one finger's movement to the wanted rotation, which LateUpdate then smooths.
// touchRotating_ is cleared first, so each early return reports that no touch is turning the
// camera.
void TouchFollowCamera::ReadDrag() {
    touchRotating_ = false;
    const auto& input = world().Service<pl::Input>();
    if (!(allowRotation && controllable && input.touchCount() >= 1 && !zooming)) {
        // The orbit advances only on this path, so with rotation allowed a single finger halts it,
        // even one resting on a widget.
        if (isOrbiting) originRotation.x -= kOrbitDegreesPerFrame;
        return;
    }
    const auto& events = world().Service<pl::EventSystem>();
    const pl::Touch* drag = nullptr;
    // There is no break, so with several free fingers the last one in the list steers.
    for (const pl::Touch& touch : input.touches())
        if (!events.IsFingerOnWidget(touch.fingerId)) drag = &touch;
    if (!drag) return;
    touchRotating_ = true;
    if (drag->phase == pl::TouchPhase::Moved) {
        const float dx = touchRotSpeedModifier * drag->deltaPosition.x * kDragDegreesPerPixel;
        const float dy = touchRotSpeedModifier * drag->deltaPosition.y * kDragDegreesPerPixel;
        originRotation.x += invertX ? -dx : dx;
        originRotation.y += invertY ? dy : -dy;
    } else if (drag->phase == pl::TouchPhase::Ended && lockedCamera && !isOrbiting && myPlayer &&
               myPlayer->GetIsWalking()) {
        // Lifting the finger while walking with a locked camera sends the wanted yaw straight back
        // behind the target; the visible yaw still eases there through input_rotation.
        originRotation.x = YawOf(*target);
    }
    originRotation.y = Clamp(originRotation.y, minAngle, maxAngle);
}

// Settles whether the camera follows the pivot or the pivot follows the camera. With the camera
// unlocked, the yaw may ease toward the pivot's; with it locked, a moving pivot is turned to the
// camera's yaw. Free flight steers the pivot in both cases.
void TouchFollowCamera::ReturnYaw() {
    pl::Transform& pivot = *Pivot();
    float& yaw = originRotation.x;
    const bool walking = myPlayer && myPlayer->isWalking;
    const bool moving = walking || (myPlayer && myPlayer->isFlying);
    if ((!lockedCamera || (!allowRotation && isHunting)) && !isFreeFlight) {
        // Applied per frame: a returnSmoothing of 3 closes 15% of the gap each time.
        if (stayBehindTarget) yaw = pl::Mathf::LerpAngle(yaw, YawOf(pivot), returnSmoothing / 20);
        // Runs after the stay-behind step and so has the last word, aiming to one side of the
        // pivot: a pivot yaw of 90 gives 75.
        if (isLockedOnEnemy)
            yaw = pl::Mathf::LerpAngle(yaw, YawOf(pivot) - kLockOnYawOffset, returnSmoothing);
        ClampRotation();
        return;
    }
    // While a walking player drags, the pivot is left alone, so looking round doesn't steer the
    // animal.
    if (touchRotating_ && walking) {
        ClampRotation();
        return;
    }
    if (isFreeFlight) {
        // A wanted pitch of 12 leaves the pivot level, and 30 tilts it by 18.
        pivot.SetRotation(pl::Quaternion::Euler(originRotation.y - kFreeFlightPitchOffset, yaw, 0));
    } else if (isOrbiting) {
        passiveCamera = true;
    } else if (moving) {
        // On the first moving frame after a rest, the yaw is taken from the target before the
        // pivot is turned to it. Otherwise the animal would swing round to wherever the camera had
        // been left.
        if (passiveCamera) yaw = YawOf(*target);
        // The pivot turns to the camera's yaw; its pitch and roll are the quaternion's x and z read
        // as degrees, as the locked style has always had them.
        const pl::Quaternion q = pivot.rotation();
        pivot.SetRotation(pl::Quaternion::Euler(q.x, yaw, q.z));
        passiveCamera = false;
    } else {
        passiveCamera = true;
    }
    if (stayBehindTarget && !isOrbiting && moving)
        yaw = pl::Mathf::LerpAngle(yaw, YawOf(pivot), returnSmoothing);
    ClampRotation();
}

// Shifts the smoothed yaw by whole turns only, which leaves its direction unchanged but makes the
// next lerp take the short way. With a wanted yaw of -170 and a smoothed one of 170, the latter
// becomes -190, 20 degrees away instead of 340.
void TouchFollowCamera::ClampRotation() {
    float& yaw = originRotation.x;
    // An angle set by name may be any float: one far beyond a few turns is first brought near in one
    // exact step, as a float that large never changes by 360 and the loops below would never end.
    constexpr float kFar = 3600;
    // fmod keeps the sign: 4000 becomes 40 and -4000 becomes -40.
    if (std::fabs(yaw) > kFar) yaw = std::fmod(yaw, 360.0f);
    if (std::fabs(input_rotation.x - yaw) > kFar)
        input_rotation.x = yaw + std::fmod(input_rotation.x - yaw, 360.0f);
    while (yaw > 180) yaw -= 360;
    while (yaw < -180) yaw += 360;
    while (input_rotation.x - yaw > 180) input_rotation.x -= 360;
    while (yaw - input_rotation.x > 180) input_rotation.x += 360;
}

// Casts from the look point to just past the wanted place. Using the wanted distance and not the
// current one matters: a camera already pulled in would otherwise cast too short a line, miss the
// wall, drift out and be pulled in again.
void TouchFollowCamera::PullInFromWalls(const pl::Transform& pivot) {
    const pl::Vector3 offset{targetOffset.x, targetOffset.y, 0};
    const pl::Vector3 look = pivot.position() + pivot.rotation() * offset;
    const float ox = isOrbiting && t ? (t->rotation() * offset).x : targetOffset.x;
    const pl::Vector3 far = pivot.position() +
                            rotation * pl::Vector3{0, 0, -kWallLineExtra - wanted_distance} +
                            pivot.rotation() * pl::Vector3{ox, targetOffset.y, 0};
    pl::RaycastHit wall;
    // A wall 4 from the look point puts the camera at 3.4; one at 1 would give 0.4 and is held at
    // 0.7. These limits apply here in place of minDistance and maxDistance. While orbiting, a hit
    // changes nothing.
    if (world().Service<pl::PhysicsWorld>().Linecast(look, far, wall,
                                                     static_cast<std::uint32_t>(collisionLayers),
                                                     pl::QueryTriggerInteraction::Ignore) &&
        !isOrbiting)
        distance = Clamp((look - wall.point).magnitude() - kWallMargin, kWallMinDistance, kWallMaxDistance);
}

// Edits the wanted rotation, so the change is eased in by the following LateUpdate. Pitch comes
// first in the arguments and is limited; the yaw is left for ClampRotation to wrap. The flag
// records a pitch change only, so a call with addY 0 clears it.
void TouchFollowCamera::ExternallyEditRotation(float addY, float addX) {
    originRotation.x += addX;
    originRotation.y = Clamp(originRotation.y + addY, minAngle, maxAngle);
    isExternallyRotating = addY != 0;
}

// The result lies within 0 to 360: from (0, 1) to the origin gives 270, and two equal points give
// 180.
float TouchFollowCamera::GetAngle(pl::Vector2 from, pl::Vector2 to) {
    const pl::Vector2 d = from - to;
    return std::atan2(d.y, d.x) * pl::Mathf::Rad2Deg + 180;
}

// --- height of the look point ---

void TouchFollowCamera::SetYOffset(float v) {
    curYOffset = v;
    // Two routines running together would both move targetOffset.y and shorten the ease.
    if (heightRoutine_) StopRoutine(heightRoutine_);
    heightRoutine_ = StartRoutine(LerpYOffset());
}

pl::Routine TouchFollowCamera::LerpYOffset() {
    for (int i = 0; i < kHeightSteps; ++i) {
        // Each step closes 2% of what is left, so 120 steps cover about 91%: from 0 toward 1 the
        // height ends near 0.91, not at 1.
        targetOffset.y = pl::Mathf::Lerp(targetOffset.y, curYOffset, kHeightFraction);
        co_await pl::WaitForSeconds{kHeightWaitFrames * world().time().deltaTime()};
    }
}

// --- modes ---

void TouchFollowCamera::SetOrbitMode(bool on) {
    isOrbiting = on;
    // Only leaving the orbit sets the height; entering it keeps the current one.
    if (!on && myPlayer) SetYOffset(myPlayer->GetAnimalCameraHeight());
}

void TouchFollowCamera::SetFreeFlight(bool on) {
    isFreeFlight = on;
    // In free flight ReturnYaw turns the pivot to this yaw, so it starts from the target's own
    // heading. Otherwise an unlocked camera would swing the animal round to its view.
    if (!lockedCamera && target) originRotation.x = YawOf(*target);
    if (!on) originRotation.y = 15;
}

// Lock-on takes drag turning away and release gives it back, whatever allowRotation was before.
// The pitch set here stays after release, while the sideways offset returns to 0.
void TouchFollowCamera::SetIsLockedOn(bool on) {
    isLockedOnEnemy = on;
    allowRotation = !on;
    if (on) originRotation.y = 15;
    targetOffset.x = on ? 0.2f : 0.0f;
}

void TouchFollowCamera::SetRotationModifier(int levels) {
    // Level 5 gives 1 and level 0 gives 0.5; -5 stops the drag and anything lower reverses it.
    touchRotSpeedModifier = (static_cast<float>(levels) + 5) / 10;  // in float: any int may come by name
}

// A field set by name skips its setter, so code that reads these fields can't count on a setter
// having limited or wrapped the value.
void TouchFollowCamera::Register(pl::TypeBuilder<TouchFollowCamera>& r) {
    r.Field("target", &TouchFollowCamera::target);
    r.Field("targetTag", &TouchFollowCamera::targetTag);
    r.Field("myPlayer", &TouchFollowCamera::myPlayer);
    r.Field("invisibleTarget", &TouchFollowCamera::invisibleTarget);
    r.Field("allowPanning", &TouchFollowCamera::allowPanning);
    r.Field("controllable", &TouchFollowCamera::controllable);
    r.Field("allowRotation", &TouchFollowCamera::allowRotation);
    r.Field("invertX", &TouchFollowCamera::invertX);
    r.Field("invertY", &TouchFollowCamera::invertY);
    r.Field("zoomInvert", &TouchFollowCamera::zoomInvert);
    r.Field("stayBehindTarget", &TouchFollowCamera::stayBehindTarget);
    r.Field("touchRotSpeedModifier", &TouchFollowCamera::touchRotSpeedModifier);
    r.Field("originRotation", &TouchFollowCamera::originRotation);
    r.Field("input_rotation", &TouchFollowCamera::input_rotation);
    r.Field("rotation", &TouchFollowCamera::rotation);
    r.Field("returnSmoothing", &TouchFollowCamera::returnSmoothing);
    r.Field("minAngle", &TouchFollowCamera::minAngle);
    r.Field("maxAngle", &TouchFollowCamera::maxAngle);
    r.Field("isExternallyRotating", &TouchFollowCamera::isExternallyRotating);
    r.Field("distance", &TouchFollowCamera::distance);
    r.Field("wanted_distance", &TouchFollowCamera::wanted_distance);
    r.Field("previous_distance", &TouchFollowCamera::previous_distance);
    r.Field("minDistance", &TouchFollowCamera::minDistance);
    r.Field("maxDistance", &TouchFollowCamera::maxDistance);
    r.Field("zoomSpeed", &TouchFollowCamera::zoomSpeed);
    r.Field("zoomSmoothing", &TouchFollowCamera::zoomSmoothing);
    r.Field("zooming", &TouchFollowCamera::zooming);
    r.Field("collisionLayers", &TouchFollowCamera::collisionLayers);
    r.Field("targetOffset", &TouchFollowCamera::targetOffset);
    r.Field("curYOffset", &TouchFollowCamera::curYOffset);
    r.Field("fadeObjects", &TouchFollowCamera::fadeObjects);
    r.Field("fadeDistance", &TouchFollowCamera::fadeDistance);
    r.Field("objectsToFade", &TouchFollowCamera::objectsToFade);
    r.Field("lockedCamera", &TouchFollowCamera::lockedCamera);
    r.Field("isLockedOnEnemy", &TouchFollowCamera::isLockedOnEnemy);
    r.Field("isPOV", &TouchFollowCamera::isPOV);
    r.Field("isFreeFlight", &TouchFollowCamera::isFreeFlight);
    r.Field("isOrbiting", &TouchFollowCamera::isOrbiting);
    r.Field("isHunting", &TouchFollowCamera::isHunting);
    r.Field("isGrounded", &TouchFollowCamera::isGrounded);
    r.Field("passiveCamera", &TouchFollowCamera::passiveCamera);
    r.Field("isInWater", &TouchFollowCamera::isInWater);
    r.Field("curWaterLevel", &TouchFollowCamera::curWaterLevel);
    r.Field("isUnderwater", &TouchFollowCamera::isUnderwater);
    r.Field("isCausticsOn", &TouchFollowCamera::isCausticsOn);
    r.Field("waterSurfaceEffects", &TouchFollowCamera::waterSurfaceEffects);
    r.Field("causticEffects", &TouchFollowCamera::causticEffects);
    r.Field("lightningAudio", &TouchFollowCamera::lightningAudio);
    r.Field("oceanBGObject", &TouchFollowCamera::oceanBGObject);
    r.Field("underwaterBubbles", &TouchFollowCamera::underwaterBubbles);
    r.Field("camEnterWaterParticles", &TouchFollowCamera::camEnterWaterParticles);
    r.Field("normFogStart", &TouchFollowCamera::normFogStart);
    r.Field("normFogEnd", &TouchFollowCamera::normFogEnd);
    r.Field("volumeUpSoundClip", &TouchFollowCamera::volumeUpSoundClip);
    r.Field("volumeDownSoundClip", &TouchFollowCamera::volumeDownSoundClip);

    // These two follow the Euler axes, not the vector's members: the Y call writes the yaw in
    // originRotation.x, the X call the pitch in originRotation.y, without limiting it.
    r.Method("SetNewRotationY", &TouchFollowCamera::SetNewRotationY);
    r.Method("SetNewRotationX", &TouchFollowCamera::SetNewRotationX);
    r.Method("ClampRotation", &TouchFollowCamera::ClampRotation);
    r.Method("SetYOffset", &TouchFollowCamera::SetYOffset);
    r.Method("SetOrbitMode", &TouchFollowCamera::SetOrbitMode);
    r.Method("SetFreeFlight", &TouchFollowCamera::SetFreeFlight);
    r.Method("SetIsLockedOn", &TouchFollowCamera::SetIsLockedOn);
    r.Method("SetPOV", &TouchFollowCamera::SetPOV);
    r.Method("SetHuntingMode", &TouchFollowCamera::SetHuntingMode);
    r.Method("SetGrounded", &TouchFollowCamera::SetGrounded);
    r.Method("LockCamera", &TouchFollowCamera::LockCamera);
    r.Method("FreeCamera", &TouchFollowCamera::FreeCamera);
    r.Method("SetRotationModifier", &TouchFollowCamera::SetRotationModifier);
    r.Method("SetUnderwater", &TouchFollowCamera::SetUnderwater);
    r.Method("DisableEnterWaterParticles", &TouchFollowCamera::DisableEnterWaterParticles);
    r.Method("SetCaustics", &TouchFollowCamera::SetCaustics);
    r.Method("TurnCausticsOn", &TouchFollowCamera::TurnCausticsOn);
    r.Method("TurnCausticsOff", &TouchFollowCamera::TurnCausticsOff);
    r.Method("SetControllable", &TouchFollowCamera::SetControllable);
}
