// Every Spanish sentence and caption of the game. Wording fixes and new texts happen here only.
#include "text/Texts.hpp"

namespace nw::texts {

namespace {
constexpr Entry kSpanish[] = {
    // --- interaction: door and action captions
    {TextId::OpenDoor, "Abrir puerta"},

    // --- fading messages

    // --- story mode

    // --- survival mode

    // --- front end
};
}  // namespace

std::span<const Entry> spanish() { return kSpanish; }

}  // namespace nw::texts
