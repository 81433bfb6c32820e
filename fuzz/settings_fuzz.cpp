// The settings file (--settings FILE): what is read is refused with a reason or gives settings
// whose numbers lie in their ranges, and a refused file changes nothing.
#include <cmath>

#include "FuzzInput.h"
#include "game/foundation/AppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppSettings settings;
    const AppSettings before = settings;
    std::string error;
    if (!settings.Load(FuzzText(data, size), error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(settings.windowWidth == before.windowWidth && settings.videoSeconds == before.videoSeconds &&
                   settings.hostMode == before.hostMode);
        return 0;
    }
    FUZZ_CHECK(settings.windowWidth >= 100 && settings.windowWidth <= 16384);
    FUZZ_CHECK(settings.windowHeight >= 100 && settings.windowHeight <= 16384);
    FUZZ_CHECK(std::isfinite(settings.videoSeconds) && settings.videoSeconds >= 0 && settings.videoSeconds <= 600);
    FUZZ_CHECK(settings.dailyRedEnvelopeCap >= 0 && settings.dailyRedEnvelopeCap <= 1000000);
    FUZZ_CHECK(settings.hostMode == "sim" || settings.hostMode == "none" || settings.hostMode == "script");
    return 0;
}
