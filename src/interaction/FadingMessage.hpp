#pragma once
// A timed fading message: once its object is active it counts down, writes its sentence in the
// player's language, fades the label in, and when the countdown runs out leaves as its row says.
// Members differ only by their row in the message table and, for the key messages, how the sentence
// is chosen.
#include "interaction/TableMessage.hpp"

namespace nw {

class FadingMessage : public TableMessage {
public:
    float timeLeft = 0.0f;
    bool text1printed = false;

    void awake() override;
    void start() override;
    void update() override;

protected:
    explicit FadingMessage(MessageId id) : TableMessage(id), timeLeft(data().startSeconds) {}

    // Which of the row's sentences to say, or -1 for none; asked once, in the show step.
    virtual int sentenceRow() { return 0; }
    virtual void beforeEnd() {}

private:
    void create();
    void show();
    void end();
};

}  // namespace nw
