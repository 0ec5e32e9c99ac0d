#pragma once
// Opens the studio's Twitter page.
#include "engine/Component.hpp"
#include "frontend/more/OpenPage.hpp"
#include "platform/ProductSettings.hpp"

namespace nw {

class Button_Twitter final : public Component {
public:
    UrlOpener* urlOpener = nullptr;

    void ButtonTwitter() { openPage(urlOpener, product::kTwitterPage); }
};

}  // namespace nw
