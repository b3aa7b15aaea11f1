#pragma once
// Where interface objects sit on screen. The screen is the root rectangle (pixels, origin bottom-left,
// sizes from pl::Input); each widget is placed from an anchor point in its parent widget's rectangle
// plus its transform's local position, sized by its own size times the scales down the tree, around
// its pivot. Objects without a widget pass their parent's rectangle on, moved by their local position.
// An object with a pl::Canvas starts again from the whole screen, at the canvas's scale.
//
// Drawing and hits share one order (DrawOrder): canvases by sorting order, then panels by depth,
// then widgets by their depth added up below the nearest panel, then the tree's order (a parent
// before its children, earlier siblings before later ones).
#include <tuple>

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
    int canvasOrder = 0;  // sorting order of the nearest canvas
    int panelDepth = 0;   // depth of the nearest panel, which orders whole panels
    int depth = 0;        // widget depths added up below the nearest panel
    bool culled = false;  // a widget at or above is culled
};

// Higher is drawn later and hit first; `treeOrder` counts objects in the tree's order.
using DrawOrder = std::tuple<int, int, int, int>;
inline DrawOrder DrawOrderOf(const UiFrame& f, int treeOrder) {
    return {f.canvasOrder, f.panelDepth, f.depth, treeOrder};
}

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
