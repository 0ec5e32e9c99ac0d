#pragma once
// A label of the More screen written in the screen's language; members differ only in their text.
#include "frontend/more/LanguageLoader.hpp"
#include "interaction/LocalizedCaption.hpp"

namespace nw {

class LocalizedLabel : public LocalizedCaption {
public:
    Ref<LanguageSource> language;

    void references(References& r) const override {
        LocalizedCaption::references(r);
        r.need("language", language);
    }

    void awake() override { ChangeText(); }
    // Also after a language switch.
    void ChangeText() { writeIn(language->languageCode()); }

protected:
    using LocalizedCaption::LocalizedCaption;
};

class Text_Language final : public LocalizedLabel {
public:
    Text_Language() : LocalizedLabel(TextId::MoreLanguage) {}
};

class Text_Follow final : public LocalizedLabel {
public:
    Text_Follow() : LocalizedLabel(TextId::MoreFollow) {}
};

class Text_Sure final : public LocalizedLabel {
public:
    Text_Sure() : LocalizedLabel(TextId::MoreSure) {}
};

class Text_Yes final : public LocalizedLabel {
public:
    Text_Yes() : LocalizedLabel(TextId::MoreYes) {}
};

}  // namespace nw
