/*
 * Places children in cells by local position, but only when the list of children that should have
 * one differs from the list last laid out, or a re-lay was asked for. The list kept in laidOut_ is
 * what each update compares against.
 */
#include "platform/ui/grid.h"

#include "platform/core/game_object.h"

namespace pl {

std::vector<Ref<Transform>> Grid::Placed() const {
    std::vector<Ref<Transform>> out;
    for (Transform* c : transform().children())
        if (!hideInactive || c->gameObject().activeSelf()) out.emplace_back(c);
    return out;
}

void Grid::Update() {
    auto cells = Placed();
    // Order counts in the comparison, so moved siblings re-lay too; a changed cellWidth or
    // maxPerLine does not, and needs Reposition().
    if (dirty_ || cells != laidOut_) Lay(cells);
}

void Grid::RepositionNow() {
    Lay(Placed());
}

void Grid::Lay(const std::vector<Ref<Transform>>& cells) {
    dirty_ = false;
    ++layoutCount_;
    int x = 0, y = 0;
    for (const auto& r : cells) {
        Transform* t = r.get();
        if (!t) continue;
        Vector3 p = t->localPosition();
        p.x = cellWidth * static_cast<float>(x);
        p.y = -cellHeight * static_cast<float>(y);
        t->SetLocalPosition(p);
        // Next cell: along the line, wrapping after maxPerLine.
        int& along = arrangement == GridArrangement::Horizontal ? x : y;
        int& across = arrangement == GridArrangement::Horizontal ? y : x;
        if (++along >= maxPerLine && maxPerLine > 0) {
            along = 0;
            ++across;
        }
    }
    laidOut_ = cells;
}

void Grid::Register(TypeBuilder<Grid>& t) {
    t.Field("arrangement", &Grid::arrangement);
    t.Field("cellWidth", &Grid::cellWidth);
    t.Field("cellHeight", &Grid::cellHeight);
    t.Field("maxPerLine", &Grid::maxPerLine);
    t.Field("hideInactive", &Grid::hideInactive);
    t.Method("Reposition", &Grid::Reposition);
    t.Method("RepositionNow", &Grid::RepositionNow);
}

}  // namespace pl
