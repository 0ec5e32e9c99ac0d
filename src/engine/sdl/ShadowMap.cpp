/*
 * Keeps a depth-only texture drawn from a spot light, with the matrices to draw and sample it. A
 * caller runs create() once with a GL context current, builds viewProjection(), asks redrawFor(),
 * and on true calls begin() and draws the casters; textureMatrix() then serves the lookup.
 */
#include "engine/sdl/ShadowMap.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace nw {

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void ShadowMap::create() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler then returns the outcome of reference <= stored depth, blended between
    // neighbours by the linear filter, rather than the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

glm::mat4 ShadowMap::viewProjection(glm::vec3 position, glm::vec3 direction, float cosHalfAngle,
                                    float range) {
    const glm::vec3 forward = glm::normalize(direction);
    // Any up that is not along the beam will do: the map is square and the cone round.
    const glm::vec3 up = std::fabs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAtLH(position, position + forward, up);
    // A little wider than the cone, so its soft edge is in the map too.
    const float half = std::acos(std::clamp(cosHalfAngle, 0.0f, 1.0f));
    // A half angle of 20 degrees gives 44 in all. One of 90 would give 198, which no perspective
    // can hold, so the angle stops at 170.
    const float fov = std::min(2.0f * half * 1.1f, glm::radians(170.0f));
    return glm::perspectiveLH_NO(fov, 1.0f, 0.05f, std::max(range, 0.1f)) * view;
}

glm::mat4 ShadowMap::textureMatrix(const glm::mat4& viewProjection) {
    // Scales first, then shifts: after the divide by w, -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
    const glm::mat4 half = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)), glm::vec3(0.5f));
    return half * viewProjection;
}

bool ShadowMap::redrawFor(const glm::mat4& viewProjection, std::span<const Caster> casters) {
    next_.clear();
    const auto add = [&](const glm::mat4& m) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) next_.push_back(m[c][r]);
    };
    add(viewProjection);
    for (const Caster& c : casters) {
        add(c.model);
        next_.push_back(static_cast<float>(c.shape));
    }
    // Two casters make 16 + 2 * 17 = 50 numbers. The comparison is exact and in order, so the same
    // casters listed differently count as a change. A true answer already records them as drawn,
    // so the caller must then draw.
    if (next_ == drawnFor_) return false;
    std::swap(next_, drawnFor_);
    return true;
}

void ShadowMap::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    // glClear obeys the depth mask, so a mask left off would keep the old depths.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace nw
