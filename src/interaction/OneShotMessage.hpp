#pragma once
// A title of the defeat or victory screen: written and faded in once, on creation, and left on
// screen. Shown again later, it is as it was left, with no new fade.
#include <cstdint>

#include "engine/Ui.hpp"
#include "interaction/MessageTable.hpp"
#include "text/Language.hpp"

namespace nw {

class OneShotMessage : public Component {
public:
    Ref<LanguageSource> variables;  // the scene's state holder
    std::int32_t language = 0;
    Ref<Text> text;  // the label on its own object

    void awake() override;

    const MessageData& data() const { return data_; }

protected:
    explicit OneShotMessage(MessageId id) : data_(messageData(id)) {}

private:
    const MessageData& data_;
};

}  // namespace nw
