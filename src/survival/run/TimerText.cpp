#include "survival/run/TimerText.hpp"

#include "engine/Engine.hpp"
#include "persistence/BestTimes.hpp"
#include "survival/RunTime.hpp"
#include "text/Texts.hpp"

namespace nw {

namespace {
// "Time played: 01:23" in the language of `code`; any other code keeps the label as the scene left it.
void writeTime(Text& label, std::int32_t code, TextId prefix, float seconds, std::string& shown) {
    const auto words = localized(code, prefix);
    if (!words) return;
    shown = std::string(*words) + formatRunTime(seconds);
    label.text = shown;
}
}  // namespace

void TimerText::awake() {
    finalTime = obj_timer->gameTimer;
    writeTime(*gameTimerText, variables->language, TextId::TimePlayed, finalTime, timePlayed);
    LoadTime();
    writeTime(*BestTimerText, variables->language, TextId::BestTime, bestTime, BestTimePlayed);
}

void TimerText::LoadTime() {
    bestTime = BestTimes(engine().paths()).update(variables->gameMode, finalTime);
}

}  // namespace nw
