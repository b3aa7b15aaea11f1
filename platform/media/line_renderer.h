#pragma once
// A line through points (the web line has two: the animal and the hit point), with a width and a
// colour at each end. A renderer like any other: enabled flag and materials.
#include <vector>

#include "platform/media/renderer.h"

namespace pl {

class LineRenderer : public Renderer {
public:
    PL_COMPONENT(LineRenderer)

    std::vector<Vector3> positions{Vector3{}, Vector3{0, 0, 1}};
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int n);
    // An index outside the line is refused with a warning, as the engine does.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }
    // Summed length of the segments.
    float length() const;

    static void Register(TypeBuilder<LineRenderer>& t) {
        t.Inherit<Renderer>();
        t.Field("positions", &LineRenderer::positions);
        t.Field("startWidth", &LineRenderer::startWidth);
        t.Field("endWidth", &LineRenderer::endWidth);
        t.Field("startColor", &LineRenderer::startColor);
        t.Field("endColor", &LineRenderer::endColor);
        t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    }
};

}  // namespace pl
