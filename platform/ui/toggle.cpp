/*
 * Clicks and code both change the state through Set, which stores the value, clears the rest of
 * the group, updates the checkmark and calls onChange last.
 */
#include "platform/ui/toggle.h"

#include "platform/core/world.h"
#include "platform/ui/widget.h"

namespace pl {

void Toggle::Set(bool on) {
    if (on == value_) return;
    value_ = on;
    if (on && group != 0) {
        // The others' handlers hear false before this one's hears true. Their Set(false) skips
        // this loop, so the calls go no deeper.
        for (Toggle* other : world().FindObjectsOfType<Toggle>(true))
            if (other != this && other->group == group) other->Set(false);
    }
    ShowState();
    onChange.Call(value_);
}

void Toggle::OnClick() {
    if (value_ && group != 0 && !optionCanBeNone) return;
    Set(!value_);
}

void Toggle::ShowState() {
    if (Widget* w = checkmark.get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::ListNamedCalls(std::vector<NamedCall>& out) const {
    onChange.ListAs("onChange", value_, out);
}

void Toggle::Register(TypeBuilder<Toggle>& t) {
    t.Field("value", &Toggle::value_);
    t.Field("checkmark", &Toggle::checkmark);
    t.Field("group", &Toggle::group);
    t.Field("optionCanBeNone", &Toggle::optionCanBeNone);
    t.Field("onChange", &Toggle::onChange);
    t.Method("Set", &Toggle::Set);
    t.Method("OnClick", &Toggle::OnClick);  // scripts press it like a click
}

}  // namespace pl
