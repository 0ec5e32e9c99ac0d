#include "content/Scenes.hpp"
#include "content/UiKit.hpp"

namespace nw {

// Stands in for the main menu until the menu scene registers itself under the same name.
void buildMenuPlaceholderScene(Scene& scene) {
    scene.createObject("Main Camera").addComponent<Camera>();
    GameObject& canvas = ui::canvas(scene);
    ui::label(scene, canvas, "MenuTitle", {640, 360}, {800, 80}, "Menu", 48);
}

}  // namespace nw
