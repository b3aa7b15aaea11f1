#include "platform/ui/canvas.h"

#include <cmath>

namespace pl {

float Canvas::ScaleFor(Vector2 screen) const {
    const Vector2 ref = referenceResolution;
    // Scene values are designer input: a reference or screen that is not a real size scales nothing.
    auto real = [](float v) { return std::isfinite(v) && v > 0; };
    if (!real(ref.x) || !real(ref.y) || !real(screen.x) || !real(screen.y)) return 1;
    const float match = std::isfinite(matchWidthOrHeight) ? Mathf::Clamp01(matchWidthOrHeight) : 0;
    // Blended in log space, so a screen twice as wide and half as tall at match 0.5 keeps scale 1.
    const float log2 = Mathf::Lerp(std::log2(screen.x / ref.x), std::log2(screen.y / ref.y), match);
    return std::exp2(log2);
}

void Canvas::Register(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

}  // namespace pl
