#pragma once
// Hands one of the studio's pages to the platform's opener; nothing waits for it.
#include "engine/Ref.hpp"
#include "platform/UrlOpener.hpp"

namespace nw {

inline void openPage(UrlOpener* opener, const char* address) {
    if (!opener) throw NullReference("no URL opener wired");
    opener->open(address);
}

}  // namespace nw
