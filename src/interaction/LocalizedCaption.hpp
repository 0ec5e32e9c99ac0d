#pragma once
// A caption in the player's language, the same way in the story, survival and the front end: a text
// of the tables written into a label, or the picture drawn for that language. Both go through the one
// rule in text/, so a code that is neither language keeps what the scene gave.
#include <cstdint>

#include "engine/Ui.hpp"
#include "text/Texts.hpp"

namespace nw {

class GameObject;

// Writes `id` in the language of `code` into the label.
void writeCaption(Text& label, std::int32_t code, TextId id);
// Shows the picture of the language of `code` on the Image of `owner`.
void showPicture(GameObject& owner, std::int32_t code, const SpriteRef& english, const SpriteRef& spanish);

// A label that writes one text of the tables. Members name their text, and keep the hook that writes
// it and the holder field their scene wires.
class LocalizedCaption : public Component {
public:
    Ref<Text> text;
    void references(References& r) const override { r.need("text", text); }

protected:
    explicit LocalizedCaption(TextId id) : id_(id) {}
    void writeIn(std::int32_t code) const { writeCaption(*text, code, id_); }

private:
    TextId id_;
};

}  // namespace nw
