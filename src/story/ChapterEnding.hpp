#pragma once
// A chapter's ending: a clock from the moment its object is active; at its end the next chapter is
// saved as reached and loaded. Members may act on the way (a black screen).
#include <string>

#include "interaction/FrameTimer.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class ChapterEnding : public ElapsedTimer {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;

protected:
    // `chapter` is the index saved as reached; `next` the scene loaded.
    ChapterEnding(int chapter, const char* next, float endSeconds)
        : chapter_(chapter), next_(next), endSeconds_(endSeconds) {}
    virtual void onTheWay() {}

private:
    void onTime() final;

    int chapter_;
    const char* next_;
    float endSeconds_;
};

}  // namespace nw
