#pragma once
// The studio's social pages on the More screen: each button opens its page.
#include "engine/Component.hpp"
#include "frontend/more/OpenPage.hpp"
#include "platform/ProductSettings.hpp"

namespace nw {

class SocialButton : public Component {
public:
    UrlOpener* urlOpener = nullptr;

protected:
    explicit SocialButton(const char* page) : page_(page) {}
    void openOwnPage() const { openPage(urlOpener, page_); }

private:
    const char* page_;
};

class Button_Twitter final : public SocialButton {
public:
    Button_Twitter() : SocialButton(product::kTwitterPage) {}
    void ButtonTwitter() { openOwnPage(); }
};

class Button_Instagram final : public SocialButton {
public:
    Button_Instagram() : SocialButton(product::kInstagramPage) {}
    void ButtonInstagram() { openOwnPage(); }
};

}  // namespace nw
