#pragma once
// A line (or lines) of text on screen.
#include <string>

#include "platform/ui/widget.h"

namespace pl {

class Label : public Widget {
public:
    PL_COMPONENT(Label)

    std::string text;
    int fontSize = 20;

    void SetText(std::string t) { text = std::move(t); }

    static void Register(TypeBuilder<Label>& t) {
        t.Inherit<Widget>();
        t.Field("text", &Label::text);
        t.Field("fontSize", &Label::fontSize);
        t.Method("SetText", &Label::SetText);
    }
};

}  // namespace pl
