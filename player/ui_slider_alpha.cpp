/*
 * Samples the slider on every update and writes the resulting alpha to the sprite.
 */
#include "player/ui_slider_alpha.h"

#include <cmath>

void UISliderAlpha::Start() {
    mSlider = GetComponent<pl::Slider>();
    Refresh();
}

void UISliderAlpha::Update() {
    Refresh();
}

// Alphas 0, 0.5 and 1 at value 0.75 give v = 1.5, halfway between the last two: 0.75. Values
// beyond either end take the end colour's alpha.
float UISliderAlpha::AlphaAt(const std::vector<pl::Color>& alphas, float value) {
    const int n = static_cast<int>(alphas.size());
    const float v = value * static_cast<float>(n - 1);
    const int i = static_cast<int>(std::floor(v));
    if (i < 0) return alphas[0].a;
    if (i + 1 < n)
        return pl::Mathf::Lerp(alphas[size_t(i)].a, alphas[size_t(i) + 1].a, v - static_cast<float>(i));
    return alphas[size_t(n - 1)].a;
}

void UISliderAlpha::Refresh() {
    if (!sprite || alphas.empty() || !mSlider) return;
    sprite->SetAlpha(AlphaAt(alphas, mSlider->value()));
}
