/*
 * Builds a screen with a bilingual title and one button for each of two languages, above a notice
 * label that UnreadableSaveNotice drives. Both buttons report to a single SaveLanguage component,
 * which is created before them so that their presses can be bound as they are made.
 */
#include "content/ContentKit.hpp"
#include "content/MenuFocusKit.hpp"
#include "content/Scenes.hpp"
#include "frontend/boot/SaveLanguage.hpp"
#include "frontend/boot/UnreadableSaveNotice.hpp"

namespace nw {

void buildLanguageScene(Scene& scene) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.addComponent<Camera>();

    GameObject& canvas = ui::canvas(scene);
    ui::keepToTheMiddle(canvas);  // a column: held upright it is drawn larger
    ui::image(scene, canvas, "Backdrop", {640, 360}, {1280, 720}, nullptr, {0.02f, 0.02f, 0.03f, 1.0f});
    ui::image(scene, canvas, "Title", {640, 560}, {740, 90},
              ui::caption("language_title", "LANGUAGE / IDIOMA"));

    auto& saver = scene.createObject("SaveLanguage").addComponent<SaveLanguage>();
    Button& english = ui::button(scene, canvas, "button_english", {640, 380}, {420, 90},
                                 ui::caption("english", "ENGLISH", {0, 0, 0, 1}));
    // Both presses reach the same method; the bound number, 0 for English and 1 for Spanish, tells
    // them apart.
    kit::bindPress(english, saver, &SaveLanguage::Save, 0);
    Button& spanish = ui::button(scene, canvas, "button_spanish", {640, 250}, {420, 90},
                                 ui::caption("espanol", "ESPAÑOL", {0, 0, 0, 1}));
    kit::bindPress(spanish, saver, &SaveLanguage::Save, 1);

    // Shown only after boot kept an unreadable save aside.
    auto& notice = scene.createObject("UnreadableSaveNotice").addComponent<UnreadableSaveNotice>();
    notice.label = Ref<Text>(ui::label(scene, canvas, "text_unreadable_save", {640, 100}, {740, 180}, "", 24,
                                       {1.0f, 0.85f, 0.6f, 1.0f}));
    // No back button or covering screen is named, so gamepad B has nothing to press here.
    kit::keyboardFocus(scene, {&canvas});  // arrow keys and gamepad
}

}  // namespace nw
