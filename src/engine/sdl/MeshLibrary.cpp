/*
 * Generates four unit shapes on the CPU, each fitting a cube of side 1 at the origin, and uploads
 * each into its own vertex array. The generators append positions, outward normals and 16-bit
 * indices to shared vectors, and need not care about winding because upload runs orient over the
 * triangles first. create empties the vectors between shapes and files each mesh under its enum
 * value. The destructor frees the buffers, so the GL context must outlive the library.
 */
#include "engine/sdl/MeshLibrary.hpp"

#include <cmath>
#include <cstddef>
#include <utility>

namespace nw {
namespace {

constexpr float kPi = 3.14159265358979f;

// Adds one face of the unit cube, centred half a unit along n. u and w must be unit vectors
// spanning the face. Corners are not shared between faces, since each face needs its own flat
// normal.
void quad(std::vector<MeshLibrary::Vertex>& v, std::vector<GLushort>& i, glm::vec3 n, glm::vec3 u,
          glm::vec3 w) {
    const auto base = static_cast<GLushort>(v.size());
    const glm::vec3 c = n * 0.5f;
    v.push_back({c - u * 0.5f - w * 0.5f, n});
    v.push_back({c + u * 0.5f - w * 0.5f, n});
    v.push_back({c + u * 0.5f + w * 0.5f, n});
    v.push_back({c - u * 0.5f + w * 0.5f, n});
    for (GLushort k : {0, 1, 2, 0, 2, 3}) i.push_back(static_cast<GLushort>(base + k));
}

}  // namespace

void MeshLibrary::box(std::vector<Vertex>& v, std::vector<GLushort>& i) {
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // In all six calls u cross w points into the box (z cross y is -x for the +x face), so orient
    // turns every one of these triangles round.
    quad(v, i, x, z, y);
    quad(v, i, -x, y, z);
    quad(v, i, y, x, z);
    quad(v, i, -y, z, x);
    quad(v, i, z, y, x);
    quad(v, i, -z, x, y);
}

void MeshLibrary::cylinder(std::vector<Vertex>& v, std::vector<GLushort>& i, int segments) {
    // The seam is stored twice, at angle 0 and again at a full turn, so the last segment needs no
    // wrap-around: 24 segments give 25 pairs, 50 vertices.
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 n{std::cos(a), 0.0f, std::sin(a)};
        v.push_back({n * 0.5f + glm::vec3(0, -0.5f, 0), n});
        v.push_back({n * 0.5f + glm::vec3(0, 0.5f, 0), n});
    }
    for (int s = 0; s < segments; ++s) {
        // Indices count from 0 with no base added, so v must be empty when this is called.
        const auto b = static_cast<GLushort>(s * 2);
        for (int k : {0, 1, 3, 0, 3, 2}) i.push_back(static_cast<GLushort>(b + k));
    }
    // The caps repeat the rim positions because their normals point straight down or up, not
    // outwards. Each cap is a fan of one centre and segments + 1 rim points; with 24 segments the
    // last triangle uses centre + 24 and centre + 25.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 n{0, side, 0};
        const auto centre = static_cast<GLushort>(v.size());
        v.push_back({n * 0.5f, n});
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            v.push_back({glm::vec3(std::cos(a) * 0.5f, side * 0.5f, std::sin(a) * 0.5f), n});
        }
        for (int s = 0; s < segments; ++s) {
            i.push_back(centre);
            i.push_back(static_cast<GLushort>(centre + 1 + s));
            i.push_back(static_cast<GLushort>(centre + 2 + s));
        }
    }
}

void MeshLibrary::cone(std::vector<Vertex>& v, std::vector<GLushort>& i, int segments) {
    // The side leans in by atan(0.5): each slice's normal tilts up by as much.
    const float up = 0.5f / std::sqrt(1.25f), out = 1.0f / std::sqrt(1.25f);
    // Slices share no vertices, because the tip needs a different normal in each: 24 slices make
    // 72 side vertices.
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        // The tip has no direction of its own, so it takes the slice's middle angle. The first of
        // 24 slices spans 0 to 15 degrees and its tip normal faces 7.5.
        const float am = (a0 + a1) * 0.5f;
        const auto base = static_cast<GLushort>(v.size());
        for (const float a : {a0, a1}) {
            const glm::vec3 rim{std::cos(a) * 0.5f, -0.5f, std::sin(a) * 0.5f};
            v.push_back({rim, {std::cos(a) * out, up, std::sin(a) * out}});
        }
        v.push_back({{0.0f, 0.5f, 0.0f}, {std::cos(am) * out, up, std::sin(am) * out}});
        for (int k : {0, 2, 1}) i.push_back(static_cast<GLushort>(base + k));
    }
    const glm::vec3 down{0, -1, 0};
    const auto centre = static_cast<GLushort>(v.size());
    v.push_back({down * 0.5f, down});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        v.push_back({glm::vec3(std::cos(a) * 0.5f, -0.5f, std::sin(a) * 0.5f), down});
    }
    for (int s = 0; s < segments; ++s) {
        i.push_back(centre);
        i.push_back(static_cast<GLushort>(centre + 1 + s));
        i.push_back(static_cast<GLushort>(centre + 2 + s));
    }
}

// Lays a grid of stacks + 1 rings by slices + 1 points, from the top pole down, with the seam
// column doubled. 12 by 24 gives 13 * 25 = 325 vertices, well within 16-bit indices. Like the
// cylinder it indexes from 0 and needs v empty.
void MeshLibrary::sphere(std::vector<Vertex>& v, std::vector<GLushort>& i, int stacks, int slices) {
    for (int st = 0; st <= stacks; ++st) {
        const float phi = kPi * static_cast<float>(st) / static_cast<float>(stacks);
        for (int sl = 0; sl <= slices; ++sl) {
            const float theta = 2.0f * kPi * static_cast<float>(sl) / static_cast<float>(slices);
            const glm::vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta)};
            v.push_back({n * 0.5f, n});
        }
    }
    const int row = slices + 1;
    for (int st = 0; st < stacks; ++st)
        for (int sl = 0; sl < slices; ++sl) {
            // a lies on the upper ring and b directly below it on the next. In the stacks touching
            // a pole, one triangle of each cell collapses to practically no area and draws
            // nothing.
            const auto a = static_cast<GLushort>(st * row + sl);
            const auto b = static_cast<GLushort>(a + row);
            for (GLushort k : {a, b, static_cast<GLushort>(a + 1), static_cast<GLushort>(a + 1), b,
                               static_cast<GLushort>(b + 1)})
                i.push_back(k);
        }
}

// Makes every triangle counter-clockwise seen from outside, GL's default front face, so culling
// back faces removes the inner side. It compares the geometric normal with the sum of the three
// vertex normals, which must therefore point outwards, and swaps two indices when they disagree. A
// triangle of exactly zero area gives 0 and is left alone.
void MeshLibrary::orient(const std::vector<Vertex>& v, std::vector<GLushort>& i) {
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const glm::vec3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        const glm::vec3 n = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
        if (glm::dot(glm::cross(b - a, c - a), n) < 0.0f) std::swap(i[t + 1], i[t + 2]);
    }
}

// Takes the indices by non-const reference because orient rewrites them in place.
MeshLibrary::Mesh MeshLibrary::upload(const std::vector<Vertex>& v, std::vector<GLushort>& i) {
    orient(v, i);
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    // The vertex array records this binding, so it has to be made while the array is bound. The
    // vertex buffer is recorded by the attribute pointer calls instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(i.size() * sizeof(GLushort)), i.data(),
                 GL_STATIC_DRAW);
    // Position goes to attribute 0 and normal to 1; a shader drawing these meshes must use the
    // same locations.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(i.size());
    return m;
}

void MeshLibrary::create() {
    std::vector<Vertex> v;
    std::vector<GLushort> i;
    box(v, i);
    meshes_[static_cast<int>(MeshRenderer::Shape::Box)] = upload(v, i);
    // Without emptying both vectors the next shape would upload the last one's triangles again,
    // and the cylinder's and sphere's indices would point at the wrong vertices.
    v.clear();
    i.clear();
    cylinder(v, i, 24);
    meshes_[static_cast<int>(MeshRenderer::Shape::Cylinder)] = upload(v, i);
    v.clear();
    i.clear();
    sphere(v, i, 12, 24);
    meshes_[static_cast<int>(MeshRenderer::Shape::Sphere)] = upload(v, i);
    v.clear();
    i.clear();
    cone(v, i, 24);
    meshes_[static_cast<int>(MeshRenderer::Shape::Cone)] = upload(v, i);
}

MeshLibrary::~MeshLibrary() {
    for (Mesh& m : meshes_) {
        // Slots that were never filled, as when create was not called, have no GL objects to
        // delete.
        if (!m.vao) continue;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
}

}  // namespace nw
