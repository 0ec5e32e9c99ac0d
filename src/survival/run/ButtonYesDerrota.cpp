/*
 * Registers a logging handler for the rewarded video at start, and on a press turns the death
 * screen back into the running game. The press asks for the video but does not wait for it, so no
 * event from the handler decides whether play resumes.
 */
#include "survival/run/ButtonYesDerrota.hpp"

#include "engine/Engine.hpp"

namespace nw {

void ButtonYesDerrota::start() {
    if (!ads) return;
    // The SDK outlives this scene, so the handler holds the engine's log, never this component.
    ads->setRewardedVideoHandler(
        [log = &engine().log(), sdk = ads->sdkName()](int code, const std::string& errorText) {
            RewardedVideoEvent(*log, sdk, code, errorText);
        });
}

void ButtonYesDerrota::ButtonYes() {
    sound_button->play();
    if (ads) ads->showRewardedVideo();
    text_hasMuerto->setActive(false);
    text_continuar->setActive(false);
    button_no->setActive(false);
    cabezaAna->setActive(false);
    // A generator that paused after raising an event starts counting again from the full interval
    // it had already reset.
    generadorEventos->setActive(true);
    cameraMuerte->setActive(false);
    camaraPlayer->setActive(true);
    joystick->setActive(true);
    touchpad->setActive(true);
    // Set on every press, even when there is no ad service and so no video.
    variables->adShown = 1;
    gameObject().setActive(false);
}

// Static, so the handler can call it with just the log and the name it captured, after the
// component is gone.
void ButtonYesDerrota::RewardedVideoEvent(Log& log, const std::string& sdkName, int code,
                                          const std::string& errorText) {
    // Written before the switch, so a code without a case of its own still leaves a line in the
    // log.
    log.write(sdkName + " ButtonYesDerrota.RewardedVideoEvent: event " + std::to_string(code) + "\n" +
              errorText);
    switch (code) {
        case kAdClosed:
            log.write("Rewarded video closed");
            break;
        case kAdFinished:
            log.write("Rewarded video finished");
            break;
        case kAdClicked:
            log.write("Rewarded video clicked");
            break;
        case kAdShown:
            log.write("Rewarded video shown");
            break;
        case kAdShowingFailed:
            log.write("Rewarded video failed to show: " + errorText);
            break;
        default:
            break;
    }
}

}  // namespace nw
