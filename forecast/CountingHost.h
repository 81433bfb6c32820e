#pragma once
// CountingHost: the simulated host as the game sees it, counting on the way through what the
// operator's host would bill or log: adverts shown, cash-out buttons pressed and cash-outs asked.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/IHostClass.h"
#include "nativehost/DesktopHost.h"

namespace forecast {

class CountingHost : public engine::IHostClass {
public:
    explicit CountingHost(std::shared_ptr<nativehost::DesktopHost> host) : _host(std::move(host)) {}

    std::optional<std::string> Call(const std::string& method, const std::optional<std::string>& arg) override;

    int nativeAds = 0, cardAds = 0, cashOutAttempts = 0, cashOutRequests = 0;
    std::optional<double> firstCashOutAttemptSeconds;  // of play

private:
    std::shared_ptr<nativehost::DesktopHost> _host;
};

}  // namespace forecast
