#pragma once
// The browser page's view of the running game, for the page's own check (web/browser-check.js):
// `Module._nw_page_probe()` answers, as JSON, which scene shows, the screen's size, where the active
// buttons are on it (pixels, origin bottom-left), where the player's camera stands and looks, and
// how many frames have run. Only the browser build has it.
namespace nw {

class Engine;

void exposeToPage(Engine& engine);

}  // namespace nw
