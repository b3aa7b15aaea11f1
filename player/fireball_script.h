#pragma once
// A fireball effect object: scenes place it, and it has no behaviour of its own.
#include "platform/core/component.h"

class FireballScript : public pl::Component {
public:
    PL_COMPONENT(FireballScript)
};
