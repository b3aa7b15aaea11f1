#pragma once
// Where interface objects sit on screen. The screen is the root rectangle (pixels, origin bottom-left,
// sizes from pl::Input); each widget is placed from an anchor point in its parent widget's rectangle
// plus its transform's local position, sized by its own size times the scales down the tree, around
// its pivot. Objects without a widget pass their parent's rectangle on, moved by their local position.
#include "platform/core/math.h"

namespace pl {

class Transform;
class World;

struct ScreenRect {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    static ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);
};

// The placement an object hands to its children.
struct UiFrame {
    Vector2 origin;       // the object's pivot point on screen
    Vector2 scale{1, 1};  // scale its children inherit
    ScreenRect rect;      // the rectangle its children anchor to (a widget's own)
    ScreenRect clip;      // hits outside it miss (clipping panels narrow it)
    int panelDepth = 0;   // depth of the nearest panel, which orders whole panels
    bool culled = false;  // a widget at or above is culled
};

// The screen itself: centre origin, full rectangle.
UiFrame ScreenFrame(World& world);
// The frame of `child` placed inside its parent's frame.
UiFrame ChildFrame(const UiFrame& parent, const Transform& child);
// The frame of `t`, walking down from the screen.
UiFrame FrameOf(const Transform& t);
// The anchor point a widget on `child` is placed from (its local position is added to it).
Vector2 AnchorPointIn(const UiFrame& parent, const Transform& child);
// Moves `t` (its local x and y) so that its pivot lands on `screenPoint`.
void PlaceAtScreenPoint(Transform& t, Vector2 screenPoint);

}  // namespace pl
