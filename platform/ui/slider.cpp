/*
 * Keeps a value in 0..1, shows it as the foreground's fill and reports changes through onChange.
 * Presses and drags become a position along the widget's rectangle and go through SetValue, so
 * fingers and code share the same clamping, snapping and change check.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/sprite.h"

namespace pl {

void Slider::SetValue(float v) {
    // NaN equals nothing, so it would pass the change check below every time.
    if (!std::isfinite(v)) return;
    v = Mathf::Clamp01(v);
    // With 5 steps, 0.4 becomes 1.6, rounds to 2 and gives 0.5.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    // Compared after snapping, so a drag within one step does not call the handler again.
    if (v == value_) return;
    // Stored before the call, so a handler that sets the same value again stops at the check
    // above.
    value_ = v;
    ShowValue();
    onChange.Call(value_);
}

void Slider::Awake() {
    // A scene may hold any number here; the value is 0..1.
    value_ = Mathf::Clamp01(value_);
    ShowValue();
}

void Slider::ShowValue() {
    if (Sprite* s = foreground.get()) s->SetFillAmount(value_);
}

void Slider::OnPress(bool pressed) {
    if (pressed && interactive) FollowPointer();
}

void Slider::OnDrag(Vector2) {
    if (interactive) FollowPointer();
}

void Slider::FollowPointer() {
    const Widget* w = WidgetOf(gameObject());
    if (!w) return;
    const ScreenRect r = w->screenRect();
    // The position comes from the event system, so the drag's delta is not needed.
    const Vector2 p = world().Service<EventSystem>().lastTouchPosition();
    switch (direction) {
        case SliderDirection::LeftToRight:
            SetValue(Mathf::InverseLerp(r.min.x, r.max.x, p.x));
            break;
        case SliderDirection::RightToLeft:
            // Swapped ends reverse the scale: on a widget from 100 to 300, x 150 gives 0.75.
            SetValue(Mathf::InverseLerp(r.max.x, r.min.x, p.x));
            break;
        case SliderDirection::BottomToTop:
            SetValue(Mathf::InverseLerp(r.min.y, r.max.y, p.y));
            break;
        case SliderDirection::TopToBottom:
            SetValue(Mathf::InverseLerp(r.max.y, r.min.y, p.y));
            break;
    }
}

void Slider::ListNamedCalls(std::vector<NamedCall>& out) const {
    // The current value serves as a sample of the number the event passes.
    onChange.ListAs("onChange", value_, out);
}

void Slider::Register(TypeBuilder<Slider>& t) {
    t.Field("value", &Slider::value_);
    t.Field("foreground", &Slider::foreground);
    t.Field("direction", &Slider::direction);
    t.Field("numberOfSteps", &Slider::numberOfSteps);
    t.Field("interactive", &Slider::interactive);
    t.Field("onChange", &Slider::onChange);
    t.Method("SetValue", &Slider::SetValue);
}

}  // namespace pl
