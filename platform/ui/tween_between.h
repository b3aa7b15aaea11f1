#pragma once
// An interface tween between two designer values (`from`, `to`); the component type says what the
// value drives.
#include "platform/ui/tween_lerp.h"
#include "platform/ui/tweener.h"

namespace pl {

template <class T>
class TweenBetween : public Tweener {
public:
    T from{};
    T to{};

    // The value shown at an eased factor.
    T ValueAt(float eased) const { return TweenLerp(from, to, eased); }

protected:
    template <class C>
    static void RegisterEnds(TypeBuilder<C>& t) {
        t.template Inherit<Tweener>();
        t.Field("from", &C::from);
        t.Field("to", &C::to);
    }
};

}  // namespace pl
