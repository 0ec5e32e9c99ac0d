/*
 * Tells the hosting page what the running game shows, as a JSON text, in the browser build.
 * exposeToPage keeps the engine's address in a file-wide pointer; nw_page_probe, called from the
 * page, follows that pointer, has describe read the engine afresh and returns the characters.
 * Until exposeToPage has run, the answer is an empty object. The engine is not owned here, so it
 * must outlive the page's later calls.
 */
#ifdef __EMSCRIPTEN__
#include "app/PageProbe.hpp"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "control/Joystick.hpp"
#include "control/TouchField.hpp"
#include "engine/Engine.hpp"
#include "engine/Render.hpp"
#include "engine/Ui.hpp"

namespace nw {
namespace {

Engine* probed = nullptr;

nlohmann::json describe(Engine& engine) {
    using nlohmann::json;
    json j;
    j["screen"] = {engine.screen().width, engine.screen().height};
    const SafeAreaInsets& safe = engine.screen().safeArea;
    j["safeArea"] = {{"left", safe.left}, {"right", safe.right}, {"top", safe.top}, {"bottom", safe.bottom}};
    j["frames"] = engine.time().frameCount();
    j["time"] = engine.time().time();
    const Scene* scene = engine.scene();
    // With no scene yet, the answer ends here: the scene, button and camera keys are absent, not
    // empty.
    if (!scene) return j;
    j["scene"] = scene->name();
    json buttons = json::array(), sticks = json::array(), pads = json::array();
    for (const auto& o : scene->objects()) {
        const RectTransform* rt = o->getComponent<RectTransform>();
        if (!rt || !o->activeInHierarchy()) continue;
        const Rect r = rt->screenRect();
        const json place = {
            {"name", o->name()}, {"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
        if (o->getComponent<Button>()) buttons.push_back(place);
        if (const Joystick* stick = o->getComponent<Joystick>()) {
            json s = place;
            s["pressed"] = stick->Pressed;
            s["input"] = {stick->InputVector.x, stick->InputVector.y};
            sticks.push_back(s);
        }
        if (o->getComponent<TouchField>()) pads.push_back(place);
    }
    j["buttons"] = buttons;
    j["joysticks"] = sticks;
    j["lookPads"] = pads;
    for (Camera* camera : scene->cameras()) {
        // The first active camera in the scene's list is the one reported. If none is active, the
        // answer has no "camera" key.
        if (!camera->gameObject().activeInHierarchy()) continue;
        const Transform& t = camera->gameObject().transform();
        const glm::vec3 p = t.position(), f = t.forward();
        j["camera"] = {{"position", {p.x, p.y, p.z}}, {"forward", {f.x, f.y, f.z}}};
        break;
    }
    return j;
}

}  // namespace

void exposeToPage(Engine& engine) {
    probed = &engine;
}

}  // namespace nw

extern "C" EMSCRIPTEN_KEEPALIVE const char* nw_page_probe() {
    // The text is static so that its characters outlive the return. The pointer holds until the
    // next call, which overwrites the same string, so the page has to copy the answer first.
    static std::string answer;
    answer = nw::probed ? nw::describe(*nw::probed).dump() : "{}";
    return answer.c_str();
}
#endif
