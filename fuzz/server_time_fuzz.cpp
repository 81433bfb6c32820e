// The network-time service's answer: any body gives a day of the month or none.
#include "FuzzInput.h"
#include "game/host/ServerTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body = FuzzText(data, size);
    if (const std::optional<int> day = ServerTime::FromJson(body).Day()) FUZZ_CHECK(*day >= 1 && *day <= 31);
    // The day rule alone, on any text in the date field.
    ServerTime raw;
    raw.sysTime2 = body;
    if (const std::optional<int> day = raw.Day()) FUZZ_CHECK(*day >= 1 && *day <= 31);
    return 0;
}
