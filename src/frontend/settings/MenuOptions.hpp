#pragma once
// The menu's Settings button and, on the desktop, its Quit button (phones close apps themselves).
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class MenuOptions final : public Component {
public:
    Ref<LanguageSource> language;                     // the menu's state holder
    Ref<GameObject> settings;                         // the settings screen, hidden
    Ref<GameObject> buttons;                          // the two buttons' group
    Ref<GameObject> loadingScreen;                    // while it shows, the buttons do not (optional)
    std::vector<std::pair<Ref<Text>, int>> captions;  // the buttons' labels and their TextId

    void references(References& r) const override { 
        r.need("language", language).need("settings", settings).need("buttons", buttons).may("loadingScreen", loadingScreen);
    }

    void start() override;  // the labels in the language the holder read on creation
    void update() override;
    void OpenSettings();
    void Quit();
};

}  // namespace nw
