#pragma once
// The victory screen's two times: the run's, taken from the clock as the screen comes up, and the
// best of its difficulty after this run, which is stored in "/timerecords.txt" at the same moment.
#include <string>

#include "engine/Ui.hpp"
#include "persistence/SaveFile.hpp"
#include "survival/run/Timer.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class TimerText final : public Component {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;
    float finalTime = 0.0f;
    Ref<Timer> obj_timer;
    Ref<Text> gameTimerText;
    Ref<Text> BestTimerText;
    Ref<VariablesSurvival> variables;
    std::string timePlayed;
    std::string BestTimePlayed;
    float bestTime = 0.0f;

    void references(References& r) const override {
        r.need("obj_timer", obj_timer).need("gameTimerText", gameTimerText);
        r.need("BestTimerText", BestTimerText).need("variables", variables);
    }

    // Writes the run's time, updates the record, writes the best time. A record that cannot be read
    // stops it before the best time: the file stays as it was and its label keeps the scene's text.
    void awake() override;
    // The best-time update for the run's difficulty; sets bestTime.
    void LoadTime();
};

}  // namespace nw
