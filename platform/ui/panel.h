#pragma once
// A container widget. By default it covers its parent's rectangle; its depth orders everything drawn
// inside it above lower panels, and with `clipping` its children are hit only inside its rectangle.
// A panel with a backdrop (an image by its sprite name) shows it under its children, in its colour;
// without one it shows nothing of its own.
#include <string>

#include "platform/ui/widget.h"

namespace pl {

class Panel : public Widget {
public:
    PL_COMPONENT(Panel)
    Panel() { stretch = true; }

    bool clipping = false;
    std::string backdrop;

    static void Register(TypeBuilder<Panel>& t) {
        t.Inherit<Widget>();
        t.Field("clipping", &Panel::clipping);
        t.Field("backdrop", &Panel::backdrop);
    }
};

}  // namespace pl
