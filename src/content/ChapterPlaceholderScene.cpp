#include "content/Scenes.hpp"
#include "content/UiKit.hpp"

namespace nw {

// Stands in for a later chapter until its own builder registers under the same name.
void buildChapterPlaceholderScene(Scene& scene) {
    scene.createObject("Main Camera").addComponent<Camera>();
    GameObject& canvas = ui::canvas(scene);
    ui::label(scene, canvas, "ChapterTitle", {640, 360}, {800, 80}, scene.name(), 48);
}

}  // namespace nw
