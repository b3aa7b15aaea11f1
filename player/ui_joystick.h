#pragma once
// The on-screen movement stick. The toolkit's event system delivers the press and drag of a finger
// on the joystick's widget; the knob (`target`) follows the finger from the press point, held inside
// `radius` and snapped home inside `deadZone`, and `position` is what the player's animal reads each
// frame (x turn, y forward). Distances are in the knob parent's units, which are screen pixels at a
// HUD scale of 1. Idle, the joystick fades to `fadeOutAlpha`.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/named_call.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"

class UIJoystick : public pl::Component, public pl::PointerHandler, public pl::NamedCallSource {
public:
    PL_COMPONENT(UIJoystick)

    static constexpr const char* kNoReceiverWarning =
        "Double Tab on Joystick but no Reciever or Methodename available";

    pl::Ref<pl::Transform> target;  // the knob
    pl::Vector3 scale = pl::Vector3::one();
    float radius = 40;
    float deadZone = 2;
    bool centerOnPress = true;
    bool analogOutput = false;
    bool normalize = false;
    pl::Vector2 position;
    pl::Vector3 userInitTouchPos;  // the press point the drag is measured from (screen)
    bool mPressed = false;
    int tapCount = 0;
    float lastTapTime = 0;
    float doubleTapTimeWindow = 0.5f;
    pl::Ref<pl::GameObject> doubleTapMessageTarget;
    std::string doubleTabMethodeName;  // spelt so: scene data and by-name calls use this name
    std::vector<pl::Ref<pl::Widget>> widgetsToFade;
    std::vector<pl::Ref<pl::Transform>> widgetsToCenter;
    float fadeOutAlpha = 0.2f;
    float fadeOutDelay = 1;

    void OnEnable() override;
    void Start() override;

    void OnPress(bool pressed) override;
    void OnDrag(pl::Vector2 delta) override;
    void ListNamedCalls(std::vector<pl::NamedCall>& out) const override;
    // Scripts hold a thumb on the stick by deflection; the knob travels `radius` from its centre.
    float stickTravel() const override { return radius; }

    // Output zero, knob home, tap count cleared; with centerOnPress the idle fade starts.
    void ResetJoystick();
    // Hides the joystick (its own object).
    void Disable();

    static void Register(pl::TypeBuilder<UIJoystick>& t) {
        t.Field("target", &UIJoystick::target);
        t.Field("scale", &UIJoystick::scale);
        t.Field("radius", &UIJoystick::radius);
        t.Field("deadZone", &UIJoystick::deadZone);
        t.Field("centerOnPress", &UIJoystick::centerOnPress);
        t.Field("analogOutput", &UIJoystick::analogOutput);
        t.Field("normalize", &UIJoystick::normalize);
        t.Field("position", &UIJoystick::position);
        t.Field("userInitTouchPos", &UIJoystick::userInitTouchPos);
        t.Field("mPressed", &UIJoystick::mPressed);
        t.Field("tapCount", &UIJoystick::tapCount);
        t.Field("lastTapTime", &UIJoystick::lastTapTime);
        t.Field("doubleTapTimeWindow", &UIJoystick::doubleTapTimeWindow);
        t.Field("doubleTapMessageTarget", &UIJoystick::doubleTapMessageTarget);
        t.Field("doubleTabMethodeName", &UIJoystick::doubleTabMethodeName);
        t.Field("widgetsToFade", &UIJoystick::widgetsToFade);
        t.Field("widgetsToCenter", &UIJoystick::widgetsToCenter);
        t.Field("fadeOutAlpha", &UIJoystick::fadeOutAlpha);
        t.Field("fadeOutDelay", &UIJoystick::fadeOutDelay);
        t.Method("ResetJoystick", &UIJoystick::ResetJoystick);
        t.Method("Disable", &UIJoystick::Disable);
    }

private:
    // Where the finger of the event being delivered is, on screen.
    pl::Vector3 TouchPoint() const;
    void HandleDoubleTap();
    void StartFade();
    void StopFade();
    pl::Routine FadeOut();

    pl::RoutineHandle fade_;
    std::vector<pl::Tween> fadeTweens_;
};
