#pragma once
// A dragged list: on a clipping panel's object, a finger dragged on it (or on any widget inside it)
// moves the content along the allowed axes, kept so the content never leaves a gap inside the view
// when it is larger than the view, and held at its start when it is smaller.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"

namespace pl {

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };

class ScrollView : public Component, public PointerHandler {
public:
    PL_COMPONENT(ScrollView)

    ScrollMovement movement = ScrollMovement::Vertical;
    Ref<Transform> content;  // none: the first child

    // Moves the content by a screen delta, within the limits above.
    void Scroll(Vector2 screenDelta);
    // Back to where the content started.
    void ResetPosition();

    void Start() override;
    void OnDrag(Vector2 delta) override { Scroll(delta); }

    static void Register(TypeBuilder<ScrollView>& t);

private:
    Transform* Content() const;
    Vector3 start_;
    bool started_ = false;
};

}  // namespace pl
