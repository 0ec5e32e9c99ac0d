#include "story/chapter3/ButtonCable.hpp"

#include "interaction/LocalizedLabel.hpp"
#include "story/ChapterProgress.hpp"

namespace nw {

void ButtonCable::awake() {
    writeText(*button_text, language->languageCode(), TextId::Fix);
}

void ButtonCable::Arreglar() {
    SaveChapterAndLoad(engine(), 3, "Scene_4");
}

}  // namespace nw
