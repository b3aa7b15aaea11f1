/*
 * Shifts the main texture offset each frame by subtraction, so a positive speed lowers the offset.
 */
#include "world/effects/run_texture.h"

#include "platform/media/renderer.h"

void RunTexture::Update() {
    const pl::Renderer* r = GetComponent<pl::Renderer>();
    pl::Material* m = r ? r->material() : nullptr;
    if (m) m->SetMainTextureOffset(m->mainTextureOffset() - pl::Vector2{offsetSpeedX, offsetSpeed});
}
