// The remote configuration document, fetched from the network at every load of the game scene:
// whatever it says, what is read lies in the ranges the game can play with.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}
#include "game/host/ConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<ConfigData> read = ConfigData::Parse(FuzzText(data, size));
    if (read) {
        FUZZ_CHECK(read->config >= 0 && read->adicon >= 5 && read->redpackball >= 0 && read->redpackball <= 100 &&
                   read->levelInterval >= 2);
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
