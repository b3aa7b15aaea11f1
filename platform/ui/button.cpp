/*
 * Gates a button's bindings on its state: Press does the work of a click and reports whether it
 * was accepted, while OnPress tracks the held state and picks the binding for finger down or up.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/media/audio_source.h"

namespace pl {

bool Button::Press() {
    if (!isEnabled || !isActiveAndEnabled()) return false;
    if (!clickSound.empty()) {
        // Counted before the look-up, so the click is recorded even when the object has no audio
        // source.
        ++clicksPlayed_;
        lastClickSound_ = clickSound;
        if (AudioSource* a = GetComponent<AudioSource>()) a->PlayOneShot(clickSound);
    }
    onClick.Call();
    return true;
}

void Button::OnPress(bool pressed) {
    // Updated before the early return, so a button disabled while held still drops its pressed
    // state, though onRelease is not called.
    pressed_ = pressed && isEnabled;
    if (!isEnabled) return;
    (pressed ? onPress : onRelease).Call();
}

void Button::ListNamedCalls(std::vector<NamedCall>& out) const {
    onClick.ListAs("onClick", {}, out);
    onPress.ListAs("onPress", {}, out);
    onRelease.ListAs("onRelease", {}, out);
}

void Button::Register(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick);
    t.Field("onPress", &Button::onPress);
    t.Field("onRelease", &Button::onRelease);
    t.Field("isEnabled", &Button::isEnabled);
    t.Field("clickSound", &Button::clickSound);
    t.Method("OnClick", &Button::OnClick);  // a press by name (scripts, other bindings)
}

}  // namespace pl
