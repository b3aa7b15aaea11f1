#pragma once
// One linked OpenGL program from vertex and fragment source, with its uniforms looked up by name
// once. A source that does not compile or link throws std::runtime_error with the driver's log.
#include <string>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/window/mat4.h"

namespace pl {

class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    void Set(const char* name, const Mat4& m);
    void Set(const char* name, const Vector3& v);
    void Set(const char* name, const Vector2& v);
    void Set(const char* name, const Color& c);
    void Set(const char* name, float v);
    void Set(const char* name, int v);
    // Three-by-three upper part of `m`, for normals.
    void SetNormalMatrix(const char* name, const Mat4& m);

private:
    int Location(const char* name);
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace pl
