#pragma once
// Works out what the window draws of the interface, without OpenGL: every shown widget in the order
// the event system hits them (pl::DrawOrder: canvas, panel depth, widget depth, tree order), so what
// is drawn on top is what a tap reaches.
//   - plain widgets are containers and draw nothing themselves; a panel draws its backdrop (the
//     swatch of its backdrop name, times its colour) when it names one;
//   - a sprite is a quad in its colour (times the colours above it) times its sprite name's swatch,
//     only `fillAmount` of it for fills (horizontal from the left, vertical from the bottom, radial
//     clockwise from the top, or from the other side when inverted); a pressed button's is darker and
//     a disabled one's greyer;
//   - a sprite carries a caption from its name (pl::Caption), dark on light icons and white on dark
//     ones and on meters, unless it stretches over its parent, the layout lists its sprite name as
//     uncaptioned, or it has a label child of its own;
//   - a slider's foreground gets a dark backing, so a meter shows how much is missing;
//   - a label is its text in its colour, at its font size times the interface scale, wrapped to its
//     width and centred in its rectangle.
// Culled widgets (follow panels whose target is off screen) and everything inside them are left out.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_layout.h"

namespace pl {

class World;
struct WindowLayout;

struct HudItem {
    enum class Kind { Quad, Polygon, Text };
    Kind kind = Kind::Quad;
    ScreenRect rect;
    Color color;
    std::vector<Vector2> polygon;  // Polygon: a fan around its first point
    std::string text;
    float fontPixels = 20;
};

class HudGather {
public:
    static std::vector<HudItem> Gather(World& world, const WindowLayout& layout);
    // The part of `rect` a fill shows, as a fan around its first point; empty when nothing shows.
    // Horizontal and vertical fills give the four corners of the shown part.
    static std::vector<Vector2> FillShape(const ScreenRect& rect, int direction, float fill, bool invert);
};

}  // namespace pl
