#pragma once
// A label of the More screen with one text per language; any other language value leaves the
// scene's text. Members differ only in their two texts.
#include <string>

#include "engine/Ui.hpp"
#include "frontend/more/LanguageLoader.hpp"

namespace nw {

class LocalizedLabel : public Component {
public:
    Ref<LanguageLoader> language;
    Ref<Text> text;

    void awake() override { ChangeText(); }
    void ChangeText();

protected:
    LocalizedLabel(std::string english, std::string spanish)
        : english_(std::move(english)), spanish_(std::move(spanish)) {}

private:
    std::string english_, spanish_;
};

class Text_Language final : public LocalizedLabel {
public:
    Text_Language() : LocalizedLabel("LANGUAGE", "IDIOMA") {}
};

// Both texts are 14 characters, so the social icons after them line up in either language.
class Text_Follow final : public LocalizedLabel {
public:
    Text_Follow() : LocalizedLabel("FOLLOW        ", "SIGUE A       ") {}
};

class Text_Sure final : public LocalizedLabel {
public:
    Text_Sure() : LocalizedLabel("ARE YOU SURE?", "¿ESTÁS SEGURO?") {}
};

class Text_Yes final : public LocalizedLabel {
public:
    Text_Yes() : LocalizedLabel("YES", "SI") {}
};

}  // namespace nw
