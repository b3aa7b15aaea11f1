/*
 * Edits and measures the line's points; a bad index never reaches the vector, as writes are
 * refused and reads give a default point.
 */
#include "platform/media/line_renderer.h"

#include <algorithm>

#include "platform/core/input_quote.h"
#include "platform/core/world.h"

namespace pl {

void LineRenderer::SetPositionCount(int n) {
    // A negative count empties the line; shrinking drops points from the end.
    positions.resize(static_cast<size_t>(std::max(0, n)));
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        world().log().Warning("LineRenderer on " + QuoteInput(gameObject().path()) + ": no position " +
                              std::to_string(index));
        return;
    }
    positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

float LineRenderer::length() const {
    float total = 0;
    // Starts at 1 to pair each point with its predecessor; fewer than two points give 0.
    for (size_t i = 1; i < positions.size(); ++i) total += Vector3::Distance(positions[i - 1], positions[i]);
    return total;
}

}  // namespace pl
