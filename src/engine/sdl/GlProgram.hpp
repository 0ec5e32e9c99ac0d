#pragma once
// A linked GLSL ES program and its uniform locations.
#include <GLES3/gl3.h>

#include <string>

namespace nw {

class GlProgram final {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace nw
