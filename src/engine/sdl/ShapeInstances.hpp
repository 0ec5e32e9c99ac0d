#pragma once
// What each shape of an instanced draw brings with it: its placement, colour and surface scale, streamed
// to the GPU once a pass. The unit shapes' vertex arrays read them as attributes from location 2 on;
// with no base instance in GLES 3.0, each draw points them at its own first shape.
#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/sdl/MeshLibrary.hpp"

namespace nw {

class ShapeInstances final {
public:
    struct Instance {
        glm::mat4 model{1.0f};    // location 2..5
        glm::mat3 normal{1.0f};   // location 6..8: the model's inverse transpose
        glm::vec4 color{1.0f};    // location 9
        glm::vec2 surface{0.0f};  // location 10: emissive, and the surface picture's tiles per metre
    };

    ShapeInstances() = default;
    ShapeInstances(const ShapeInstances&) = delete;
    ShapeInstances& operator=(const ShapeInstances&) = delete;
    ~ShapeInstances();

    void create();  // needs a current GL context
    // Turns on the instance attributes of a unit shape's vertex array, once.
    static void attach(const MeshLibrary::Mesh& mesh);
    std::vector<Instance>& staging() { return staging_; }  // filled by the caller, then uploaded
    void upload();
    // Draws `count` of the uploaded instances from `first` on as the unit shape `mesh`.
    void draw(const MeshLibrary::Mesh& mesh, std::size_t first, std::size_t count);

private:
    GLuint buffer_ = 0;
    std::vector<Instance> staging_;
};

}  // namespace nw
