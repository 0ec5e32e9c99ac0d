#pragma once
// The player's language, as every save file and state holder keeps it: 0 English, 1 Spanish. Any
// other code is legal in a file and means "leave the scene's own text or picture as it is"; that
// rule lives here and nowhere else.
#include <cstdint>
#include <optional>

namespace nw {

enum class Language : std::int32_t { English = 0, Spanish = 1 };

// The language of a stored code, or nothing for a code that keeps the scene's text.
constexpr std::optional<Language> languageOf(std::int32_t code) {
    if (code == 0) return Language::English;
    if (code == 1) return Language::Spanish;
    return std::nullopt;
}

// What each scene's state holder is to a localised component: the one place its language comes from.
class LanguageSource {
public:
    virtual std::int32_t languageCode() const = 0;

protected:
    ~LanguageSource() = default;
};

// The English or Spanish choice for a code, or nothing for any other code.
template <class T>
constexpr std::optional<T> localized(std::int32_t code, T english, T spanish) {
    const auto language = languageOf(code);
    if (!language) return std::nullopt;
    return *language == Language::English ? english : spanish;
}

}  // namespace nw
