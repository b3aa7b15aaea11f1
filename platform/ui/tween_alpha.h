#pragma once
// Fades the widget on its object between two alphas (a panel's alpha fades everything inside it).
#include "platform/ui/tween_between.h"
#include "platform/ui/widget.h"

namespace pl {

class TweenAlpha : public TweenBetween<float> {
public:
    PL_COMPONENT(TweenAlpha)
    TweenAlpha() { from = to = 1; }
    static void Register(TypeBuilder<TweenAlpha>& t) { RegisterEnds(t); }

protected:
    void Apply(float e) override {
        if (Widget* w = WidgetOf(gameObject())) w->SetAlpha(ValueAt(e));
    }
};

}  // namespace pl
