#pragma once
// A marker on HUD button objects that scenes place; it holds nothing and does nothing each frame.
#include "platform/core/component.h"

class ButtonGameobjectOwner : public pl::Component {
public:
    PL_COMPONENT(ButtonGameobjectOwner)

    static void Register(pl::TypeBuilder<ButtonGameobjectOwner>&) {}
};
