/*
 * Turns touches into a colour by sampling the spectrum's picture at the thumb. Press and drag both
 * make this picker current, sample first and move the thumb afterwards, so the value held belongs
 * to the place the thumb has just left. Only a drag passes that value on to the manager as a tint.
 * Sampling works in screen pixels, while the thumb is bounded in its local units.
 */
#include "ui/ui_color_picker.h"

#include <algorithm>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/texture_library.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_layout.h"

pl::Ref<UIColorPicker> UIColorPicker::current;

// Without a picture to read, or on a spectrum of no size (a division by zero), the value stays.
pl::Color UIColorPicker::GetColor() const {
    if (!colorSpectrum || !thumb) return mValue;
    const pl::Texture2D* picture = world().Service<pl::TextureLibrary>().Load(colorSpectrum->spriteName);
    if (!picture) return mValue;
    // Screen pixels, as the spectrum shows on this screen.
    const pl::Vector2 size = colorSpectrum->screenRect().size();
    // Written as a negated comparison so that NaN is rejected along with zero and negative sizes.
    if (!(size.x > 0) || !(size.y > 0)) return mValue;
    // Adding half the size moves the origin from the spectrum's centre to its corner: on a width
    // of 200, a thumb 50 right of centre samples at 150 / 200 = 0.75.
    const pl::Vector2 d = thumb->screenPosition() - colorSpectrum->screenPosition() + size * 0.5f;
    return picture->GetPixelBilinear(d.x / size.x, d.y / size.y);
}

void UIColorPicker::UpdateThumbPosition() {
    if (!colorSpectrum || !thumb) return;
    const pl::Vector2 screen = pl::ScreenFrame(world()).rect.size();
    if (!(screen.x > 0) || !(screen.y > 0)) return;
    const pl::Vector2 touch = world().Service<pl::EventSystem>().lastTouchPosition();
    const pl::Vector2 normalised{std::clamp(touch.x / screen.x, 0.0f, 1.0f),
                                 std::clamp(touch.y / screen.y, 0.0f, 1.0f)};
    // The thumb is first placed in screen space, then its resulting local position is read back
    // and bounded.
    thumb->SetScreenPosition({normalised.x * screen.x, normalised.y * screen.y});
    pl::Transform& t = thumb->transform();
    pl::Vector3 local = t.localPosition();
    // Half the travel that keeps the whole thumb inside: widths of 200 and 20 allow 90 either way.
    const float spanX = (colorSpectrum->size.x - thumb->size.x) / 2;
    const float spanY = (colorSpectrum->size.y - thumb->size.y) / 2;
    if (circular) {
        const pl::Vector2 flat{local.x, local.y};
        if (flat.magnitude() > spanX) {
            // Pulls the thumb back along its own direction: (120, 160) with a span of 90 becomes
            // (54, 72). A thumb wider than the spectrum stays at the centre.
            const pl::Vector2 kept = flat.normalized() * std::max(spanX, 0.0f);
            local = {kept.x, kept.y, 0};
            world().log().Debug("colr pos " + std::to_string(normalised.x) + ", " +
                                std::to_string(normalised.y));
        }
    } else {
        // An oversized thumb makes the span negative; std::abs keeps the lower bound below the
        // upper, as std::clamp requires.
        local = {std::clamp(local.x, -std::abs(spanX), std::abs(spanX)),
                 std::clamp(local.y, -std::abs(spanY), std::abs(spanY)), 0};
    }
    t.SetLocalPosition(local);
}

void UIColorPicker::Start() {
    current = this;
    SetValue(GetColor());
}

void UIColorPicker::OnPress(bool pressed) {
    if (!pressed) return;
    current = this;
    SetValue(GetColor());
    UpdateThumbPosition();
}

void UIColorPicker::OnDrag(pl::Vector2 /*delta*/) {
    current = this;
    SetValue(GetColor());
    UpdateThumbPosition();
    if (SimManager* sim = SimManager::instance.get()) sim->ApplyTint(mValue);
}

void UIColorPicker::Register(pl::TypeBuilder<UIColorPicker>& t) {
    t.Field("onChange", &UIColorPicker::onChange);
    t.Field("circular", &UIColorPicker::circular);
    t.Field("colorSpectrum", &UIColorPicker::colorSpectrum);
    t.Field("thumb", &UIColorPicker::thumb);
    t.Field("mValue", &UIColorPicker::mValue);
    t.Method("UpdateThumbPosition", &UIColorPicker::UpdateThumbPosition);
}
