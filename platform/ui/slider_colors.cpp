/*
 * Reads the slider on its own object in each Update and pushes the resulting colour straight to a
 * widget, keeping no state between frames.
 */
#include "platform/ui/slider_colors.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

namespace pl {

Color SliderColors::Evaluate(float v) const {
    if (colors.empty()) return Color::white();
    // With three colours x = v * 2, so v = 0.75 gives 1.5: halfway between colors[1] and
    // colors[2].
    const float x = Mathf::Clamp01(v) * static_cast<float>(colors.size() - 1);
    const auto i = static_cast<size_t>(std::floor(x));
    if (i + 1 >= colors.size()) return colors.back();
    return Color::Lerp(colors[i], colors[i + 1], x - static_cast<float>(i));
}

void SliderColors::Update() {
    const Slider* s = GetComponent<Slider>();
    if (!s) return;
    Widget* w = target.get();
    if (!w) w = s->foreground.get();
    if (w) w->SetColor(Evaluate(s->value()));
}

void SliderColors::Register(TypeBuilder<SliderColors>& t) {
    t.Field("target", &SliderColors::target);
    t.Field("colors", &SliderColors::colors);
}

}  // namespace pl
