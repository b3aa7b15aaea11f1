#pragma once
// What a component implements to take the toolkit's pointer events on its object's widget. The event
// system delivers, per finger: OnPress(true) when the finger comes down on the widget, OnDrag with the
// movement in pixels while it stays down (wherever it goes), OnPress(false) when it lifts, then
// OnClick when it lifts over the same widget without having travelled far.
#include "platform/core/math.h"

namespace pl {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    // False lets touches pass through (a meter that only shows a value).
    virtual bool acceptsPointer() const { return true; }
    // An on-screen stick answers how far its knob travels from the centre, in its widget's units, so
    // that scripts can hold a finger on it by deflection; everything else answers 0.
    virtual float stickTravel() const { return 0; }
};

}  // namespace pl
