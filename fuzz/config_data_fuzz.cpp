// The remote configuration document, fetched from the network at every load of the game scene:
// whatever it says, reading it never fails in any other way than refusing it, and what is read
// is exactly the document's numbers.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}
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
