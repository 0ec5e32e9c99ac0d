#pragma once
// A timed fading message: once its object is active it counts down, writes its sentence in the
// player's language, fades the label in, and when the countdown runs out leaves as its row says.
// Members differ only by their row in the message table and, for the key messages, how the sentence
// is chosen.
#include <cstdint>

#include "engine/Ui.hpp"
#include "interaction/MessageTable.hpp"
#include "text/Language.hpp"

namespace nw {

class FadingMessage : public Component {
public:
    Ref<LanguageSource> variables;  // the scene's state holder
    std::int32_t language = 0;
    Ref<Text> text;  // own label, or set by the scene builder
    float timeLeft = 0.0f;
    bool text1printed = false;

    void awake() override;
    void start() override;
    void update() override;

    const MessageData& data() const { return data_; }

protected:
    explicit FadingMessage(MessageId id) : timeLeft(messageData(id).startSeconds), data_(messageData(id)) {}

    // Which of the row's sentences to say, or -1 for none; asked once, in the show step.
    virtual int sentenceRow() { return 0; }
    virtual void beforeEnd() {}

private:
    void create();
    void show();
    void end();

    const MessageData& data_;
};

}  // namespace nw
