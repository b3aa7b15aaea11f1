/*
 * Binds the sprite's fields and two setters to names, on top of Widget's; fill() clamps values
 * that bypass SetFillAmount.
 */
#include "platform/ui/sprite.h"

namespace pl {

void Sprite::Register(TypeBuilder<Sprite>& t) {
    t.Inherit<Widget>();
    t.Field("spriteName", &Sprite::spriteName);
    t.Field("fillAmount", &Sprite::fillAmount);
    t.Field("fillDirection", &Sprite::fillDirection);
    t.Field("invertFill", &Sprite::invertFill);
    t.Method("SetSpriteName", &Sprite::SetSpriteName);
    t.Method("SetFillAmount", &Sprite::SetFillAmount);
}

}  // namespace pl
