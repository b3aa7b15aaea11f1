/*
 * Turns the world's object tree into a flat list of quads, polygons and text for the window to
 * draw. Gather runs one Walk, which goes down from the roots, handing each object its parent's
 * frame and tint. Look and the methods it calls decide what a widget shows and pass it to Emit,
 * which tags it with a draw order. Run sorts the tagged items once the walk is over. FillShape
 * works out the outline of a partly filled sprite and depends on none of that state.
 */
#include "platform/window/hud_gather.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "platform/window/caption.h"
#include "platform/window/window_layout.h"

namespace pl {

namespace {

constexpr float kPressedShade = 0.75f;
constexpr float kDisabledShade = 0.55f;
const Color kMeterBacking{0, 0, 0, 0.35f};
// A caption takes at most this much of a button's height, and of a meter's (meters are thin).
constexpr float kButtonCaptionShare = 0.27f;
constexpr float kMeterCaptionShare = 0.85f;
// Light icons get dark captions, dark ones white.
constexpr float kLightIcon = 0.6f;
const Color kDarkCaption{0.1f, 0.1f, 0.12f, 1};

// Where a ray from `c` at `degrees` (0 along +x, counter-clockwise) leaves the rectangle.
Vector2 Edge(const ScreenRect& r, Vector2 c, float degrees) {
    // The ray meets up to two sides, and the nearer hit is where it leaves. A direction component
    // close to zero is skipped, so nothing is divided by it. From the centre of a 100 by 50
    // rectangle at 90 degrees, only the top side counts and t is 25.
    const Vector2 d{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.max.x - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.min.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.max.y - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.min.y - c.y) / d.y);
    // A start on the border can give a slightly negative distance, and the ray must not run
    // backwards.
    const Vector2 p = c + d * std::max(t, 0.0f);
    // On the edge exactly, whatever the rounding of the sine and cosine.
    return {Mathf::Clamp(p.x, r.min.x, r.max.x), Mathf::Clamp(p.y, r.min.y, r.max.y)};
}

// An item waiting to be sorted, with the key that places it.
struct Entry {
    DrawOrder key;
    HudItem item;
};

float Luminance(const Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

bool HasLabelChild(const GameObject& go) {
    // Looks at direct children only; a label deeper down does not count. Testing activeSelf is
    // enough because the walk reaches only objects that are active in the hierarchy.
    for (const Transform* child : go.transform().children())
        if (child->gameObject().activeSelf() && child->gameObject().GetComponent<Label>()) return true;
    return false;
}

// Holds the state of a single Run. entries_ and order_ build up during the walk and are not reset,
// so each gathering needs a new Walk.
class Walk {
public:
    Walk(World& world, const WindowLayout& layout) : world_(world), layout_(layout) {}

    std::vector<HudItem> Run() {
        struct Item {
            const Transform* t;
            UiFrame parent;
            Color tint;
        };
        std::vector<Item> stack;
        const auto& roots = world_.roots();
        const UiFrame screen = ScreenFrame(world_);
        // The stack gives back the last item pushed, so roots and children go on in reverse to be
        // visited in tree order. order_ relies on that.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back({&(*it)->transform(), screen, Color::white()});
        while (!stack.empty()) {
            const Item item = stack.back();
            stack.pop_back();
            const GameObject& go = item.t->gameObject();
            // Skipping here drops the whole subtree, since its children are not pushed.
            if (!go.activeInHierarchy() || go.IsDestroyPending()) continue;
            const UiFrame f = ChildFrame(item.parent, *item.t);
            if (f.culled) continue;
            Color tint = item.tint;
            if (const Widget* w = WidgetOf(go)) {
                // Children inherit the tint even when this widget is disabled and draws nothing
                // itself.
                tint = tint * w->color;
                if (w->enabled()) Look(go, *w, f, tint);
                // Counts widgets rather than items: everything one widget emits has the same
                // number, and a widget that draws nothing still uses one up.
                ++order_;
            }
            const auto& kids = item.t->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({*it, f, tint});
        }
        // The sort must be stable. A backdrop, a meter's backing, a sprite and its caption can
        // share one key, and only the order they were emitted in keeps the caption on top.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        std::vector<HudItem> out;
        out.reserve(entries_.size());
        for (Entry& e : entries_) out.push_back(std::move(e.item));
        return out;
    }

private:
    void Emit(const UiFrame& f, HudItem item) {
        // Items too faint to see are dropped before they reach the sort.
        if (item.color.a <= 0.002f) return;
        entries_.push_back({DrawOrderOf(f, order_), std::move(item)});
    }

    void Look(const GameObject& go, const Widget& w, const UiFrame& f, const Color& tint) {
        if (f.rect.empty()) return;
        if (const auto* panel = dynamic_cast<const Panel*>(&w); panel && !panel->backdrop.empty()) {
            HudItem back;
            back.rect = f.rect;
            back.color = tint * layout_.Swatch(panel->backdrop);
            Emit(f, back);
        }
        if (const auto* slider = go.GetComponent<Slider>(); slider && slider->isActiveAndEnabled()) {
            // The backing covers the foreground's whole rectangle, whatever its fill, but is
            // emitted with the key of the slider's own widget. It fades with the foreground: at an
            // effective alpha of 0.5 its own alpha is 0.175.
            if (const Sprite* fg = slider->foreground.get(); fg && fg->isVisible()) {
                HudItem back;
                back.rect = fg->screenRect();
                back.color = {kMeterBacking.r, kMeterBacking.g, kMeterBacking.b,
                              kMeterBacking.a * fg->effectiveAlpha()};
                Emit(f, back);
            }
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&w)) {
            AddSprite(go, *sprite, f, tint);
        } else if (const auto* label = dynamic_cast<const Label*>(&w)) {
            if (label->text.empty()) return;
            HudItem item;
            item.kind = HudItem::Kind::Text;
            item.rect = f.rect;
            item.color = tint;
            item.text = label->text;
            // The scale's sign is dropped so a mirrored frame still gives a positive size. A 20
            // point label at scale 1.5 asks for 30 pixels; anything under one pixel is not drawn.
            item.fontPixels = static_cast<float>(label->fontSize) * std::fabs(f.scale.y);
            if (item.fontPixels >= 1) Emit(f, std::move(item));
        }
    }

    void AddSprite(const GameObject& go, const Sprite& s, const UiFrame& f, const Color& tint) {
        const Color swatch = layout_.Swatch(s.spriteName);
        Color c{tint.r * swatch.r, tint.g * swatch.g, tint.b * swatch.b, tint.a * swatch.a};
        if (const auto* b = go.GetComponent<Button>()) {
            if (!b->isEnabled)
                c = Color::Lerp(c, Color{0.5f, 0.5f, 0.5f, c.a}, 1 - kDisabledShade);
            else if (b->isPressed())
                c = {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
        }
        HudItem item;
        item.rect = f.rect;
        item.color = c;
        if (s.fill() < 1) {
            item.kind = HudItem::Kind::Polygon;
            item.polygon =
                HudGather::FillShape(f.rect, static_cast<int>(s.fillDirection), s.fill(), s.invertFill);
        }
        // Copied now because the next step may move the item away, and the caption still needs its
        // colour.
        const Color shown = item.color;
        // An empty meter still says what it is.
        if (item.kind != HudItem::Kind::Polygon || !item.polygon.empty()) Emit(f, std::move(item));
        AddCaption(go, s, f, shown);
    }

    // A sprite the window has no picture for says what it is, unless a label of its own does.
    void AddCaption(const GameObject& go, const Sprite& s, const UiFrame& f, const Color& shown) {
        if (s.stretch || layout_.Uncaptioned(s.spriteName) || HasLabelChild(go)) return;
        const auto* slider = go.GetComponent<Slider>();
        // True only when the slider on this same object uses this very sprite as its foreground.
        const bool meter = slider && slider->foreground.get() == &s;
        const CaptionFit fit = Caption::Fit(Caption::Of(go.name(), s.spriteName), f.rect.size(),
                                            meter ? kMeterCaptionShare : kButtonCaptionShare);
        if (fit.text.empty()) return;
        HudItem item;
        item.kind = HudItem::Kind::Text;
        item.rect = f.rect;
        // Judged on the colour as drawn, after any pressed or disabled shading. Pure green has a
        // luminance of 0.7152 and gets dark ink; pressed, it falls to about 0.54 and gets white.
        const Color ink = !meter && Luminance(shown) > kLightIcon ? kDarkCaption : Color::white();
        item.color = {ink.r, ink.g, ink.b, shown.a};
        item.text = fit.text;
        item.fontPixels = fit.pixels;
        Emit(f, std::move(item));
    }

    World& world_;
    const WindowLayout& layout_;
    std::vector<Entry> entries_;
    int order_ = 0;
};

}  // namespace

std::vector<Vector2> HudGather::FillShape(const ScreenRect& r, int direction, float fill, bool invert) {
    fill = Mathf::Clamp01(fill);
    if (fill <= 0 || r.empty()) return {};
    const Vector2 size = r.size();
    switch (static_cast<FillDirection>(direction)) {
        case FillDirection::Horizontal: {
            const float w = size.x * fill;
            // A 200 pixel wide rectangle at fill 0.25 shows 50 pixels: 0 to 50 from its left edge,
            // or 150 to 200 when inverted.
            const float x0 = invert ? r.max.x - w : r.min.x;
            return {{x0, r.min.y}, {x0 + w, r.min.y}, {x0 + w, r.max.y}, {x0, r.max.y}};
        }
        case FillDirection::Vertical: {
            const float h = size.y * fill;
            const float y0 = invert ? r.max.y - h : r.min.y;
            return {{r.min.x, y0}, {r.max.x, y0}, {r.max.x, y0 + h}, {r.min.x, y0 + h}};
        }
        default:
            break;
    }
    // Radial fills sweep clockwise (counter-clockwise when inverted) from their start ray.
    Vector2 centre = r.center();
    // These defaults suit a full turn from the top about the centre. Any direction not handled by
    // a case or a branch here uses them too.
    float start = 90, range = 360;
    if (static_cast<FillDirection>(direction) == FillDirection::Radial90) {
        // The quarter turn pivots on the bottom left corner, starting straight up.
        centre = r.min;
        range = 90;
    } else if (static_cast<FillDirection>(direction) == FillDirection::Radial180) {
        // The half turn pivots on the middle of the bottom edge. It starts at the left and passes
        // over the top, or starts at the right when inverted.
        centre = {r.center().x, r.min.y};
        start = 180;
        range = 180;
        if (invert) start = 0;
    }
    const float sweep = range * fill * (invert ? 1.0f : -1.0f);
    // The rectangle's edges are straight between its corners, so the start, the corners passed and
    // the end are all the fan needs.
    std::vector<float> angles{start};
    const Vector2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    std::vector<float> passed;
    for (const Vector2& k : corners) {
        const Vector2 d = k - centre;
        // A corner that is itself the pivot has no direction, so it cannot be a point of the fan.
        if (d.magnitude() < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Measured from the start along the sweep.
        float along = sweep < 0 ? Mathf::Repeat(start - a, 360) : Mathf::Repeat(a - start, 360);
        // Corners level with the start or the end are left out, since those rays add the same
        // points. For a square at half a full turn, the corners lie 45, 135, 225 and 315 degrees
        // along a sweep of 180. Only the first two are kept, and the fan is centre, top middle,
        // top right, bottom right, bottom middle.
        if (along > 0 && along < std::fabs(sweep)) passed.push_back(along);
    }
    // Corners were tested in rectangle order; the fan needs them in the order the sweep meets
    // them.
    std::sort(passed.begin(), passed.end());
    for (float along : passed) angles.push_back(sweep < 0 ? start - along : start + along);
    angles.push_back(start + sweep);
    std::vector<Vector2> fan{centre};
    for (float a : angles) fan.push_back(Edge(r, centre, a));
    return fan;
}

std::vector<HudItem> HudGather::Gather(World& world, const WindowLayout& layout) {
    return Walk(world, layout).Run();
}

}  // namespace pl
