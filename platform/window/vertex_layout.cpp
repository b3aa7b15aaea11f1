/*
 * Turns a list of attribute sizes into OpenGL attribute pointers over one interleaved float
 * buffer.
 */
#include "platform/window/vertex_layout.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace pl {

void SetFloatVertexLayout(std::initializer_list<int> sizes) {
    int total = 0;
    for (int s : sizes) total += s;
    // For sizes {3, 2} the stride is 20 bytes and the offsets are 0 and 12.
    const auto stride = static_cast<GLsizei>(sizeof(float) * static_cast<unsigned>(total));
    GLuint index = 0;
    std::uintptr_t offset = 0;
    for (int s : sizes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, s, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += sizeof(float) * static_cast<unsigned>(s);
        ++index;
    }
}

}  // namespace pl
