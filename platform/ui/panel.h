#pragma once
// A container widget. By default it covers its parent's rectangle; its depth orders everything drawn
// inside it above lower panels, and with `clipping` its children are hit only inside its rectangle.
#include "platform/ui/widget.h"

namespace pl {

class Panel : public Widget {
public:
    PL_COMPONENT(Panel)
    Panel() { stretch = true; }

    bool clipping = false;

    static void Register(TypeBuilder<Panel>& t) {
        t.Inherit<Widget>();
        t.Field("clipping", &Panel::clipping);
    }
};

}  // namespace pl
