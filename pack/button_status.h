#pragma once
// The look of a HUD button that can be usable or not (the build button): every sprite and label of
// it takes one colour.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class ButtonStatus : public pl::Component {
public:
    PL_COMPONENT(ButtonStatus)

    std::vector<pl::Ref<pl::Sprite>> buttonSprites;
    std::vector<pl::Ref<pl::Label>> buttonLabels;

    void SetButtonActive(pl::Color activeColor) { Paint(activeColor); }
    void SetButtonInactive(pl::Color inactiveColor) { Paint(inactiveColor); }

    static void Register(pl::TypeBuilder<ButtonStatus>& t);

private:
    void Paint(pl::Color c);
};
