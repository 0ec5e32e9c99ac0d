#pragma once
// The words on a note's or the diary's paper, written in the run's language the first time the paper
// is shown (its object starts inactive, so that is inside the read button's press). Members name
// their text and may do one more thing once it is written.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "survival/run/VariablesSurvival.hpp"
#include "text/TextId.hpp"

namespace nw {

class PaperText : public Component {
public:
    Ref<VariablesSurvival> variables;
    std::int32_t language = 0;
    Ref<Text> text;  // the label on this object, fetched on creation

    void references(References& r) const override { r.need("variables", variables); }
    void awake() override;

protected:
    explicit PaperText(TextId words) : words_(words) {}
    virtual void afterWriting() {}

private:
    TextId words_;
};

}  // namespace nw
