/*
 * Makes the game's pictures in two ways: paper and discs are computed pixel by pixel into RGBA
 * sprites, while the diary, the note and the logo are handed as text to the caption maker.
 * Language 1 selects the Spanish text and any other value falls back to English, each under its
 * own caption name. The paper is made once and shared, whereas a disc is a new sprite on each
 * call.
 */
#include "content/media/Pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "content/UiKit.hpp"

namespace nw::media {

namespace {

const glm::vec4 kInk{0.12f, 0.08f, 0.05f, 1.0f};

std::shared_ptr<Sprite> makePaper() {
    auto s = std::make_shared<Sprite>();
    s->name = "papel";
    s->width = 256;
    s->height = 320;
    s->rgba.resize(std::size_t(s->width) * s->height * 4);
    // A fixed seed and a fixed pixel order keep the paper the same in every run.
    std::uint32_t rng = 2024;
    for (int y = 0; y < s->height; ++y) {
        for (int x = 0; x < s->width; ++x) {
            rng = rng * 1664525u + 1013904223u;
            // Takes the top byte because the low bits of such a generator repeat after short
            // cycles; the grain darkens by at most 0.06.
            const float grain = float((rng >> 24) & 0xff) / 255.0f * 0.06f;
            // Darker towards the edges, as old paper yellows from the outside in.
            const float ex = std::abs(x - s->width * 0.5f) / (s->width * 0.5f);
            const float ey = std::abs(y - s->height * 0.5f) / (s->height * 0.5f);
            // The fourth power keeps the darkening near the border: halfway out it is about 0.02,
            // at the very edge 0.35. With full grain the brightness is still 0.59, so the channel
            // values below stay within a byte.
            const float edge = std::pow(std::max(ex, ey), 4.0f) * 0.35f;
            const float v = 1.0f - grain - edge;
            unsigned char* p = &s->rgba[(std::size_t(y) * s->width + x) * 4];
            p[0] = static_cast<unsigned char>(235 * v);
            p[1] = static_cast<unsigned char>(220 * v);
            p[2] = static_cast<unsigned char>(180 * v);
            p[3] = 255;
        }
    }
    return s;
}

}  // namespace

SpriteRef paperPicture() {
    static const SpriteRef paper = makePaper();
    return paper;
}

SpriteRef diaryPages(int language) {
    if (language == 1)
        return ui::caption("diario",
                           "12 de noviembre\n\nOtra vez los dolores de cabeza. El doctor dice que tome\n"
                           "una pastilla cada noche y que beba mucha agua.\n\n"
                           "Anoche volví a oír a alguien en el desván.\nAna dice que no es nadie.",
                           kInk);
    return ui::caption("diario_eng",
                       "November 12th\n\nThe headaches again. The doctor says to take\n"
                       "a pill every night and to drink plenty of water.\n\n"
                       "Last night I heard someone in the attic again.\nAna says it is nobody.",
                       kInk);
}

SpriteRef storyNote(int language) {
    if (language == 1)
        return ui::caption("nota_1_esp",
                           "Si lees esto, sal de la casa.\n\nLa llave del sótano está en la sala,\n"
                           "la de la puerta principal en el comedor.\n\nNo mires atrás.",
                           kInk);
    return ui::caption("nota_1_eng",
                       "If you are reading this, leave the house.\n\nThe basement key is in the lounge,\n"
                       "the main door key in the dining room.\n\nDo not look back.",
                       kInk);
}

SpriteRef disc(const std::string& name, int diameter, bool ring) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = s->height = diameter;
    s->rgba.resize(std::size_t(diameter) * diameter * 4);
    const float r = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            // Measured from the pixel's centre, which keeps the disc symmetric for odd and even
            // diameters.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);  // one pixel of soft edge
            // Full strength in the outer 6 pixels, a tenth inside them. With a diameter of 128, a
            // pixel 60 from the centre keeps alpha 255 and one at 30 gets 25. At a diameter of 10
            // or less the band covers the whole disc.
            if (ring) a *= std::clamp(d - (r - 6.0f), 0.0f, 1.0f) * 0.9f + 0.1f;
            unsigned char* p = &s->rgba[(std::size_t(y) * diameter + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(a * 255.0f);
        }
    return s;
}

SpriteRef studioLogo() {
    return ui::caption("studio_logo", "NIGHTWAKE", {0.85f, 0.1f, 0.1f, 1.0f});
}

}  // namespace nw::media
