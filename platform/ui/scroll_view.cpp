/*
 * Moves the content by a finger's screen delta in three steps: measure the content's widgets on
 * screen, limit the shift against the view's rectangle, then convert it to local units. Measuring
 * afresh on each scroll takes in items added, hidden or resized since the last one. The start
 * position recorded by Start is where fitting content is held and where ResetPosition returns.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/widget.h"

namespace pl {

namespace {
// The screen rectangle covered by the visible widgets under `root` (itself included).
bool ContentBounds(const Transform& root, ScreenRect& out) {
    bool any = false;
    std::vector<const Transform*> stack{&root};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        // An inactive object drops its whole subtree, while a disabled widget below is left out
        // alone and its children still count.
        if (!t->gameObject().activeInHierarchy()) continue;
        if (const Widget* w = WidgetOf(t->gameObject()); w && w->enabled()) {
            const ScreenRect r = w->screenRect();
            // The first widget seeds the rectangle, so the caller's initial value never widens it.
            if (!any) out = r;
            out.min = {std::min(out.min.x, r.min.x), std::min(out.min.y, r.min.y)};
            out.max = {std::max(out.max.x, r.max.x), std::max(out.max.y, r.max.y)};
            any = true;
        }
        for (const Transform* c : t->children()) stack.push_back(c);
    }
    return any;
}

// How far the content may move along one axis so that no gap opens in the view.
float Restrict(float shift, float cMin, float cMax, float vMin, float vMax) {
    if (cMax - cMin <= vMax - vMin) return 0;  // held at its start (handled by the caller)
    // View 0..100 and content -50..150 allow shifts from -50 to 50, so a drag of 80 moves 50.
    return std::clamp(shift, vMax - cMax, vMin - cMin);
}
}  // namespace

Transform* ScrollView::Content() const {
    if (Transform* t = content.get()) return t;
    return transform().GetChild(0);
}

void ScrollView::Start() {
    if (Transform* c = Content()) start_ = c->localPosition();
    started_ = true;
}

void ScrollView::Scroll(Vector2 d) {
    Transform* c = Content();
    const Widget* view = WidgetOf(gameObject());
    if (!c || !view) return;
    // start_ has to be known before the content moves, since the fitting case below reads it.
    if (!started_) Start();
    if (movement == ScrollMovement::Horizontal) d.y = 0;
    if (movement == ScrollMovement::Vertical) d.x = 0;
    ScreenRect bounds;
    if (!ContentBounds(*c, bounds)) return;
    const ScreenRect v = view->screenRect();
    const bool fitsX = bounds.size().x <= v.size().x, fitsY = bounds.size().y <= v.size().y;
    d.x = Restrict(d.x, bounds.min.x, bounds.max.x, v.min.x, v.max.x);
    d.y = Restrict(d.y, bounds.min.y, bounds.max.y, v.min.y, v.max.y);
    // Screen pixels to the content's local units.
    const UiFrame pf = c->parent() ? FrameOf(*c->parent()) : ScreenFrame(world());
    Vector3 p = c->localPosition();
    // Under a parent scale of 2, a 30 pixel shift is 15 local units; a scale near zero is skipped
    // to avoid dividing by it.
    if (std::fabs(pf.scale.x) > 1e-6f) p.x += d.x / pf.scale.x;
    if (std::fabs(pf.scale.y) > 1e-6f) p.y += d.y / pf.scale.y;
    // Restrict gave 0 for a fitting axis, so the content is put back at its start here; an axis
    // the movement excludes is left alone.
    if (fitsX && movement != ScrollMovement::Vertical) p.x = start_.x;
    if (fitsY && movement != ScrollMovement::Horizontal) p.y = start_.y;
    c->SetLocalPosition(p);
}

void ScrollView::ResetPosition() {
    if (Transform* c = Content(); c && started_) c->SetLocalPosition(start_);
}

void ScrollView::Register(TypeBuilder<ScrollView>& t) {
    t.Field("movement", &ScrollView::movement);
    t.Field("content", &ScrollView::content);
    t.Method("ResetPosition", &ScrollView::ResetPosition);
}

}  // namespace pl
