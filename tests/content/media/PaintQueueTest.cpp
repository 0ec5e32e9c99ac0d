// Pictures painted on the worker threads: each job runs exactly once, its pixels reach the one who
// asked for them, and the surface pictures painted that way are the ones painted in place.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "content/media/PaintQueue.hpp"
#include "content/media/Surfaces.hpp"

namespace nw {
namespace {

TEST(PaintQueueTest, EveryJobRunsOnceAndAnswersItsOwnCaller) {
    constexpr int kJobs = 200;
    std::atomic<int> runs[kJobs] = {};
    std::vector<std::shared_future<media::Pixels>> pixels;
    for (int i = 0; i < kJobs; ++i)
        pixels.push_back(media::paintLater([i, &runs] {
            runs[i].fetch_add(1);
            return media::Pixels(static_cast<std::size_t>(i % 7 + 1), static_cast<unsigned char>(i));
        }));
    for (int i = 0; i < kJobs; ++i) {
        const media::Pixels& p = pixels[static_cast<std::size_t>(i)].get();
        ASSERT_EQ(p.size(), static_cast<std::size_t>(i % 7 + 1)) << i;
        ASSERT_EQ(p.front(), static_cast<unsigned char>(i)) << i;
    }
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
}

TEST(PaintQueueTest, SurfacesAskedForTogetherArePaintedAsInPlace) {
    // Looks no scene uses, so each is painted here, several at once.
    std::vector<media::SurfaceLook> looks;
    for (int i = 0; i < 12; ++i)
        looks.push_back({static_cast<media::Pattern>(i % 10), glm::vec3(0.013f * static_cast<float>(i)),
                         glm::vec3(0.9f), 0.77f});
    std::vector<SurfaceTextureRef> textures;
    for (const media::SurfaceLook& l : looks) textures.push_back(media::surface(l));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(media::surface(looks[i]), textures[i]);
        EXPECT_EQ(textures[i]->pixels(), media::paintSurface(looks[i]));
    }
}

}  // namespace
}  // namespace nw
