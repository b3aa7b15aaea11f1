#pragma once
// A line (or lines) of text on screen.
#include <cstdint>
#include <string>

#include "platform/ui/widget.h"

namespace pl {

class Label : public Widget {
public:
    PL_COMPONENT(Label)

    std::string text;
    int fontSize = 20;

    // Every call counts, the same text too: what shows it again anew can be told from a label that
    // only comes back into sight.
    void SetText(std::string t) {
        text = std::move(t);
        ++textSets_;
    }
    std::uint64_t textSets() const { return textSets_; }

    static void Register(TypeBuilder<Label>& t) {
        t.Inherit<Widget>();
        t.Field("text", &Label::text);
        t.Field("fontSize", &Label::fontSize);
        t.Method("SetText", &Label::SetText);
    }

private:
    std::uint64_t textSets_ = 0;
};

}  // namespace pl
