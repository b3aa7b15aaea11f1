#pragma once
// An on/off control (a checkbox, or a radio button when it shares a non-zero `group` with others:
// turning one on turns the rest of its group off). A click flips it; a change, from a click or from
// code, shows or hides the checkmark and fires the bound handler with the new state.
#include "platform/core/component.h"
#include "platform/ui/method_binding.h"
#include "platform/ui/pointer_handler.h"

namespace pl {

class Widget;

class Toggle : public Component, public PointerHandler, public NamedCallSource {
public:
    PL_COMPONENT(Toggle)

    Ref<Widget> checkmark;  // alpha 1 while on, 0 while off
    int group = 0;
    bool optionCanBeNone = false;  // a click may turn off the only toggle on in its group
    MethodBinding onChange;

    bool value() const { return value_; }
    void Set(bool on);

    void Awake() override { ShowState(); }
    void OnClick() override;
    void ListNamedCalls(std::vector<NamedCall>& out) const override;

    static void Register(TypeBuilder<Toggle>& t);

private:
    void ShowState();
    bool value_ = false;
};

}  // namespace pl
