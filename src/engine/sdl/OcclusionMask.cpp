#include "engine/sdl/OcclusionMask.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nw {
namespace {

constexpr float kEdgeMargin = 0.02f;   // mask pixels: a pixel must lie this well inside a face to count
constexpr float kDepthMargin = 1e-5f;  // of normalised depth: a shape must be this far behind to go
constexpr float kNearW = 1e-4f;

// A point in the mask: x, y in mask pixels, z the normalised depth (-1 at the near plane, 1 at the far);
// none when it lies on or behind the eye's plane, where it may be anywhere on screen.
std::optional<glm::vec3> project(const glm::mat4& viewProjection, glm::vec3 world) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    if (!(clip.w > kNearW)) return std::nullopt;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return glm::vec3{(ndc.x * 0.5f + 0.5f) * OcclusionMask::kWidth,
                     (ndc.y * 0.5f + 0.5f) * OcclusionMask::kHeight, ndc.z};
}

}  // namespace

void OcclusionMask::begin(const glm::mat4& viewProjection, glm::vec3 eye) {
    viewProjection_ = viewProjection;
    eye_ = eye;
    std::fill(depth_.begin(), depth_.end(), 2.0f);  // beyond the far plane: nothing in front
}

void OcclusionMask::addBox(const glm::mat4& model) {
    const glm::vec3 centre(model[3]);
    const glm::vec3 axes[3] = {glm::vec3(model[0]) * 0.5f, glm::vec3(model[1]) * 0.5f,
                               glm::vec3(model[2]) * 0.5f};
    for (int k = 0; k < 3; ++k) {
        const glm::vec3 u = axes[(k + 1) % 3], v = axes[(k + 2) % 3];
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 middle = centre + axes[k] * side;
            glm::vec3 outward = glm::cross(u, v);
            if (glm::dot(outward, axes[k] * side) < 0.0f) outward = -outward;
            if (glm::dot(outward, middle - eye_) >= 0.0f) continue;  // turned away: the renderer culls it
            addFace({middle - u - v, middle + u - v, middle + u + v, middle - u + v});
        }
    }
}

void OcclusionMask::addFace(const std::array<glm::vec3, 4>& corners) {
    std::array<glm::vec3, 4> p;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<glm::vec3> q = project(viewProjection_, corners[i]);
        // Cut by the near or far plane: what is drawn of it is not all of it.
        if (!q || q->z < -1.0f || q->z > 1.0f) return;
        p[i] = *q;
    }
    float area = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 &a = p[i], &b = p[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-4f) return;  // edge on
    const float turn = area > 0.0f ? 1.0f : -1.0f;
    // The depth over the face: a plane in the mask's x, y, as it is in the renderer's window.
    const glm::vec3 e1 = p[1] - p[0], e2 = p[2] - p[0];
    const float det = e1.x * e2.y - e2.x * e1.y;
    if (std::fabs(det) < 1e-6f) return;
    const float a = (e1.z * e2.y - e2.z * e1.y) / det, b = (e1.x * e2.z - e2.x * e1.z) / det;
    const float c = p[0].z - a * p[0].x - b * p[0].y;

    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const glm::vec3& q : p) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::ceil(minX))),
              x1 = std::min(kWidth, static_cast<int>(std::floor(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(minY))),
              y1 = std::min(kHeight, static_cast<int>(std::floor(maxY)));
    if (x1 - x0 < 1 || y1 - y0 < 1) return;  // covers no whole pixel
    // Each edge as a signed distance in mask pixels, positive inside.
    std::array<glm::vec3, 4> edges;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 &from = p[i], &to = p[(i + 1) % 4];
        const float dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 1e-6f)) return;
        const float ax = -dy * turn / length, ay = dx * turn / length;
        edges[i] = {ax, ay, -(ax * from.x + ay * from.y)};
    }
    const int cols = x1 - x0 + 1, rows = y1 - y0 + 1;
    inside_.assign(static_cast<std::size_t>(cols * rows), 0);
    cornerDepth_.resize(static_cast<std::size_t>(cols * rows));
    for (int gy = 0; gy < rows; ++gy)
        for (int gx = 0; gx < cols; ++gx) {
            const float x = static_cast<float>(x0 + gx), y = static_cast<float>(y0 + gy);
            bool in = true;
            for (const glm::vec3& e : edges) in = in && e.x * x + e.y * y + e.z >= kEdgeMargin;
            const std::size_t at = static_cast<std::size_t>(gy * cols + gx);
            inside_[at] = in;
            cornerDepth_[at] = a * x + b * y + c;
        }
    for (int gy = 0; gy + 1 < rows; ++gy)
        for (int gx = 0; gx + 1 < cols; ++gx) {
            const std::size_t at = static_cast<std::size_t>(gy * cols + gx), right = at + 1,
                              below = at + static_cast<std::size_t>(cols), diagonal = below + 1;
            if (!(inside_[at] && inside_[right] && inside_[below] && inside_[diagonal])) continue;
            // Flat over the pixel, so its farthest is at a corner.
            const float farthest = std::max(
                {cornerDepth_[at], cornerDepth_[right], cornerDepth_[below], cornerDepth_[diagonal]});
            float& held = depth_[static_cast<std::size_t>((y0 + gy) * kWidth + x0 + gx)];
            held = std::min(held, farthest);
        }
}

bool OcclusionMask::hides(const Aabb& box) const {
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, nearest = 1e30f;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                               i & 4 ? box.max.z : box.min.z};
        const std::optional<glm::vec3> q = project(viewProjection_, corner);
        if (!q || q->z < -1.0f) return false;  // reaches the eye's plane or is in front of the near one
        minX = std::min(minX, q->x), maxX = std::max(maxX, q->x);
        minY = std::min(minY, q->y), maxY = std::max(maxY, q->y);
        nearest = std::min(nearest, q->z);
    }
    if (!(maxX >= 0.0f && minX <= kWidth && maxY >= 0.0f && minY <= kHeight)) return false;
    // A pixel's worth round it: the box's own pixels are within its corners' rectangle.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    const int x1 = std::min(kWidth - 1, static_cast<int>(std::floor(maxX)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int y1 = std::min(kHeight - 1, static_cast<int>(std::floor(maxY)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!(depthAt(x, y) < nearest - kDepthMargin)) return false;
    return true;
}

}  // namespace nw
