// The scripted host's answers (--host script:FILE): a script is refused with a reason or loaded,
// and whatever it says, the requests the game makes get an answer or none without failing.
#include "FuzzInput.h"
#include "nativehost/ScriptedHost.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nativehost::ScriptedHost host;
    std::string error;
    const std::string text = FuzzText(data, size);
    if (!host.Load(text, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(text.size() <= nativehost::ScriptedHost::MAX_SCRIPT_BYTES);
    for (const char* request : {"getMoney", "showVideo", "isCarpPlayable", "wxtx"}) host.Call(request, "Panel");
    host.Tick(1e9);
    return 0;
}
