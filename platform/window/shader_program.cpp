/*
 * Compiles two shader sources, links them into a program and sends uniform values to it by name.
 * The setters go through Location, which asks the driver once per name and keeps the answer. They
 * write to whichever program is current, so Use must come before Set or SetNormalMatrix.
 */
#include "platform/window/shader_program.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <vector>

namespace pl {

namespace {

unsigned Compile(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed character, so the log reads as an empty string when the driver
        // reports no length.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(s, length, nullptr, log.data());
        glDeleteShader(s);
        throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log.data());
    }
    return s;
}

}  // namespace

// A constructor that throws gets no destructor call, so each failure path deletes what it has
// created so far.
ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource);
    unsigned fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The linked program keeps its own executable; the attached shader objects are only marked
    // here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, name);
    // A name the program does not use gives -1, which is kept as well; OpenGL silently ignores
    // uniform calls at -1.
    locations_.emplace(name, loc);
    return loc;
}

void ShaderProgram::Set(const char* name, const Mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.data());
}
void ShaderProgram::Set(const char* name, const Vector3& v) {
    glUniform3f(Location(name), v.x, v.y, v.z);
}
void ShaderProgram::Set(const char* name, const Vector2& v) {
    glUniform2f(Location(name), v.x, v.y);
}
void ShaderProgram::Set(const char* name, const Color& c) {
    glUniform4f(Location(name), c.r, c.g, c.b, c.a);
}
void ShaderProgram::Set(const char* name, float v) {
    glUniform1f(Location(name), v);
}
void ShaderProgram::Set(const char* name, int v) {
    glUniform1i(Location(name), v);
}

// Nothing is divided by the determinant, so a flattened matrix yields no infinities. Scaling x by
// 2 gives the diagonal 1, 2, 2: the normal (1, 1, 0) becomes (1, 2, 0), still square to the
// stretched surface.
void ShaderProgram::SetNormalMatrix(const char* name, const Mat4& m) {
    // The inverse transpose of the upper three by three, up to a positive factor (the shader
    // renormalises): the cofactors, turned round when the matrix mirrors.
    auto a = [&m](int r, int c) { return m.at(r, c); };
    float cof[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Taking the next two indexes cyclically builds the alternating cofactor signs in.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cof[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
    const float det = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
    const float sign = det < 0 ? -1.0f : 1.0f;
    float n[9];
    // OpenGL reads the nine floats column by column.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) n[col * 3 + row] = cof[row][col] * sign;
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, n);
}

}  // namespace pl
