#pragma once
// Lays its children out in cells, in sibling order: along a row (or a column) of `maxPerLine` cells,
// then the next line (0: a single line). With `hideInactive` only shown children take cells, so
// hiding a button closes the gap. The grid re-lays on its next update whenever a child was shown or
// hidden, added or removed, or Reposition() was asked; RepositionNow() lays out at once.
#include <vector>

#include "platform/core/component.h"

namespace pl {

enum class GridArrangement { Horizontal, Vertical };

class Grid : public Component {
public:
    PL_COMPONENT(Grid)

    GridArrangement arrangement = GridArrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;

    void Reposition() { dirty_ = true; }
    void RepositionNow();
    int layoutCount() const { return layoutCount_; }

    void Start() override { RepositionNow(); }
    void Update() override;

    static void Register(TypeBuilder<Grid>& t);

private:
    std::vector<Ref<Transform>> Placed() const;
    void Lay(const std::vector<Ref<Transform>>& cells);
    std::vector<Ref<Transform>> laidOut_;
    bool dirty_ = true;
    int layoutCount_ = 0;
};

}  // namespace pl
