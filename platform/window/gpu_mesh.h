#pragma once
// A mesh uploaded to OpenGL: one vertex array with its vertex and index buffers. Uploading again
// replaces the contents (the terrain does so when it is rebuilt).
#include <cstddef>

#include "platform/window/mesh_data.h"

namespace pl {

class GpuMesh {
public:
    GpuMesh() = default;
    explicit GpuMesh(const MeshData& data) { Upload(data); }
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const MeshData& data);
    void Draw() const;
    bool empty() const { return count_ == 0; }
    std::size_t triangles() const { return count_ / 3; }

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t count_ = 0;
};

}  // namespace pl
