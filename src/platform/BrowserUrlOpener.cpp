#ifdef __EMSCRIPTEN__
#include "platform/BrowserUrlOpener.hpp"

#include <emscripten.h>

#include "platform/XdgUrlOpener.hpp"

namespace nw {

void BrowserUrlOpener::open(const std::string& url) {
    if (!XdgUrlOpener::isWebAddress(url)) {
        if (log_) log_("not opening '" + url + "': not a web address");
        return;
    }
    if (log_) log_("open URL: " + url);
    // noopener: the studio's page gets no handle on the game's tab.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

}  // namespace nw
#endif
