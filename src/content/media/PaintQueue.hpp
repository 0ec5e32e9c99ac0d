#pragma once
// Pictures painted on a few worker threads while the game goes on starting: the picture is asked for
// at once and waited for only where its pixels are read. A build without threads paints in place.
#include <functional>
#include <future>
#include <vector>

namespace nw::media {

using Pixels = std::vector<unsigned char>;

// Starts painting (in the order asked, on the process's painters) and returns the pixels to come.
std::shared_future<Pixels> paintLater(std::function<Pixels()> paint);

}  // namespace nw::media
