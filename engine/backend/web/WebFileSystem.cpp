#include "engine/backend/web/WebFileSystem.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <filesystem>

namespace engine {
namespace {

// The page's writer (web/pellix-page.js) queues the write behind one in flight.
EM_JS(void, pellix_write_back_storage, (), {
    if (Module.pellixPersist) Module.pellixPersist();
});

// Names, sizes and change times of the folder's files, folded into one number.
uint64_t Signature(const std::string& directory) {
    uint64_t signature = 1469598103934665603ull;
    auto mix = [&signature](uint64_t value) { signature = (signature ^ value) * 1099511628211ull; };
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        mix(std::hash<std::string>{}(entry.path().filename().string()));
        mix(static_cast<uint64_t>(entry.file_size(ec)));
        mix(static_cast<uint64_t>(entry.last_write_time(ec).time_since_epoch().count()));
    }
    return signature;
}

}  // namespace

void WebFileSystem::Persist(const std::string& directory) {
    static uint64_t written = 0;
    const uint64_t now = Signature(directory);
    if (now == written) return;
    written = now;
    pellix_write_back_storage();
}

}  // namespace engine
