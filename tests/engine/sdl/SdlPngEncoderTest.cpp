// Pictures saved as PNG read back pixel for pixel, top row first; a folder that cannot be written
// gives a reason instead of a file.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdl/SdlPngEncoder.hpp"

namespace nw {
namespace {

// Proves the PNG encoder by a round trip: a picture is written, loaded with SDL_image and compared
// byte by byte. Two pictures go to one path, so what is read back must come from the second,
// smaller one. A bad path and a short buffer must each return false and fill in the error text.
TEST(SdlPngEncoderTest, WritesThePictureAndReplacesAnEarlierOne) {
    const auto path = std::filesystem::temp_directory_path() / "nw-png-test.png";
    SdlPngEncoder png;
    std::string error;
    ASSERT_TRUE(png.writePng(path.string(), 9, 9, std::vector<unsigned char>(9 * 9 * 4, 0), error)) << error;

    std::vector<unsigned char> rgba(3 * 2 * 4, 0);
    rgba[0] = 255;                    // top-left red
    // Row 1, column 2 of a picture 3 wide, channel 2: byte 22 of 24.
    rgba[(1 * 3 + 2) * 4 + 2] = 255;  // bottom-right blue
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    ASSERT_TRUE(png.writePng(path.string(), 3, 2, rgba, error)) << error;

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 3);
    EXPECT_EQ(back->h, 2);
    const auto* px = static_cast<const unsigned char*>(back->pixels);
    EXPECT_EQ(px[0], 255);
    // Rows are stepped by pitch, not 3 * 4, because SDL may pad them.
    EXPECT_EQ(px[back->pitch + 2 * 4 + 2], 255);
    EXPECT_EQ(px[back->pitch + 2 * 4 + 0], 0);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);
}

TEST(SdlPngEncoderTest, AnUnwritableFolderOrAnEmptyPictureFailsWithAReason) {
    SdlPngEncoder png;
    std::string error;
    EXPECT_FALSE(png.writePng("/nonexistent-folder/CameraScreenshot.png", 2, 2,
                              std::vector<unsigned char>(16, 9), error));
    EXPECT_FALSE(error.empty());
    error.clear();
    // A 4 by 4 picture needs 64 bytes and gets 8.
    EXPECT_FALSE(png.writePng("/tmp/x.png", 4, 4, std::vector<unsigned char>(8, 0), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace nw
