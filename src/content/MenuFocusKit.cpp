/*
 * Creates a MenuFocus object and fills in its roots, back buttons and covering screens.
 */
#include "content/MenuFocusKit.hpp"

#include "interaction/MenuFocus.hpp"

namespace nw::kit {

void keyboardFocus(Scene& scene, const std::vector<GameObject*>& roots, const std::vector<std::string>& backs,
                   const std::vector<std::string>& covers) {
    auto& focus = scene.createObject("MenuFocus").addComponent<MenuFocus>();
    for (GameObject* r : roots) focus.roots.emplace_back(r);
    // A name that finds nothing, or an object without a Button, is skipped silently, so create the
    // named objects first.
    for (const std::string& name : backs)
        if (GameObject* o = scene.find(name))
            if (Button* b = o->getComponent<Button>()) focus.backs.emplace_back(b);
    for (const std::string& name : covers)
        if (GameObject* o = scene.find(name)) focus.over.emplace_back(o);
}

}  // namespace nw::kit
