#pragma once
// The game's own pictures: the paper behind notes and the diary (real pixels, made by code) and the
// pages themselves as caption pictures the device renders with the bundled font.
#include "engine/Ui.hpp"

namespace nw::media {

// Aged paper, 256 x 320 pixels; the same pixels on every call.
SpriteRef paperPicture();

// The diary pages for a language (0 English, 1 Spanish): `diario_eng` / `diario`.
SpriteRef diaryPages(int language);

// The note of the last night, `nota_1_eng` / `nota_1_esp`.
SpriteRef storyNote(int language);

// A soft-edged disc of `diameter` pixels, white with alpha (the on-screen stick and its knob are
// tinted by their images); `ring` draws only the rim.
SpriteRef disc(const std::string& name, int diameter, bool ring);

// The studio's logo as a caption picture.
SpriteRef studioLogo();

}  // namespace nw::media
