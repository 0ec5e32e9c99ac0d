#pragma once
// A coarse depth picture of the big opaque boxes in a camera's view, so that shapes hidden behind them
// (the rooms beyond a wall, the hall behind a shut door) are left out before the renderer spends its
// main thread on their vertices and its pixels on their depth. Under the software renderer the draw
// calls run on the same thread that then waits for the pixels, so what is never sent is won twice.
//
// It only ever errs towards drawing: a mask pixel holds a depth only where one box face covers the
// whole pixel, and that depth is the face's farthest over it; a shape is hidden only when every mask
// pixel its box could touch holds a depth nearer than the box's nearest point. So the picture is the
// same with the mask as without it.
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Aabb.hpp"

namespace nw {

class OcclusionMask final {
public:
    static constexpr int kWidth = 96, kHeight = 54;  // the view's shape does not matter: all of it maps here

    void begin(const glm::mat4& viewProjection, glm::vec3 eye);
    // A closed opaque box: the unit cube placed by `model`. Its faces turned to the eye go in.
    void addBox(const glm::mat4& model);
    // Whether everything of a world box lies behind what the mask holds.
    bool hides(const Aabb& box) const;

    float depthAt(int x, int y) const { return depth_[static_cast<std::size_t>(y * kWidth + x)]; }

private:
    void addFace(const std::array<glm::vec3, 4>& corners);

    glm::mat4 viewProjection_{1.0f};
    glm::vec3 eye_{0.0f};
    std::vector<float> depth_ = std::vector<float>(static_cast<std::size_t>(kWidth * kHeight), 2.0f);
    // Scratch for one face: which grid corners lie inside it, and its depth there.
    std::vector<unsigned char> inside_;
    std::vector<float> cornerDepth_;
};

}  // namespace nw
