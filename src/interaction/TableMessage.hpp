#pragma once
// What every message of the message table holds: its row, its label and the state holder its
// language comes from.
#include <cstdint>

#include "engine/Ui.hpp"
#include "interaction/MessageTable.hpp"
#include "text/Language.hpp"

namespace nw {

class TableMessage : public Component {
public:
    Ref<LanguageSource> variables;  // the scene's state holder
    std::int32_t language = 0;
    Ref<Text> text;  // own label, or set by the scene builder

    // An own label is found on the message's object; only a scene's label is the builder's to set.
    void references(References& r) const override {
        r.need("variables", variables);
        if (data().label == MessageLabel::Scene) r.need("text", text);
    }

    const MessageData& data() const { return data_; }

protected:
    explicit TableMessage(MessageId id) : data_(messageData(id)) {}

private:
    const MessageData& data_;
};

}  // namespace nw
