#pragma once
#include "engine/Component.hpp"

namespace nw {

// Opens the records screen at once, without a click.
class ButtonRecords final : public Component {
public:
    void ButtonBack();
};

}  // namespace nw
