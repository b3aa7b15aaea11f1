/*
 * Keeps one indexed triangle mesh in OpenGL objects. Upload creates the vertex array and both
 * buffers on first use, then fills them; Draw replays the stored index count. All calls, the
 * destructor included, need the OpenGL context current.
 */
#include "platform/window/gpu_mesh.h"

#include <epoxy/gl.h>

#include "platform/window/vertex_layout.h"
namespace pl {

GpuMesh::~GpuMesh() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const MeshData& data) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        static_assert(sizeof(MeshVertex) == sizeof(float) * 10, "position, normal, colour");
        // The ten floats split into three for position, three for normal and four for colour, in
        // MeshVertex's order.
        SetFloatVertexLayout({3, 3, 4});
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // Needs no bind of its own: the vertex array remembers its index buffer from the first upload.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    count_ = data.indices.size();
}

void GpuMesh::Draw() const {
    if (!count_) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count_), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace pl
