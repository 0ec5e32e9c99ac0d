#pragma once
// The more-games button: its label follows the language, its press opens the studio's store page.
#include "frontend/more/LocalizedLabel.hpp"
#include "frontend/more/OpenPage.hpp"
#include "platform/ProductSettings.hpp"

namespace nw {

class Button_MoreGames final : public LocalizedLabel {
public:
    UrlOpener* urlOpener = nullptr;

    Button_MoreGames() : LocalizedLabel(TextId::MoreGames) {}
    void MoreGames() { openPage(urlOpener, product::kStoreDeveloperPage); }
};

}  // namespace nw
