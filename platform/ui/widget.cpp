/*
 * Answers questions about one widget by combining its own fields with those of the widgets above
 * it. Colour and visibility walk up the parents at each call, while position and rectangle come
 * from the layout functions, so no result needs refreshing after a change in the tree.
 */
#include "platform/ui/widget.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_handler.h"

namespace pl {

Widget* WidgetOf(const GameObject& go) {
    return go.GetComponent<Widget>();
}

void Widget::Awake() {
    // Widgets exist, so touches must reach them.
    world().Service<EventSystem>();
}

Color Widget::effectiveColor() const {
    Color c = color;
    bool anyCulled = culled_;
    for (const Transform* p = transform().parent(); p; p = p->parent())
        if (const Widget* w = WidgetOf(p->gameObject())) {
            c = c * w->color;
            anyCulled = anyCulled || w->culled_;
        }
    // Culling anywhere up the chain overrides the multiplied alpha, so drawing by effective colour
    // hides the whole subtree.
    if (anyCulled) c.a = 0;
    return c;
}

bool Widget::isVisible() const {
    // Alpha plays no part here: a fully transparent widget still counts as visible.
    if (!isActiveAndEnabled()) return false;
    for (const Transform* p = &transform(); p; p = p->parent())
        if (const Widget* w = WidgetOf(p->gameObject()); w && w->culled_) return false;
    return true;
}

ScreenRect Widget::screenRect() const {
    return FrameOf(transform()).rect;
}

Vector2 Widget::screenPosition() const {
    return FrameOf(transform()).origin;
}

void Widget::SetScreenPosition(Vector2 screenPoint) {
    PlaceAtScreenPoint(transform(), screenPoint);
}

Vector2 Widget::ScreenToLocal(Vector2 screenPoint) const {
    const UiFrame f = FrameOf(transform());
    const Vector2 d = screenPoint - f.origin;
    // Divides by the full scale, the widget's own included: 30 pixels at scale 2 are 15 units. A
    // scale near zero yields 0 instead of a division by zero.
    return {std::fabs(f.scale.x) > 1e-6f ? d.x / f.scale.x : 0.0f,
            std::fabs(f.scale.y) > 1e-6f ? d.y / f.scale.y : 0.0f};
}

bool Widget::takesPointer() const {
    if (raycastTarget) return true;
    for (const auto& c : gameObject().components()) {
        const auto* h = dynamic_cast<const PointerHandler*>(c.get());
        // A disabled handler, or one that declines at the moment, does not make the widget take
        // the pointer.
        if (h && c->enabled() && h->acceptsPointer()) return true;
    }
    return false;
}

void Widget::Register(TypeBuilder<Widget>& t) {
    t.Field("color", &Widget::color);
    t.Field("depth", &Widget::depth);
    t.Field("size", &Widget::size);
    t.Field("pivot", &Widget::pivot);
    t.Field("anchor", &Widget::anchor);
    t.Field("stretch", &Widget::stretch);
    t.Field("raycastTarget", &Widget::raycastTarget);
}

}  // namespace pl
