#pragma once
// A headache waiting for its pill.
#include "survival/run/PendingEvent.hpp"

namespace nw {

class EventHeadache final : public PendingEvent {
protected:
    void deadlinePassed() override {
        muerte->setActive(true);
        variables->headache = 0;
    }
};

}  // namespace nw
