#pragma once
// The browser keeps the data folder in memory; the page mounts it over IndexedDB and copies it there
// on request. persist() asks for that copy (the page runs one at a time and folds requests that
// arrive meanwhile into one more), so a file replaced just before the tab closes is kept.
// Only the browser build has a body for it.
namespace nw {

class BrowserStorage final {
public:
    static void persist();
};

}  // namespace nw
