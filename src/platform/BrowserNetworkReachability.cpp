/*
 * Turns the browser's online flag into a bool, in Emscripten builds only.
 */
#ifdef __EMSCRIPTEN__
#include "platform/BrowserNetworkReachability.hpp"

#include <emscripten.h>

namespace nw {

bool BrowserNetworkReachability::isReachable() const {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace nw
#endif
