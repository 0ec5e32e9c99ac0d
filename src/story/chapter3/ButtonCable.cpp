#include "story/chapter3/ButtonCable.hpp"

#include "story/ChapterProgress.hpp"
#include "story/StoryText.hpp"

namespace nw {

void ButtonCable::awake() { WriteByLanguage(*button_text, language->language, "Fix", "Arreglar"); }

void ButtonCable::Arreglar() { SaveChapterAndLoad(engine(), 3, "Scene_4"); }

}  // namespace nw
