#pragma once
// Drives the height fog for the weather: the ground fog rising and falling, and the sandstorm's fog
// clearing. Every change reaches the fog through TweenFogAlpha and TweenSkyAlpha. One per scene,
// reached through `instance`.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/height_fog.h"

class FogController : public pl::Component {
public:
    PL_COMPONENT(FogController)

    static pl::Ref<FogController> instance;

    pl::Ref<pl::HeightFog> myFogScript;
    std::string groundFogProfile;

    void Awake() override;
    void Start() override;

    void StartGroundFog();
    void EndGroundFog();
    void EndSandstorm();
    // Set the fog's alpha or sky alpha when it differs (a change marks the preset custom and
    // refreshes the fog's material).
    void TweenFogAlpha(float newVal);
    void TweenSkyAlpha(float newVal);

    static void Register(pl::TypeBuilder<FogController>& t);
};
