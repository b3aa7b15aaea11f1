/*
 * Sets the main texture offset straight from the clock each frame, so the scroll speed does not
 * depend on frame rate.
 */
#include "world/effects/texture_animator_custom.h"

#include "platform/core/world.h"

void TextureAnimatorCustom::Start() {
    myRenderer = GetComponent<pl::Renderer>();
}

void TextureAnimatorCustom::Update() {
    pl::Material* m = myRenderer ? myRenderer->material() : nullptr;
    if (!m) return;
    const float t = world().time().time();
    m->SetMainTextureOffset({t * xScrollSpeed, t * yScrollSpeed});
}
