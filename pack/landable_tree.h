#pragma once
// A tree a flying family can land in: element 0 of each list is the player's place, element i + 1
// the place of the member in mate spot i. Species that hang use the hang spots.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class LandableTree : public pl::Component {
public:
    PL_COMPONENT(LandableTree)

    std::vector<pl::Ref<pl::Transform>> landSpots;
    std::vector<pl::Ref<pl::Transform>> hangSpots;  // as many as landSpots

    static void Register(pl::TypeBuilder<LandableTree>& t) {
        t.Field("landSpots", &LandableTree::landSpots);
        t.Field("hangSpots", &LandableTree::hangSpots);
    }
};
