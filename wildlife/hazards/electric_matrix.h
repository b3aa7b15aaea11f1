#pragma once
// An electric matrix of the storm arena: beams strung between its points, turning slowly about the
// vertical, their texture stretched to the beams' length and scrolling. Its hurt is left to what
// the scene puts on the beams.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/line_renderer.h"

class ElectricMatrix : public pl::Component {
public:
    PL_COMPONENT(ElectricMatrix)

    pl::Ref<pl::LineRenderer> myLineRenderer;
    std::vector<pl::Ref<pl::Transform>> beamPoints;
    float textureScrollSpeed = 0;  // texture widths a second
    float textureLengthScale = 1;  // metres of beam per texture width
    float rotationSpeed = 0.1f;    // degrees per physics step
    pl::Ref<pl::Transform> myTransform;
    int beamColliderLayers = 0;

    void Start() override;
    void FixedUpdate() override;
    static void Register(pl::TypeBuilder<ElectricMatrix>& t);
};
