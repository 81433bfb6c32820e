// The remote configuration document, fetched from the network at every load of the game scene.
#include "FuzzInput.h"
#include "game/host/ConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<ConfigData> read = ConfigData::Parse(FuzzText(data, size));
    if (read) {
        // What was read is a document of its own: written out, it reads back the same.
        const std::string again = "{\"config\":" + std::to_string(read->config) + ",\"adicon\":" +
                                  std::to_string(read->adicon) + ",\"redpackball\":" + std::to_string(read->redpackball) +
                                  ",\"levelInterval\":" + std::to_string(read->levelInterval) + "}";
        const std::optional<ConfigData> second = ConfigData::Parse(again);
        FUZZ_CHECK(second && second->config == read->config && second->adicon == read->adicon &&
                   second->redpackball == read->redpackball && second->levelInterval == read->levelInterval);
    }
    return 0;
}
