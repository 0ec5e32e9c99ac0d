#include "content/TurnSidewaysKit.hpp"

#include "content/UiKit.hpp"
#include "engine/GameObject.hpp"
#include "frontend/boot/SaveLanguage.hpp"
#include "interaction/TurnSidewaysHint.hpp"

namespace nw::kit {
namespace {

constexpr int kSortOrder = 60;  // above the pause screen: it is about the screen, not the game

// The scene's state holder, if it has one. The first-run choice has no language yet: the line then
// says it in both.
Ref<LanguageSource> stateHolder(Scene& scene) {
    for (const auto& o : scene.objects())
        for (const auto& c : o->components())
            if (auto* source = dynamic_cast<LanguageSource*>(c.get());
                source && !dynamic_cast<SaveLanguage*>(c.get()))
                return Ref<LanguageSource>(source);
    return nullptr;
}

}  // namespace

void turnSidewaysHint(Scene& scene) {
    GameObject& canvas = ui::canvas(scene, "TurnSidewaysCanvas", kSortOrder);
    auto& shower = canvas.addComponent<TurnSidewaysHint>();
    shower.language = stateHolder(scene);
    // Above the layout's band on an upright screen, below the corner buttons (Settings, Quit, pause).
    Image& backing =
        ui::image(scene, canvas, "TurnSideways", {640, 470}, {1000, 130}, nullptr, {0, 0, 0, 0.6f});
    backing.raycastTarget = false;
    ui::pin(backing.gameObject(), {0.5f, 1.0f});
    shower.hint = backing.gameObject();
    shower.text = ui::label(scene, backing.gameObject(), "TurnSidewaysText", {500, 65}, {1000, 130}, "", 44,
                            {0.95f, 0.93f, 0.85f, 1.0f});
    backing.gameObject().setActive(false);
}

}  // namespace nw::kit
