/*
 * Captions the button; Arreglar() saves chapter 3 and loads Scene_4 itself, with no timed ending
 * in between.
 */
#include "story/chapter3/ButtonCable.hpp"

#include "interaction/LocalizedCaption.hpp"
#include "story/ChapterProgress.hpp"

namespace nw {

void ButtonCable::awake() {
    writeCaption(*button_text, language->languageCode(), TextId::Fix);
}

void ButtonCable::Arreglar() {
    SaveChapterAndLoad(engine(), 3, "Scene_4");
}

}  // namespace nw
