/*
 * Pulls the colour from the current picker at the moment OnColorChange runs, since the call itself
 * carries no colour, and writes it to a material or a widget.
 */
#include "ui/ui_color_listeners.h"

#include "platform/core/game_object.h"
#include "ui/ui_color_picker.h"

void UIColorRenderer::OnColorChange() {
    const UIColorPicker* picker = UIColorPicker::current.get();
    // An assigned renderer wins over the object's own; the lookup can also find none, hence the
    // test below.
    pl::Renderer* r = myRenderer ? myRenderer.get() : gameObject().GetComponent<pl::Renderer>();
    if (!picker || !r) return;
    if (pl::Material* m = r->material()) m->SetColor(picker->value());
}

void UIColorRenderer::Register(pl::TypeBuilder<UIColorRenderer>& t) {
    t.Field("myRenderer", &UIColorRenderer::myRenderer);
    t.Method("OnColorChange", &UIColorRenderer::OnColorChange);
}

void UIColorWidget::OnColorChange() {
    const UIColorPicker* picker = UIColorPicker::current.get();
    if (picker && widget) widget->SetColor(picker->value());
}

void UIColorWidget::Register(pl::TypeBuilder<UIColorWidget>& t) {
    t.Field("widget", &UIColorWidget::widget);
    t.Method("OnColorChange", &UIColorWidget::OnColorChange);
}
