#pragma once
// Pushes the terrain materials' parameters (rain, puddles) into the terrain shader. Headless, a
// resync is counted so that readers see it was asked for.
#include "platform/core/component.h"

namespace pl {

class TerrainShaderSync : public Component {
public:
    PL_COMPONENT(TerrainShaderSync)

    void Resync() { ++resyncs_; }
    int resyncCount() const { return resyncs_; }

    static void Register(TypeBuilder<TerrainShaderSync>& t) {
        t.Method("Resync", &TerrainShaderSync::Resync);
    }

private:
    int resyncs_ = 0;
};

}  // namespace pl
