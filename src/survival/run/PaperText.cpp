/*
 * Fills the label once on creation, then hands over to the derived class.
 */
#include "survival/run/PaperText.hpp"

#include "interaction/LocalizedCaption.hpp"

namespace nw {

void PaperText::awake() {
    language = variables->language;
    text = Ref<Text>(gameObject().getComponent<Text>());
    // Throwing here keeps afterWriting from recording a note whose words were not written.
    if (!text) throw NullReference(gameObject().name() + " has no label for its words");
    writeCaption(*text, language, words_);
    afterWriting();
}

}  // namespace nw
