/*
 * Turns a press and the drags after it into a knob place and an output vector. A press stops the
 * idle fade, checks for a double tap and fixes the reference point in userInitTouchPos; each drag
 * is measured from that point, so a press has to come first. Release goes through ResetJoystick,
 * which zeroes the output and, with centerOnPress, starts the fade again.
 */
#include "player/ui_joystick.h"

#include "platform/core/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_layout.h"

namespace {
constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.5f;

// The double-tap message needs no receiver: components without the method are passed over.
void SendMessageToAny(pl::GameObject& go, const std::string& method) {
    // Receivers are gathered before the first call, so a called method that adds or removes
    // components cannot upset the walk over go.components().
    std::vector<pl::Ref<pl::Component>> receivers;
    for (const auto& c : go.components())
        if (c->HasMethod(method)) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (r) r->CallMethod(method);
}
}  // namespace

void UIJoystick::OnEnable() {
    ResetJoystick();
}

void UIJoystick::Start() {
    // One window in the past: the first press of the scene is never taken for the second of a pair.
    lastTapTime = world().time().time() - doubleTapTimeWindow;
    if (centerOnPress) StartFade();
}

pl::Vector3 UIJoystick::TouchPoint() const {
    const pl::Vector2 p = world().Service<pl::EventSystem>().lastTouchPosition();
    return {p.x, p.y, 0};
}

void UIJoystick::OnPress(bool pressed) {
    if (!target) return;
    mPressed = pressed;
    if (!pressed) {
        ResetJoystick();
        return;
    }
    // A fade still waiting out its delay would otherwise dim the widgets under a held finger.
    StopFade();
    HandleDoubleTap();
    if (centerOnPress) {
        const pl::Vector3 touch = TouchPoint();
        userInitTouchPos = {touch.x, touch.y, 0};
        auto& tweens = world().Service<pl::TweenSystem>();
        for (auto& w : widgetsToFade)
            if (w) tweens.ColorTo(*w, pl::Color::white(), kFadeInSeconds).SetEase(pl::Ease::InSine);
        for (auto& t : widgetsToCenter)
            if (t) pl::PlaceAtScreenPoint(*t, {userInitTouchPos.x, userInitTouchPos.y});
    } else {
        // Without centring, the reference is the knob's own place on screen, so the OnDrag call
        // below pulls the knob to the finger at once. OnDrag ignores its delta and reads the touch
        // point, hence the zeros.
        const pl::Vector2 knob = pl::FrameOf(*target).origin;
        userInitTouchPos = {knob.x, knob.y, 0};
        OnDrag({0, 0});
    }
}

void UIJoystick::HandleDoubleTap() {
    const float now = world().time().time();
    if (now < lastTapTime + doubleTapTimeWindow) {
        if (doubleTapMessageTarget && !doubleTabMethodeName.empty()) {
            SendMessageToAny(*doubleTapMessageTarget, doubleTabMethodeName);
            ++tapCount;
        } else {
            world().log().Warning(kNoReceiverWarning);
        }
    } else {
        tapCount = 1;
    }
    lastTapTime = now;
}

void UIJoystick::ListNamedCalls(std::vector<pl::NamedCall>& out) const {
    // Without a target or a name a double tap only warns; with both, someone must answer.
    if (!doubleTapMessageTarget || doubleTabMethodeName.empty()) return;
    pl::NamedCall call;
    call.what = "double tap";
    call.field = "doubleTabMethodeName";
    call.target = doubleTapMessageTarget.get();
    call.method = doubleTabMethodeName;
    call.reach = pl::NamedCall::Reach::Every;
    out.push_back(std::move(call));
}

void UIJoystick::OnDrag(pl::Vector2 /*delta*/) {
    if (!target) return;
    pl::Vector3 offset = TouchPoint() - userInitTouchPos;
    if (offset.x != 0 || offset.y != 0) {
        // The scale applies along the knob's own axes, so a zero component there holds the stick
        // still on that axis.
        offset =
            target->TransformDirection(pl::Vector3::Scale(target->InverseTransformDirection(offset), scale));
        offset.z = 0;
    }
    const pl::Vector3 knob = userInitTouchPos + offset;
    pl::PlaceAtScreenPoint(*target, {knob.x, knob.y});

    // Read back after placing on screen, because deadZone and radius are compared in the parent's
    // units. With the defaults, a length of 1 snaps to zero and a length of 60 is pulled in to 40.
    const pl::Vector3 local = target->localPosition();
    const float m = local.magnitude();
    if (m < deadZone) {
        position = {0, 0};
        target->SetLocalPosition(pl::Vector3::zero());
    } else if (m > radius) {
        const pl::Vector3 clamped = pl::Vector3::ClampMagnitude(local, radius);
        target->SetLocalPosition(clamped);
        position = {clamped.x, clamped.y};
    }
    if (analogOutput) position = {target->localPosition().x, target->localPosition().y};
    if (normalize) {
        // A radius no larger than nothing, or equal to the dead zone, leaves no range to scale over.
        if (radius <= 0 || radius == deadZone)
            position = {0, 0};
        else
            position = position / radius * pl::Mathf::InverseLerp(radius, deadZone, 1);
    }
}

void UIJoystick::ResetJoystick() {
    tapCount = 0;
    position = {0, 0};
    // Home is the knob's rest place under its background, wherever the background was centred.
    if (target) target->SetLocalPosition(pl::Vector3::zero());
    if (centerOnPress) StartFade();
}

void UIJoystick::Disable() {
    gameObject().SetActive(false);
}

// Cancels any earlier fade first, so starting again restarts the delay. On an inactive object no
// routine is started.
void UIJoystick::StartFade() {
    StopFade();
    if (gameObject().activeInHierarchy()) fade_ = StartRoutine(FadeOut());
}

// The routine covers the delay and the tweens the fade after it, so both must be stopped,
// whichever stage has been reached.
void UIJoystick::StopFade() {
    if (fade_) StopRoutine(fade_);
    fade_ = {};
    for (auto& t : fadeTweens_) t.Cancel();
    fadeTweens_.clear();
}

pl::Routine UIJoystick::FadeOut() {
    co_await pl::WaitForSeconds{fadeOutDelay};
    auto& tweens = world().Service<pl::TweenSystem>();
    for (auto& w : widgetsToFade) {
        if (!w) continue;
        // The colour is read after the delay, so the fade keeps the widget's current red, green
        // and blue.
        pl::Color faded = w->color;
        faded.a = fadeOutAlpha;
        fadeTweens_.push_back(tweens.ColorTo(*w, faded, kFadeOutSeconds).SetEase(pl::Ease::OutSine));
    }
}
