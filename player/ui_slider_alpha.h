#pragma once
// A sprite whose transparency follows a slider: the slider's value runs through the list of colours
// and the sprite takes the interpolated alpha, keeping its own red, green and blue.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

class UISliderAlpha : public pl::Component {
public:
    PL_COMPONENT(UISliderAlpha)

    pl::Ref<pl::Sprite> sprite;
    std::vector<pl::Color> alphas{pl::Color::white(), pl::Color::white(), pl::Color::white()};
    pl::Ref<pl::Slider> mSlider;  // the slider on this object

    void Start() override;
    void Update() override;

    // The alpha a non-empty list of colours gives at slider value v (0..1).
    static float AlphaAt(const std::vector<pl::Color>& alphas, float v);

    static void Register(pl::TypeBuilder<UISliderAlpha>& t) {
        t.Field("sprite", &UISliderAlpha::sprite);
        t.Field("alphas", &UISliderAlpha::alphas);
    }

private:
    void Refresh();
};
