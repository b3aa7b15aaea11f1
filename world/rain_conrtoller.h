#pragma once
// Keeps the rain effect over the camera: each physics step its object takes the camera's x and z
// and keeps its own height.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class RainConrtoller : public pl::Component {
public:
    PL_COMPONENT(RainConrtoller)

    pl::Ref<pl::GameObject> _Player;  // the main camera's object, found when the scene starts

    void Start() override;
    void FixedUpdate() override;

    static void Register(pl::TypeBuilder<RainConrtoller>& t);
};
