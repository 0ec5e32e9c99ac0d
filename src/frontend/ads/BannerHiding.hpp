#pragma once
// The menu buttons that leave the menu hide the advertising banner first.
#include "engine/Ref.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

inline void hideBanner(AdMediation* ads) {
    if (!ads) throw NullReference("no ad-mediation service wired");
    ads->hideBanner();
}

}  // namespace nw
