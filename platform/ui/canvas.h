#pragma once
// The root of an interface that covers the screen: whatever its parent, a canvas lays its widgets out
// on the whole screen. With a reference resolution it scales them as the screen's size departs from
// it, leaning towards the width (match 0), the height (match 1) or between, so one layout reads the
// same on small and large screens; without one, a unit is a pixel. Canvases draw and take taps in
// their sorting order, higher above lower.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class Canvas : public Component {
public:
    PL_COMPONENT(Canvas)

    int sortingOrder = 0;
    Vector2 referenceResolution{0, 0};  // 0 x 0: constant pixel size
    float matchWidthOrHeight = 0;       // 0 width .. 1 height

    // Interface units to pixels on a `screen`-sized screen.
    float ScaleFor(Vector2 screen) const;

    static void Register(TypeBuilder<Canvas>& t);
};

}  // namespace pl
