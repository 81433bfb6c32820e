/*
 * Tallies adverts and cash-out calls by method name, notes the play time of the first cash-out
 * press, then forwards each call unchanged to the wrapped host and returns its answer.
 */
#include "forecast/CountingHost.h"

#include "engine/core/Time.h"

namespace forecast {

std::optional<std::string> CountingHost::Call(const std::string& method, const std::optional<std::string>& arg) {
    if (method == "showHbNativeAd") ++nativeAds;
    else if (method == "showCardAd") ++cardAds;
    else if (method == "wxtx") ++cashOutRequests;
    else if (method == "customerEvent" && arg == "tixian") {
        ++cashOutAttempts;
        if (!firstCashOutAttemptSeconds) firstCashOutAttemptSeconds = engine::Time::unscaledTimeAsDouble();
    }
    return _host->Call(method, arg);
}

}  // namespace forecast
