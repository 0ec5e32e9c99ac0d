#pragma once
// The menu's banner: shown once a banner is ready, but only if a rewarded video is ready too — the
// video's readiness is the sign that advertising is reachable at all.
#include <string>

#include "engine/Component.hpp"
#include "engine/Log.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class BannerMenu final : public Component {
public:
    static constexpr int kBannerAlignment = kAlignBottom | kAlignHorizontalCenter;  // 34

    AdMediation* ads = nullptr;

    void start() override;
    // The banner's event handler: log lines only, no game state.
    static void BannerEvent(Log& log, const std::string& sdkName, int code, const std::string& errorText);

private:
    Routine ShowWhenReady();
};

}  // namespace nw
