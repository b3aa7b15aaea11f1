#pragma once
// An image named by its sprite name; filled sprites show only `fillAmount` of themselves (cooldown
// overlays, meters, radial timers).
#include <string>

#include "platform/ui/widget.h"

namespace pl {

enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Sprite : public Widget {
public:
    PL_COMPONENT(Sprite)

    std::string spriteName;
    float fillAmount = 1;  // 0..1; values outside are read clamped
    FillDirection fillDirection = FillDirection::Radial360;
    bool invertFill = false;

    void SetSpriteName(std::string n) { spriteName = std::move(n); }
    void SetFillAmount(float f) { fillAmount = Mathf::Clamp01(f); }
    float fill() const { return Mathf::Clamp01(fillAmount); }

    static void Register(TypeBuilder<Sprite>& t);
};

}  // namespace pl
