/*
 * Streams per-instance data into one GL buffer and draws ranges of it with instancing. After
 * create() has made the buffer, attach() switches on the instance locations in a mesh's vertex
 * array; then staging() is filled, upload() sends it and draw() picks a range out of it. Each
 * upload() replaces the buffer's contents, so a batch has to be drawn before the next one is
 * uploaded.
 */
#include "engine/sdl/ShapeInstances.hpp"

#include <cstddef>

namespace nw {
namespace {

constexpr GLuint kModel = 2, kNormal = 6, kColor = 9, kSurface = 10;
static_assert(sizeof(ShapeInstances::Instance) == 31 * sizeof(float), "tightly packed floats");
static_assert(kSurface == kColor + 1 && kColor == kNormal + 3 && kNormal == kModel + 4);

}  // namespace

ShapeInstances::~ShapeInstances() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void ShapeInstances::create() {
    glGenBuffers(1, &buffer_);
}

void ShapeInstances::upload() {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // A fresh store each pass: a GPU still drawing the last one keeps it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Instance)),
                 staging_.data(), GL_STREAM_DRAW);
}

void ShapeInstances::attach(const MeshLibrary::Mesh& mesh) {
    glBindVertexArray(mesh.vao);
    for (GLuint location = kModel; location <= kSurface; ++location) {
        glEnableVertexAttribArray(location);
        // Divisor 1 steps the attribute once per instance; 0 would step it per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
}

void ShapeInstances::draw(const MeshLibrary::Mesh& mesh, std::size_t first, std::size_t count) {
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // GL takes an attribute's start as a byte offset in the form of a pointer. An Instance is 31
    // floats, 124 bytes, so with first = 3 the normal, 64 bytes in, starts at 3 * 124 + 64 = 436.
    const auto at = [&](std::size_t member) {
        return reinterpret_cast<const void*>(first * sizeof(Instance) + member);
    };
    constexpr GLsizei stride = sizeof(Instance);
    // A matrix attribute fills one location per column, so the model takes 2 to 5.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, model) + c * sizeof(glm::vec4)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(kNormal + c, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, normal) + c * sizeof(glm::vec3)));
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
    glVertexAttribPointer(kSurface, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, surface)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
}

}  // namespace nw
