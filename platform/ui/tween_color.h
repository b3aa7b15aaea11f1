#pragma once
// Tints the widget on its object between two colours (alpha included).
#include "platform/ui/tween_between.h"
#include "platform/ui/widget.h"

namespace pl {

class TweenColor : public TweenBetween<Color> {
public:
    PL_COMPONENT(TweenColor)
    static void Register(TypeBuilder<TweenColor>& t) { RegisterEnds(t); }

protected:
    void Apply(float e) override {
        if (Widget* w = WidgetOf(gameObject())) w->SetColor(ValueAt(e));
    }
};

}  // namespace pl
