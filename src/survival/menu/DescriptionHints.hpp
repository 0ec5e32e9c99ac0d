#pragma once
#include "survival/menu/TextHints.hpp"

namespace nw {

// One line of the hints block: the hint of note `hint_num` (0 to 4), or its not-found line.
class DescriptionHints final : public Component {
public:
    std::int32_t hint_num = 0;
    Ref<TextHints> hintloader;
    Ref<Text> text;

    void references(References& r) const override { r.need("hintloader", hintloader).need("text", text); }
    void start() override { text->text = hintloader->GetNote(hint_num); }
};

}  // namespace nw
