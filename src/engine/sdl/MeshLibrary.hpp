#pragma once
// The unit shapes every MeshRenderer is drawn with: a box of side 1, a cylinder of diameter and height 1
// standing on the y axis, a sphere of diameter 1, a cone of base diameter and height 1 with its point
// up; all centred on the origin.
#include <GLES3/gl3.h>

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Render.hpp"

namespace nw {

class MeshLibrary final {
public:
    struct Vertex {
        glm::vec3 position, normal;
    };
    struct Mesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };

    MeshLibrary() = default;
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;
    ~MeshLibrary();

    void create();  // needs a current GL context
    const Mesh& get(MeshRenderer::Shape shape) const { return meshes_[static_cast<int>(shape)]; }

    // The shapes' geometry, on the CPU (also what a test can check).
    static void box(std::vector<Vertex>& v, std::vector<GLushort>& i);
    static void cylinder(std::vector<Vertex>& v, std::vector<GLushort>& i, int segments);
    static void sphere(std::vector<Vertex>& v, std::vector<GLushort>& i, int stacks, int slices);
    static void cone(std::vector<Vertex>& v, std::vector<GLushort>& i, int segments);
    // Turns every triangle counter-clockwise about its vertices' normal (seen from outside).
    static void orient(const std::vector<Vertex>& v, std::vector<GLushort>& i);

private:
    static Mesh upload(const std::vector<Vertex>& v, std::vector<GLushort>& i);
    std::array<Mesh, 4> meshes_{};
};

}  // namespace nw
