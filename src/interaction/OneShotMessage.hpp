#pragma once
// A title of the defeat or victory screen: written and faded in once, on creation, and left on
// screen. Shown again later, it is as it was left, with no new fade. Its label is on its own object.
#include "interaction/TableMessage.hpp"

namespace nw {

class OneShotMessage : public TableMessage {
public:
    void awake() override;

protected:
    using TableMessage::TableMessage;
};

}  // namespace nw
