#include "engine/sdl/WorldPass.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace nw {
namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vPosition;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vPosition = world.xyz;
    vNormal = uNormal * aNormal;
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 vPosition;
in vec3 vNormal;
uniform vec4 uColor;
uniform float uEmissive;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uLightPos[16];
uniform vec3 uLightDir[16];
uniform vec3 uLightColor[16];
uniform float uLightRange[16];
uniform vec2 uLightCone[16];
uniform int uObjectLightCount;
uniform int uObjectLights[8];
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uEye - vPosition;
    float eyeDistance = length(toEye);
    vec3 v = toEye / max(eyeDistance, 1e-4);
    if (dot(n, v) < 0.0) n = -n;  // thin walls are seen from both sides
    vec3 lit = uColor.rgb * 0.012;  // a trace of ambient: shapes, not light
    for (int j = 0; j < 8; ++j) {
        if (j >= uObjectLightCount) break;
        int k = uObjectLights[j];
        vec3 l = uLightPos[k] - vPosition;
        float d = length(l);
        l /= max(d, 1e-4);
        float falloff = clamp(1.0 - (d * d) / (uLightRange[k] * uLightRange[k]), 0.0, 1.0);
        falloff *= falloff;
        float spot = smoothstep(uLightCone[k].x, uLightCone[k].y, dot(-l, uLightDir[k]));
        float diffuse = max(dot(n, l), 0.0);
        float specular = pow(max(dot(n, normalize(l + v)), 0.0), 24.0) * 0.12;
        lit += (uColor.rgb * diffuse + specular) * uLightColor[k] * (falloff * spot);
    }
    lit += uColor.rgb * uEmissive;
    float fog = exp(-pow(uFogDensity * eyeDistance, 2.0));
    fragColor = vec4(mix(uFogColor, lit, fog), uColor.a);
}
)";

}  // namespace

bool WorldPass::create(std::string& error) {
    if (!program_.build(kVertex, kFragment, error)) return false;
    meshes_.create();
    loc_ = {program_.uniform("uViewProj"),  program_.uniform("uModel"),       program_.uniform("uNormal"),
            program_.uniform("uColor"),     program_.uniform("uEmissive"),    program_.uniform("uEye"),
            program_.uniform("uFogColor"),  program_.uniform("uFogDensity"),  -1,
            program_.uniform("uLightPos"),  program_.uniform("uLightDir"),    program_.uniform("uLightColor"),
            program_.uniform("uLightRange"), program_.uniform("uLightCone"),   program_.uniform("uObjectLights"),
            program_.uniform("uObjectLightCount")};
    return true;
}

void WorldPass::collect(const Scene& scene) {
    opaque_.clear();
    transparent_.clear();
    lights_.clear();
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->markedForDestroy()) continue;
        for (const auto& c : object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            const glm::mat4& world = object->transform().localToWorld();
            if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get())) {
                Item item;
                item.model = glm::scale(glm::translate(world, mesh->offset), mesh->size);
                item.normal = glm::inverseTranspose(glm::mat3(item.model));
                item.color = mesh->color;
                item.emissive = mesh->emissive;
                item.shape = mesh->shape;
                item.centre = glm::vec3(item.model[3]);
                item.radius = 0.5f * std::sqrt(glm::dot(glm::vec3(item.model[0]), glm::vec3(item.model[0])) +
                                               glm::dot(glm::vec3(item.model[1]), glm::vec3(item.model[1])) +
                                               glm::dot(glm::vec3(item.model[2]), glm::vec3(item.model[2])));
                (mesh->color.a < 0.999f ? transparent_ : opaque_).push_back(item);
            } else if (auto* light = dynamic_cast<const Light*>(c.get())) {
                if (light->intensity <= 0.0f || light->range <= 0.0f) continue;
                LightItem l;
                l.position = glm::vec3(world[3]);
                l.direction = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
                l.color = light->color * light->intensity;
                l.range = light->range;
                if (light->type == Light::Type::Spot) {
                    const float half = glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f);
                    l.cone = {std::cos(half), std::cos(half * 0.75f)};
                }
                lights_.push_back(l);
            }
        }
    }
}

glm::mat4 WorldPass::viewProjection(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    const glm::vec3 eye = t.position();
    const glm::mat4 view = glm::lookAtLH(eye, eye + t.forward(), t.up());
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip,
                                                 camera.farClip);
    return proj * view;
}

void WorldPass::uploadLights(glm::vec3 eye) {
    // The lights that can reach nearest the eye matter most; beyond the budget the farthest go.
    auto reach = [&](const LightItem& l) { return glm::length(l.position - eye) - l.range; };
    if (static_cast<int>(lights_.size()) > kMaxLights)
        std::partial_sort(lights_.begin(), lights_.begin() + kMaxLights, lights_.end(),
                          [&](const LightItem& a, const LightItem& b) { return reach(a) < reach(b); });
    const int count = std::min(kMaxLights, static_cast<int>(lights_.size()));
    glm::vec3 pos[kMaxLights], dir[kMaxLights], color[kMaxLights];
    float range[kMaxLights];
    glm::vec2 cone[kMaxLights];
    for (int k = 0; k < count; ++k) {
        pos[k] = lights_[k].position;
        dir[k] = lights_[k].direction;
        color[k] = lights_[k].color;
        range[k] = lights_[k].range;
        cone[k] = lights_[k].cone;
    }
    lightCount_ = count;
    if (count == 0) return;
    glUniform3fv(loc_.lightPos, count, glm::value_ptr(pos[0]));
    glUniform3fv(loc_.lightDir, count, glm::value_ptr(dir[0]));
    glUniform3fv(loc_.lightColor, count, glm::value_ptr(color[0]));
    glUniform1fv(loc_.lightRange, count, range);
    glUniform2fv(loc_.lightCone, count, glm::value_ptr(cone[0]));
}

void WorldPass::cull(std::vector<Item>& items, const glm::mat4& viewProj, glm::vec3 eye,
                     std::vector<Item*>& out) const {
    // The six planes of the view, from the rows of the projection (each as n.x + d >= 0 inside).
    const glm::mat4 m = glm::transpose(viewProj);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    out.clear();
    for (Item& item : items) {
        bool inside = true;
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), item.centre) + p.w < -item.radius * glm::length(glm::vec3(p))) inside = false;
        if (!inside) continue;
        item.eyeDistance = glm::length(item.centre - eye);
        out.push_back(&item);
    }
}

void WorldPass::drawItems(const std::vector<Item*>& items) {
    GLint touching[kMaxObjectLights];
    for (const Item* item : items) {
        int n = 0;
        for (int k = 0; k < lightCount_ && n < kMaxObjectLights; ++k)
            if (glm::length(lights_[k].position - item->centre) < lights_[k].range + item->radius) touching[n++] = k;
        glUniform1i(loc_.objectLightCount, n);
        if (n > 0) glUniform1iv(loc_.objectLights, n, touching);
        const MeshLibrary::Mesh& mesh = meshes_.get(item->shape);
        glUniformMatrix4fv(loc_.model, 1, GL_FALSE, glm::value_ptr(item->model));
        glUniformMatrix3fv(loc_.normal, 1, GL_FALSE, glm::value_ptr(item->normal));
        glUniform4fv(loc_.color, 1, glm::value_ptr(item->color));
        glUniform1f(loc_.emissive, item->emissive);
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
    }
}

void WorldPass::draw(const Camera& camera, float aspect) {
    const glm::vec3 eye = camera.transform().position();
    const glm::mat4 viewProj = viewProjection(camera, aspect);
    program_.use();
    glUniformMatrix4fv(loc_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(loc_.eye, 1, glm::value_ptr(eye));
    glUniform3fv(loc_.fogColor, 1, glm::value_ptr(glm::vec3(camera.background)));
    glUniform1f(loc_.fogDensity, camera.fogDensity);
    uploadLights(eye);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the shapes wind counter-clockwise about their outward normals; the view is left-handed
    // Nearest first, so hidden surfaces fail the depth test before they are lit.
    cull(opaque_, viewProj, eye, visible_);
    std::sort(visible_.begin(), visible_.end(), [](const Item* a, const Item* b) { return a->eyeDistance < b->eyeDistance; });
    drawItems(visible_);
    // Glass and fading things last, farthest first, without hiding what is behind them.
    cull(transparent_, viewProj, eye, visible_);
    std::sort(visible_.begin(), visible_.end(), [](const Item* a, const Item* b) { return a->eyeDistance > b->eyeDistance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawItems(visible_);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace nw
