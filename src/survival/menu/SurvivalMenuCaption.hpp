#pragma once
// A survival-menu label written once at start-up in the player's language; any other language code
// leaves the scene's text. The family differs only in its two sentences.
#include <cstdint>
#include <string>

#include "engine/Ui.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"

namespace nw {

class SurvivalMenuCaption : public Component {
public:
    Ref<VariablesMenuSurvival> variables;
    std::int32_t language = 0;
    Ref<Text> text;

    void start() override;

protected:
    SurvivalMenuCaption(std::string english, std::string spanish)
        : english_(std::move(english)), spanish_(std::move(spanish)) {}

private:
    std::string english_, spanish_;
};

}  // namespace nw
