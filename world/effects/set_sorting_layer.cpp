/*
 * Sets the sorting layer and order once, on the renderer found beside the referenced particle
 * system.
 */
#include "world/effects/set_sorting_layer.h"

#include "platform/media/renderer.h"

void SetSortingLayer::Awake() {
    if (!_particleSystem) return;
    if (pl::Renderer* r = _particleSystem->GetComponent<pl::Renderer>()) {
        r->sortingLayerName = "Foreground";
        r->sortingOrder = sortingOrder;
    }
}
