#pragma once
// A pressable control on a widget's object. A click (or Press() from code and scripts) calls the bound
// method by name; press and release have bindings of their own for hold buttons. A click sound is
// played only when the button names one (`clickSound`), through the audio source on its object when
// it has one; the count of clicks played is kept for tests.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/method_binding.h"
#include "platform/ui/pointer_handler.h"

namespace pl {

class Button : public Component, public PointerHandler, public NamedCallSource {
public:
    PL_COMPONENT(Button)

    MethodBinding onClick;
    MethodBinding onPress;    // the finger comes down on the button
    MethodBinding onRelease;  // the finger lifts
    bool isEnabled = true;    // a disabled button ignores presses
    std::string clickSound;   // empty: silent

    // What a click does. Nothing for a hidden or disabled button (returns false); a bad binding
    // throws EngineError.
    bool Press();
    int clicksPlayed() const { return clicksPlayed_; }
    const std::string& lastClickSound() const { return lastClickSound_; }
    bool isPressed() const { return pressed_; }

    void OnPress(bool pressed) override;
    void OnClick() override { Press(); }
    bool acceptsPointer() const override { return isEnabled; }
    void OnDisable() override { pressed_ = false; }
    void ListNamedCalls(std::vector<NamedCall>& out) const override;

    static void Register(TypeBuilder<Button>& t);

private:
    int clicksPlayed_ = 0;
    std::string lastClickSound_;
    bool pressed_ = false;
};

}  // namespace pl
