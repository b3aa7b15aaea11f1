#pragma once
// The base of every interface element: a component whose object's active flag shows or hides it, with
// a colour (its alpha is the widget's alpha), a depth that orders drawing and hits, and a rectangle on
// screen from the anchored layout of ui_layout.h. Colour and alpha multiply down the tree: a panel at
// alpha 0.5 shows its labels at half their own alpha.
//
// A widget takes pointer events when `raycastTarget` is set or when its object carries a component
// that handles them (a button, a toggle, an interactive slider, a scroll view, the game's joystick).
// One widget per object.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_layout.h"

namespace pl {

class Widget : public Component {
public:
    PL_COMPONENT(Widget)

    Color color = Color::white();
    int depth = 0;
    Vector2 size{100, 100};      // pixels at scale 1
    Vector2 pivot{0.5f, 0.5f};   // 0..1 inside the own rectangle
    Vector2 anchor{0.5f, 0.5f};  // 0..1 inside the parent's rectangle
    bool stretch = false;        // take the parent's rectangle in place of `size`
    bool raycastTarget = false;  // blocks and takes pointer events without a handler

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void SetColor(const Color& c) { color = c; }
    // Own colour times every widget colour above it.
    Color effectiveColor() const;
    float effectiveAlpha() const { return effectiveColor().a; }
    // Shown: the object active in the hierarchy, this component enabled and nothing above culled.
    bool isVisible() const;
    // A culled widget is kept but neither drawn nor hit, with everything inside it (a panel whose
    // world target is off screen).
    bool culled() const { return culled_; }
    void SetCulled(bool on) { culled_ = on; }

    ScreenRect screenRect() const;
    // The pivot point on screen.
    Vector2 screenPosition() const;
    // Moves the widget (its local position) so that its pivot lands on `screenPoint`.
    void SetScreenPosition(Vector2 screenPoint);
    // A screen point in this widget's own units, measured from its pivot.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    // Whether pointer events stop here (see above).
    bool takesPointer() const;

    void Awake() override;

    static void Register(TypeBuilder<Widget>& t);

private:
    bool culled_ = false;
};

// The first widget on the object, if any.
Widget* WidgetOf(const GameObject& go);

}  // namespace pl
