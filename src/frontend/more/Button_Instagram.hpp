#pragma once
// Opens the studio's Instagram page.
#include "engine/Component.hpp"
#include "frontend/more/OpenPage.hpp"
#include "platform/ProductSettings.hpp"

namespace nw {

class Button_Instagram final : public Component {
public:
    UrlOpener* urlOpener = nullptr;

    void ButtonInstagram() { openPage(urlOpener, product::kInstagramPage); }
};

}  // namespace nw
