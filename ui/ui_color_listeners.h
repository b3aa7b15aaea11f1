#pragma once
// The two listeners of the tint picker: each copies the current picker's colour when called, one to
// its renderer's main material colour, the other to a widget's colour. Nothing calls them unless
// the scene does; without a current picker they do nothing.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/renderer.h"
#include "platform/ui/widget.h"

class UIColorRenderer : public pl::Component {
public:
    PL_COMPONENT(UIColorRenderer)

    pl::Ref<pl::Renderer> myRenderer;  // none: the renderer on this object

    void OnColorChange();

    static void Register(pl::TypeBuilder<UIColorRenderer>& t);
};

class UIColorWidget : public pl::Component {
public:
    PL_COMPONENT(UIColorWidget)

    pl::Ref<pl::Widget> widget;

    void OnColorChange();

    static void Register(pl::TypeBuilder<UIColorWidget>& t);
};
