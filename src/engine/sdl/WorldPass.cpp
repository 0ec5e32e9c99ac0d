/*
 * Draws the 3D scene with a short light list per shape. collect() turns active meshes and lights
 * into plain items, drawShadows() renders the shadowed light's depth map from them, and draw()
 * culls, assigns lights, sorts and issues instanced draws; the later steps read what the earlier
 * ones left in the members, so they belong in that order. The lists of Item pointers point into
 * opaque_ and transparent_ and go stale at the next collect(). stage() has one instance buffer and
 * one batcher for all its users, so a batch must be drawn before the next is staged.
 */
#include "engine/sdl/WorldPass.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <typeinfo>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/sdl/LightReach.hpp"

namespace nw {
namespace {

// The body after "#version 300 es" and "#define SHADOW 0|1".
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;  // the shape's own, one per instance from here on
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec2 aSurface;  // emissive; the surface picture's tiles per metre
uniform mat4 uViewProj;
out vec3 vPosition;
out vec3 vNormal;
flat out vec4 vColor;
flat out float vEmissive;
out vec2 vUv;
invariant gl_Position;  // the same depth as the depth pass, to the bit
#if SHADOW
uniform mat4 uShadowMatrix;  // world to the shadow map's texture coordinates and depth
out vec4 vShadow;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
#if SHADOW
    vShadow = uShadowMatrix * world;
#endif
    vPosition = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vEmissive = aSurface.x;
    gl_Position = uViewProj * world;
    // The picture lies on each face in world metres, across the face's own axes, upright on walls.
    vec3 facing = abs(normalize(vNormal));
    vec2 across = facing.x >= max(facing.y, facing.z) ? world.zy : (facing.y >= facing.z ? world.xz : world.xy);
    vUv = vec2(across.x, -across.y) * aSurface.y;
}
)";

// The body after "#define LIGHTS n" and "#define SHADOW 0|1" (n at least 1 where either is compiled in).
const char* kFragment = R"(
precision highp float;
in vec3 vPosition;
in vec3 vNormal;
flat in vec4 vColor;
flat in float vEmissive;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
#if LIGHTS > 0
uniform vec3 uLightPos[LIGHTS];
uniform vec3 uLightDir[LIGHTS];
uniform vec3 uLightColor[LIGHTS];
uniform float uLightRange[LIGHTS];
uniform vec2 uLightCone[LIGHTS];
uniform vec3 uLightBoxMin[LIGHTS];  // the region each light may reach: none of it through a wall
uniform vec3 uLightBoxMax[LIGHTS];
#endif
#if SHADOW
uniform highp sampler2DShadow uShadowMap;
uniform int uShadowLight;  // which of the shape's lights the map belongs to
in vec4 vShadow;
float shadowLight() {  // 1 where the shadowed light sees this point, 0 where a shape hides it
    if (vShadow.w <= 0.0) return 1.0;
    return texture(uShadowMap, vShadow.xyz / vShadow.w);
}
#endif
in vec2 vUv;
uniform sampler2D uSurface;
out vec4 fragColor;
void main() {
    vec3 toEye = uEye - vPosition;
    float eyeDistance = length(toEye);
    vec3 lit = vColor.rgb * (0.012 + vEmissive);  // a trace of ambient: shapes, not light
#if LIGHTS > 0
    vec3 n = normalize(vNormal);
    vec3 v = toEye / max(eyeDistance, 1e-4);
#if SHADOW
    float shadow = shadowLight();
#endif
    for (int k = 0; k < LIGHTS; ++k) {
        vec3 l = uLightPos[k] - vPosition;
        float d2 = dot(l, l);
        l *= inversesqrt(max(d2, 1e-8));
        float falloff = clamp(1.0 - d2 / (uLightRange[k] * uLightRange[k]), 0.0, 1.0);
        vec3 inside = step(uLightBoxMin[k], vPosition) * step(vPosition, uLightBoxMax[k]);
        falloff *= falloff * inside.x * inside.y * inside.z;
        float spot = smoothstep(uLightCone[k].x, uLightCone[k].y, dot(-l, uLightDir[k]));
#if SHADOW
        spot *= k == uShadowLight ? shadow : 1.0;
#endif
        float diffuse = max(dot(n, l), 0.0);
        float h = max(dot(n, normalize(l + v)), 0.0);
        float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4;
        lit += (vColor.rgb * diffuse + h8 * h8 * 0.12) * uLightColor[k] * (falloff * spot);
    }
#endif
    lit *= texture(uSurface, vUv).rgb;  // the surface's picture tints all its light alike
    float f = uFogDensity * eyeDistance;
    fragColor = vec4(mix(uFogColor, lit, exp(-f * f)), vColor.a);
}
)";

// The position comes from the same expression as in the lit vertex shader, and both mark it
// invariant. draw() compares the two depths with GL_LEQUAL, so a change to one formula must be
// made in the other too, or surfaces would drop out in places.
const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProj;
invariant gl_Position;
void main() { gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0)); }
)";

const char* kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

}  // namespace

bool WorldPass::create(std::string& error) {
    if (!depthProgram_.build(kDepthVertex, kDepthFragment, error)) return false;
    surfaces_.create();
    depthViewProj_ = depthProgram_.uniform("uViewProj");
    // attach() edits the vertex arrays of the unit shapes, so the meshes have to exist first.
    meshes_.create();
    instances_.create();
    for (const MeshRenderer::Shape shape : {MeshRenderer::Shape::Box, MeshRenderer::Shape::Cylinder,
                                            MeshRenderer::Shape::Sphere, MeshRenderer::Shape::Cone})
        ShapeInstances::attach(meshes_.get(shape));
    // The unlit program is wanted in every dark room: build it now, so a broken driver shows at once.
    return lit(0, false) != nullptr || (error = "the lighting shader does not build", false);
}

// Returns the program for a light count and shadow choice, compiled on first use and kept in lit_.
// A failed build leaves the slot empty, so null comes back and the next call tries again. A fresh
// build makes its program current, a cached one does not, so callers still have to call use().
WorldPass::Lit* WorldPass::lit(int lights, bool shadow) {
    std::unique_ptr<Lit>& slot = lit_[shadow ? 1 : 0][static_cast<std::size_t>(lights)];
    if (slot) return slot.get();
    auto p = std::make_unique<Lit>();
    // The version directive has to open the shader source, so the bodies leave it out and it goes
    // in front together with the defines.
    const std::string defines = "#version 300 es\n#define LIGHTS " + std::to_string(lights) +
                                "\n#define SHADOW " + (shadow ? "1" : "0");
    const std::string vertex = defines + "\n" + kVertex, fragment = defines + "\n" + kFragment;
    std::string error;
    if (!p->program.build(vertex.c_str(), fragment.c_str(), error)) return nullptr;
    const GlProgram& g = p->program;
    p->viewProj = g.uniform("uViewProj");
    p->eye = g.uniform("uEye");
    p->fogColor = g.uniform("uFogColor");
    p->fogDensity = g.uniform("uFogDensity");
    p->lightPos = g.uniform("uLightPos");
    p->lightDir = g.uniform("uLightDir");
    p->lightColor = g.uniform("uLightColor");
    p->lightRange = g.uniform("uLightRange");
    p->lightCone = g.uniform("uLightCone");
    p->lightBoxMin = g.uniform("uLightBoxMin");
    p->lightBoxMax = g.uniform("uLightBoxMax");
    p->shadowMatrix = g.uniform("uShadowMatrix");
    p->shadowMap = g.uniform("uShadowMap");
    p->shadowLight = g.uniform("uShadowLight");
    p->surface = g.uniform("uSurface");
    g.use();
    // A sampler's unit is kept in the program, so setting it once is enough.
    glUniform1i(p->surface, 0);
    slot = std::move(p);
    return slot.get();
}

void WorldPass::collect(const Scene& scene) {
    // Textures of dead pictures go before the loop asks for new ones, so this pruning cannot
    // delete an id stored in the items below.
    surfaces_.endFrame();
    opaque_.clear();
    transparent_.clear();
    lights_.clear();
    bool shadowTaken = false;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->markedForDestroy()) continue;
        for (const auto& c : object->components()) {
            // Both classes are final: comparing the type is exact, and far cheaper than a dynamic cast
            // of each of the house's components every frame.
            const Component& component = *c;
            const std::type_info& type = typeid(component);
            const bool isMesh = type == typeid(MeshRenderer);
            if ((!isMesh && type != typeid(Light)) || !component.isActiveAndEnabled()) continue;
            const glm::mat4& world = object->transform().localToWorld();
            if (isMesh) {
                const auto* mesh = static_cast<const MeshRenderer*>(&component);
                Item item;
                // Offset first, then size, both in the object's own space: the size does not
                // stretch the offset.
                item.model = glm::scale(glm::translate(world, mesh->offset), mesh->size);
                // Under uneven scale a normal moved by the model itself would tilt off its
                // surface: a size of 2 along x needs the normal's x halved, which the inverse
                // transpose does.
                item.normal = glm::inverseTranspose(glm::mat3(item.model));
                item.color = mesh->color;
                item.emissive = mesh->emissive;
                item.shape = mesh->shape;
                item.centre = glm::vec3(item.model[3]);
                // Half the diagonal of a unit cube under this model: sides of 2, 1 and 2 give 0.5
                // * sqrt(4 + 1 + 4) = 1.5. cull() and the cone test use it as a bounding sphere.
                item.radius = 0.5f * std::sqrt(glm::dot(glm::vec3(item.model[0]), glm::vec3(item.model[0])) +
                                               glm::dot(glm::vec3(item.model[1]), glm::vec3(item.model[1])) +
                                               glm::dot(glm::vec3(item.model[2]), glm::vec3(item.model[2])));
                item.bounds = LightReach::boundsOf(item.model);
                item.state.texture = surfaces_.get(mesh->texture);
                // Metres per tile become tiles per metre, 0.5 giving 2, with a floor that avoids a
                // division by zero. Without a picture the scale is 0 and the shape reads a single
                // point of the white texture.
                item.texScale = mesh->texture ? 1.0f / std::max(mesh->texture->tileMetres, 1e-3f) : 0.0f;
                (mesh->color.a < 0.999f ? transparent_ : opaque_).push_back(item);
            } else {
                const auto* light = static_cast<const Light*>(&component);
                if (light->intensity <= 0.0f || light->range <= 0.0f) continue;
                LightItem l;
                l.position = glm::vec3(world[3]);
                l.direction = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
                l.color = light->color * light->intensity;
                l.range = light->range;
                l.region = LightReach::regionOf(light->region);
                if (light->type == Light::Type::Spot) {
                    const float half = glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f);
                    // Cosines of the cone's edge and of three quarters of it, between which the
                    // shader fades. A spotAngle of 60 gives cos 30 = 0.866 and cos 22.5 = 0.924.
                    l.cone = {std::cos(half), std::cos(half * 0.75f)};
                    // There is one shadow map, so the first shadow-casting spot in scene order
                    // gets it and later ones shine unshadowed.
                    l.shadowed = light->castsShadows && !shadowTaken;
                    shadowTaken = shadowTaken || l.shadowed;
                }
                lights_.push_back(l);
            }
        }
    }
}

glm::mat4 WorldPass::viewProjection(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    const glm::vec3 eye = t.position();
    // The view is left-handed and depth runs from -1 to 1, GL's clip range; the front face in
    // draw() and the near plane in cull() depend on both.
    const glm::mat4 view = glm::lookAtLH(eye, eye + t.forward(), t.up());
    const glm::mat4 proj =
        glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
    return proj * view;
}

void WorldPass::chooseLights(glm::vec3 eye) {
    // The lights that can reach nearest the eye matter most; beyond the budget the farthest go.
    auto reach = [&](const LightItem& l) { return glm::length(l.position - eye) - l.range; };
    // A light 10 away with range 8 scores 2 and beats one 5 away with range 1, which scores 4. The
    // sort moves lights within lights_, so indices into it may be taken only afterwards.
    if (static_cast<int>(lights_.size()) > kMaxLights)
        std::partial_sort(lights_.begin(), lights_.begin() + kMaxLights, lights_.end(),
                          [&](const LightItem& a, const LightItem& b) { return reach(a) < reach(b); });
    lightCount_ = std::min(kMaxLights, static_cast<int>(lights_.size()));
}

void WorldPass::cull(std::vector<Item>& items, const glm::mat4& viewProj, glm::vec3 eye,
                     std::vector<Item*>& out) {
    // The six planes of the view, from the rows of the projection (each as n.x + d >= 0 inside).
    const glm::mat4 m = glm::transpose(viewProj);
    // A point is in view when x, y and z lie between -w and w in clip space, so adding a row to
    // the w row, or subtracting it, gives one plane per side.
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    out.clear();
    for (Item& item : items) {
        bool inside = true;
        // The planes are not normalised, so the radius is scaled by the normal's length instead:
        // with a normal of length 2 and a radius of 1.5 an item is kept down to -3. One that
        // straddles a plane counts as inside.
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), item.centre) + p.w < -item.radius * glm::length(glm::vec3(p)))
                inside = false;
        if (!inside) continue;
        item.eyeDistance = glm::length(item.centre - eye);
        out.push_back(&item);
    }
}

// Gives each visible shape the first lights in lights_ that reach it, up to kMaxObjectLights;
// later ones are left out. It must run after chooseLights(), whose order the stored indices refer
// to.
void WorldPass::chooseShapeLights(const std::vector<Item*>& visible) {
    for (Item* item : visible) {
        DrawBatcher::State& state = item->state;
        state.lightCount = 0;
        state.shadowSlot = -1;
        for (int k = 0; k < lightCount_ && state.lightCount < kMaxObjectLights; ++k) {
            const LightItem& light = lights_[static_cast<std::size_t>(k)];
            if (!reaches(light, *item)) continue;
            // The slot is the place in the shape's own list, which the shader's loop counts
            // through, not the index in lights_: if lights 2 and 5 reach the shape and 5 is
            // shadowed, the slot is 1.
            if (light.shadowed && shadowReady_) state.shadowSlot = state.lightCount;
            state.lights[static_cast<std::size_t>(state.lightCount++)] = k;
        }
    }
}

// The opaque call starts a new mask and fills it with large boxes; the transparent call reuses
// that mask, so it has to come second within a draw.
void WorldPass::occlude(std::vector<Item*>& visible, bool opaque, const Frame& frame) {
    if (!occlusion_) return;
    if (opaque) {
        mask_.begin(frame.viewProj, frame.eye);
        for (const Item* item : visible) {
            // Walls, floors, doors, wardrobes: a face at least a hand across is worth its pixels.
            const glm::vec3 size{glm::length(glm::vec3(item->model[0])),
                                 glm::length(glm::vec3(item->model[1])),
                                 glm::length(glm::vec3(item->model[2]))};
            const float widest = std::max({size.x, size.y, size.z});
            // The sum less the largest and smallest leaves the middle side: 2, 0.9 and 0.05 give
            // 0.9, so a door counts, while a pole of 2, 0.1 and 0.1 does not.
            const float middle = size.x + size.y + size.z - widest - std::min({size.x, size.y, size.z});
            if (item->shape == MeshRenderer::Shape::Box && middle >= 0.25f && widest >= 0.5f)
                mask_.addBox(item->model);
        }
    }
    // Testing waits until the boxes are in, or early items would be checked against a half-filled
    // mask.
    std::erase_if(visible, [&](const Item* item) { return mask_.hides(item->bounds); });
}

bool WorldPass::reaches(const LightItem& light, const Item& item) {
    if (!LightReach::reaches(light.position, light.range, light.region, item.bounds)) return false;
    // cone.x is the cosine of the half angle, which the clamp in collect() keeps above -1 for
    // spots; a light at -1 is taken to shine all round and skips the cone test.
    const bool spot = light.cone.x > -1.0f;
    return !spot ||
           LightReach::inCone(light.position, light.direction, light.cone.x, item.centre, item.radius);
}

// Orders the items for drawing and uploads their instance data in that order. Entry i describes
// items[i], and batcher_.order() holds indices into items; a run's first is a position in that
// order, so it serves both for order() and for the uploaded buffer.
void WorldPass::stage(const std::vector<Item*>& items, Batching batching) {
    entries_.clear();
    for (const Item* item : items)
        entries_.push_back(
            batching == Batching::DepthOnly  // depth alone: one draw per unit shape
                ? DrawBatcher::Entry{{}, item->shape, 0}
                : DrawBatcher::Entry{item->state, item->shape, DrawBatcher::bandOf(item->eyeDistance)});
    // Blending depends on what was drawn before, so AsGiven keeps the sorted order where the other
    // modes may regroup.
    batching == Batching::AsGiven ? batcher_.keepOrder(entries_) : batcher_.group(entries_);
    std::vector<ShapeInstances::Instance>& staged = instances_.staging();
    staged.clear();
    for (const std::size_t i : batcher_.order()) {
        const Item& item = *items[i];
        staged.push_back({item.model, item.normal, item.color, {item.emissive, item.texScale}});
    }
    instances_.upload();
}

// Lays down depth alone for the items; the depth function, culling and target are whatever the
// caller has set.
void WorldPass::fillDepth(const std::vector<Item*>& items, const glm::mat4& viewProj) {
    depthProgram_.use();
    glUniformMatrix4fv(depthViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    // The colour mask is global GL state: left off, later passes would write no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    stage(items, Batching::DepthOnly);
    for (const DrawBatcher::Run& run : batcher_.runs())
        instances_.draw(meshes_.get(items[batcher_.order()[run.first]]->shape), run.first, run.count);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Packs one shape's lights into arrays and sends them to p, which must be the current program.
// Element j matches the shader's loop index, so shadowSlot picks out the right one.
void WorldPass::bindLights(const Item& item, Lit& p) {
    const int n = item.state.lightCount;
    // A program compiled with LIGHTS 0 has no light arrays to fill.
    if (n == 0) return;
    glm::vec3 pos[kMaxObjectLights], dir[kMaxObjectLights], color[kMaxObjectLights];
    float range[kMaxObjectLights];
    glm::vec2 cone[kMaxObjectLights];
    glm::vec3 boxMin[kMaxObjectLights], boxMax[kMaxObjectLights];
    for (int j = 0; j < n; ++j) {
        const LightItem& l =
            lights_[static_cast<std::size_t>(item.state.lights[static_cast<std::size_t>(j)])];
        pos[j] = l.position;
        dir[j] = l.direction;
        color[j] = l.color;
        range[j] = l.range;
        cone[j] = l.cone;
        boxMin[j] = l.region.min;
        boxMax[j] = l.region.max;
    }
    glUniform3fv(p.lightPos, n, glm::value_ptr(pos[0]));
    glUniform3fv(p.lightDir, n, glm::value_ptr(dir[0]));
    glUniform3fv(p.lightColor, n, glm::value_ptr(color[0]));
    glUniform1fv(p.lightRange, n, range);
    glUniform2fv(p.lightCone, n, glm::value_ptr(cone[0]));
    glUniform3fv(p.lightBoxMin, n, glm::value_ptr(boxMin[0]));
    glUniform3fv(p.lightBoxMax, n, glm::value_ptr(boxMax[0]));
}

// Uniforms stay with their program, so those common to a whole draw are sent once per program:
// when programs alternate A, B, A, the second A returns early.
void WorldPass::prepare(Lit& p, const Frame& frame, bool shadowed) {
    if (p.preparedFor == drawNumber_) return;
    p.preparedFor = drawNumber_;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(frame.viewProj));
    glUniform3fv(p.eye, 1, glm::value_ptr(frame.eye));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(frame.fogColor));
    glUniform1f(p.fogDensity, frame.fogDensity);
    if (shadowed) {
        glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
        // The shadow map has a unit of its own, since GL refuses a draw in which samplers of
        // different types share one.
        glUniform1i(p.shadowMap, kShadowUnit);
    }
}

void WorldPass::drawItems(const std::vector<Item*>& items, const Frame& frame, Batching batching) {
    stage(items, batching);
    Lit* current = nullptr;
    const DrawBatcher::Entry* bound = nullptr;  // whose lights and picture the current program holds
    for (const DrawBatcher::Run& run : batcher_.runs()) {
        // The run's first item speaks for the rest: its state and shape are used for the entire
        // run.
        const std::size_t i = batcher_.order()[run.first];
        const Item& item = *items[i];
        const DrawBatcher::Entry& entry = entries_[i];
        const DrawBatcher::State& state = item.state;
        Lit* p = lit(state.lightCount, state.shadowSlot >= 0);
        // A program that does not build costs its own shapes, not the rest of the frame.
        if (!p) continue;
        if (p != current) {
            p->program.use();
            prepare(*p, frame, state.shadowSlot >= 0);
            current = p;
            // The new program may still hold lights from an earlier run, so they are sent again.
            bound = nullptr;
        }
        if (!bound || !(bound->state == entry.state)) {
            bindLights(item, *p);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, state.texture);
            if (state.shadowSlot >= 0) glUniform1i(p->shadowLight, state.shadowSlot);
            bound = &entry;
        }
        instances_.draw(meshes_.get(item.shape), run.first, run.count);
    }
}

// Draws depth as seen from the shadowed light. Without such a light shadowReady_ stays false, and
// chooseShapeLights() then gives out no shadow slot. The depth, blend and culling state it changes
// is set again by draw().
void WorldPass::drawShadows() {
    shadowReady_ = false;
    const auto light =
        std::find_if(lights_.begin(), lights_.end(), [](const LightItem& l) { return l.shadowed; });
    if (light == lights_.end()) return;
    if (!shadow_) {  // made when a shadowed light first shines: most scenes never need it
        shadow_ = std::make_unique<ShadowMap>();
        shadow_->create();
    }
    const glm::mat4 viewProj =
        ShadowMap::viewProjection(light->position, light->direction, light->cone.x, light->range);
    shadowMatrix_ = ShadowMap::textureMatrix(viewProj);
    casters_.clear();
    casterShapes_.clear();
    // The whole of opaque_ is scanned, not the visible list: a shape outside the view can still
    // throw its shadow into it. Transparent shapes cast none.
    for (Item& item : opaque_)
        if (reaches(*light, item)) {
            casters_.push_back(&item);
            casterShapes_.push_back({item.model, item.shape});
        }
    // Set before the early return, because a map kept from last time is used just like a new one.
    shadowReady_ = true;
    if (!shadow_->redrawFor(viewProj, casterShapes_)) return;  // last frame's map still holds
    shadow_->begin();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // The far sides of the shapes: a lit face is never compared against itself, so no speckles on it.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 2.0f);
    fillDepth(casters_, viewProj);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glBindVertexArray(0);
}

// Renders the collected scene for one camera into the framebuffer and viewport the caller has set,
// opaque shapes first and blended ones after.
void WorldPass::draw(const Camera& camera, float aspect) {
    // A new number makes prepare() send the per-draw uniforms again to the programs it meets.
    ++drawNumber_;
    const Frame frame{viewProjection(camera, aspect), camera.transform().position(),
                      glm::vec3(camera.background), camera.fogDensity};
    chooseLights(frame.eye);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(
        GL_CW);  // the shapes wind counter-clockwise about their outward normals; the view is left-handed

    if (shadowReady_) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadow_->texture());
        glActiveTexture(GL_TEXTURE0);
    }
    // Nearest first, so hidden pixels fail the depth test early.
    cull(opaque_, frame.viewProj, frame.eye, visible_);
    occlude(visible_, true, frame);
    chooseShapeLights(visible_);
    std::sort(visible_.begin(), visible_.end(),
              [](const Item* a, const Item* b) { return a->eyeDistance < b->eyeDistance; });
    glDepthFunc(GL_LESS);
    if (depthFirst_) {  // then each visible pixel is lit once, grouped by program
        fillDepth(visible_, frame.viewProj);
        // The visible depths are already in the buffer, so GL_LESS would reject the very surfaces
        // to be lit; equal depths must pass, and there is nothing new to write.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
    }
    drawItems(visible_, frame, Batching::Grouped);
    // Off whether or not the depth pass ran: blended shapes are tested against depth but do not
    // write it.
    glDepthMask(GL_FALSE);

    // Glass and fading things last, farthest first, without hiding what is behind them.
    cull(transparent_, frame.viewProj, frame.eye, visible_);
    occlude(visible_, false, frame);
    chooseShapeLights(visible_);
    std::sort(visible_.begin(), visible_.end(),
              [](const Item* a, const Item* b) { return a->eyeDistance > b->eyeDistance; });
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawItems(visible_, frame, Batching::AsGiven);
    // glClear obeys the depth mask, so leaving it off would keep the next clear from touching the
    // depth buffer.
    glDepthMask(GL_TRUE);
    // UiPass leaves culling as it finds it, and its quads wind counter-clockwise, which GL_CW
    // makes back faces; with culling still on they would vanish.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace nw
