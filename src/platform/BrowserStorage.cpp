#ifdef __EMSCRIPTEN__
#include "platform/BrowserStorage.hpp"

#include <emscripten.h>

namespace nw {

void BrowserStorage::persist() {
    // The page defines it once the folder is mounted (web/page.js); the node runner has none.
    EM_ASM({
        if (Module.nwPersistSaves) Module.nwPersistSaves();
    });
}

}  // namespace nw
#endif
