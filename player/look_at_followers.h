#pragma once
// The three look-at components. SmoothLookAtHorizontal turns the tracking and race arrows and the
// animals' camera lookers about their vertical axis; TweenLookAt is the main camera's look during
// camera shots; NewLookAt is placed by the scene.
#include "player/look_at_base.h"

class SmoothLookAtHorizontal : public LookAtBase {
public:
    PL_COMPONENT(SmoothLookAtHorizontal)
    void LateUpdate() override;
    static void Register(pl::TypeBuilder<SmoothLookAtHorizontal>& t) { t.Inherit<LookAtBase>(); }
};

class NewLookAt : public LookAtBase {
public:
    PL_COMPONENT(NewLookAt)
    void LateUpdate() override;
    static void Register(pl::TypeBuilder<NewLookAt>& t) { t.Inherit<LookAtBase>(); }
};

class TweenLookAt : public LookAtBase {
public:
    PL_COMPONENT(TweenLookAt)
    float verticalOffset = 1;  // added to the target's height
    void LateUpdate() override;
    static void Register(pl::TypeBuilder<TweenLookAt>& t) {
        t.Inherit<LookAtBase>();
        t.Field("verticalOffset", &TweenLookAt::verticalOffset);
    }
};
