// Every English sentence and caption of the game. Wording fixes and new texts happen here only.
#include "text/Texts.hpp"

namespace nw::texts {

namespace {
constexpr Entry kEnglish[] = {
    // --- interaction: door and action captions
    {TextId::OpenDoor, "Open door"},

    // --- fading messages

    // --- story mode

    // --- survival mode

    // --- front end
};
}  // namespace

std::span<const Entry> english() { return kEnglish; }

}  // namespace nw::texts
