#pragma once
// Scrolls its renderer's main texture at a steady speed: the offset is the game time times the speed.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/renderer.h"

class TextureAnimatorCustom : public pl::Component {
public:
    PL_COMPONENT(TextureAnimatorCustom)

    float xScrollSpeed = 0.5f;
    float yScrollSpeed = 0.5f;
    pl::Ref<pl::Renderer> myRenderer;  // found when it starts

    void Start() override;
    void Update() override;

    static void Register(pl::TypeBuilder<TextureAnimatorCustom>& t) {
        t.Field("xScrollSpeed", &TextureAnimatorCustom::xScrollSpeed);
        t.Field("yScrollSpeed", &TextureAnimatorCustom::yScrollSpeed);
    }
};
