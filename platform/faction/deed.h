#pragma once
// A deed as a member remembers it.
#include <string>
#include <vector>

#include "platform/faction/guid.h"

namespace pl {

struct Deed {
    Guid id;
    std::string tag;
    int actorId = 0;   // faction ID of who did it
    int targetId = 0;  // faction ID of whom it was done to
    float impact = 0.0f;
    std::vector<float> traitValues;  // one per personality trait: how much the deed speaks to it
    int repeatCount = 1;
    float confidence = 1.0f;
    float pleasure = 0.0f;
    float arousal = 0.0f;
    float dominance = 0.0f;
    // On the model's clock. The short-term expiry counts only while the deed is in short-term memory.
    double shortTermExpiry = 0.0;
    double longTermExpiry = 0.0;
};

}  // namespace pl
