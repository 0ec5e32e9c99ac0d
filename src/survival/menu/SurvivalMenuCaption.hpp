#pragma once
// A survival-menu label written once at start-up in the player's language. The family differs only
// in its text.
#include <cstdint>

#include "interaction/LocalizedCaption.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"

namespace nw {

class SurvivalMenuCaption : public LocalizedCaption {
public:
    // The menu's holder, not only its language: the play button stores the chosen mode and map in it.
    Ref<VariablesMenuSurvival> variables;
    std::int32_t language = 0;

    void references(References& r) const override {
        LocalizedCaption::references(r);
        r.need("variables", variables);
    }

    void start() override;

protected:
    using LocalizedCaption::LocalizedCaption;
};

}  // namespace nw
