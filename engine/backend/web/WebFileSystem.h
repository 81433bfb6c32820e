#pragma once
// WebFileSystem: the page's persistent folder (the progress store, the simulated host's wallet).
// The page mounts it from the browser's IndexedDB before the game starts. Persist, called after
// every frame (after the store's end-of-frame commit), writes the folder back to IndexedDB when a
// file in it changed; the page does the same when it is hidden or closed. Writes never overlap:
// one asked for while another runs follows it.
#include <string>

namespace engine {

class WebFileSystem {
public:
    WebFileSystem() = delete;

    static void Persist(const std::string& directory);
};

}  // namespace engine
