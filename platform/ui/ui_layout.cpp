/*
 * Computes screen placement by folding frames down the tree: FrameOf starts from the screen and
 * applies ChildFrame once per ancestor, root first, ending with the object itself. Nothing is
 * cached, so each query walks the whole chain and sees the current transforms and widget fields.
 * PlaceAtScreenPoint runs the same arithmetic backward to find a local position.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

namespace pl {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 Abs(Vector2 a) {
    return {std::fabs(a.x), std::fabs(a.y)};
}
Vector2 Xy(const Vector3& v) {
    return {v.x, v.y};
}
}  // namespace

ScreenRect ScreenRect::Intersect(const ScreenRect& a, const ScreenRect& b) {
    ScreenRect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                 {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    // Rectangles that do not overlap collapse to zero size at the larger minimum, so the result
    // never has a negative size.
    if (r.max.x < r.min.x) r.max.x = r.min.x;
    if (r.max.y < r.min.y) r.max.y = r.min.y;
    return r;
}

UiFrame ScreenFrame(World& world) {
    const auto& in = world.Service<Input>();
    const Vector2 screen{static_cast<float>(std::max(0, in.screenWidth)),
                         static_cast<float>(std::max(0, in.screenHeight))};
    UiFrame f;
    f.rect = {{0, 0}, screen};
    f.clip = f.rect;
    f.origin = f.rect.center();
    return f;
}

Vector2 AnchorPointIn(const UiFrame& parent, const Transform& child) {
    const Widget* w = WidgetOf(child.gameObject());
    if (!w) return parent.origin;
    // A stretched widget anchors at its own pivot, which makes it cover the parent exactly at
    // local position zero and scale 1. With a parent 800 wide and pivot 0.25 the anchor is at 200,
    // and the left edge falls at 200 - 0.25 * 800 = 0.
    const Vector2 in = w->stretch ? w->pivot : w->anchor;
    return parent.rect.min + Mul(in, parent.rect.size());
}

namespace {
// A canvas lays its object out on the whole screen at its own scale, wherever it sits in the tree.
UiFrame CanvasParent(const UiFrame& parent, const Canvas& canvas) {
    // Starting from a fresh screen frame also drops the inherited clip, panel depth and widget
    // depth; only the culled flag is carried over.
    UiFrame f = ScreenFrame(canvas.gameObject().world());
    const float k = canvas.ScaleFor(f.rect.size());
    f.scale = {k, k};
    f.culled = parent.culled;
    f.canvasOrder = canvas.sortingOrder;
    return f;
}
}  // namespace

UiFrame ChildFrame(const UiFrame& given, const Transform& child) {
    const Canvas* canvas = child.gameObject().GetComponent<Canvas>();
    const UiFrame parent = canvas ? CanvasParent(given, *canvas) : given;
    UiFrame f;
    f.canvasOrder = parent.canvasOrder;
    f.panelDepth = parent.panelDepth;
    f.depth = parent.depth;
    f.clip = parent.clip;
    f.culled = parent.culled;
    // The offset uses the parent's scale, since the child's own scale must not move its pivot. In
    // a parent 800 wide, anchor 0.5 and local x 100 at scale 1 put the origin at 500.
    f.origin = AnchorPointIn(parent, child) + Mul(parent.scale, Xy(child.localPosition()));
    f.scale = Mul(parent.scale, Xy(child.localScale()));
    const Widget* w = WidgetOf(child.gameObject());
    if (!w) {
        // A plain object passes its parent's rectangle on, moved with it.
        const Vector2 shift = f.origin - parent.origin;
        f.rect = {parent.rect.min + shift, parent.rect.max + shift};
        return f;
    }
    f.culled = f.culled || w->culled();
    // A stretched widget uses only its local scale, because the parent's rectangle is already in
    // screen pixels. Abs keeps min below max when a scale is negative.
    const Vector2 pixels =
        w->stretch ? Abs(Mul(parent.rect.size(), Xy(child.localScale()))) : Abs(Mul(w->size, f.scale));
    f.rect.min = f.origin - Mul(w->pivot, pixels);
    f.rect.max = f.rect.min + pixels;
    if (const auto* p = dynamic_cast<const Panel*>(w)) {
        f.panelDepth = p->depth;
        // Depth counting restarts inside a panel, so widget depths compare only among widgets
        // whose panels have equal depth.
        f.depth = 0;
        if (p->clipping) f.clip = ScreenRect::Intersect(f.clip, f.rect);
    } else {
        // Inside a widget of some depth its children stay above it, and in their tree order.
        f.depth = parent.depth + w->depth;
    }
    return f;
}

void PlaceAtScreenPoint(Transform& t, Vector2 screenPoint) {
    const Transform* parent = t.parent();
    UiFrame pf = parent ? FrameOf(*parent) : ScreenFrame(t.gameObject().world());
    // Mirrors the canvas step of ChildFrame; without it the position would be solved against the
    // wrong rectangle and scale.
    if (const Canvas* canvas = t.gameObject().GetComponent<Canvas>()) pf = CanvasParent(pf, *canvas);
    const Vector2 from = AnchorPointIn(pf, t);
    Vector3 lp = t.localPosition();
    // A parent scaled to nothing leaves no place to move to.
    if (std::fabs(pf.scale.x) > 1e-6f) lp.x = (screenPoint.x - from.x) / pf.scale.x;
    // Inverts origin = anchor + scale * local: a target of 500 with the anchor at 400 and scale 2
    // gives 50. An axis that is skipped keeps its old value, and z is never changed.
    if (std::fabs(pf.scale.y) > 1e-6f) lp.y = (screenPoint.y - from.y) / pf.scale.y;
    t.SetLocalPosition(lp);
}

UiFrame FrameOf(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* p = &t; p; p = p->parent()) chain.push_back(p);
    UiFrame f = ScreenFrame(t.gameObject().world());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = ChildFrame(f, **it);
    return f;
}

}  // namespace pl
