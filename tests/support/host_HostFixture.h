#pragma once
// A desktop host over a fresh data folder, registered as the game's host class, with stand-ins
// for the game objects it answers ("GameManager", "Panel", "SuperHB", "WithdrawalPanel") and a
// fixed device clock, driven by the engine's frame loop.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nativehost/DesktopHost.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/host_CallbackRecorder.h"
#include "support/host_TempDir.h"

// The engine's warnings and errors are caught for the test to read.
class HostFixture : public EngineFixture, protected LogCapture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new host (dropping the old one) over `directory`, the fixture's folder by default.
    void StartHost(nativehost::DesktopHost::Options options);
    nativehost::DesktopHost::Options DefaultOptions() const;

    // A request as the game makes it, through the host-class facility.
    std::optional<std::string> Request(const std::string& method, std::optional<std::string> arg = std::nullopt);
    // The game's usual start: listeners registered on the stand-ins.
    void RegisterListeners();

    // The host's answers to the game manager's MoneyCallback, delivered by the next frame.
    std::vector<std::string> MoneyCallbacks();

    HostTempDir dir;
    std::shared_ptr<nativehost::DesktopHost> host;
    HostCallbackRecorder* gameManager = nullptr;
    HostCallbackRecorder* panel = nullptr;
    HostCallbackRecorder* superHB = nullptr;
    HostCallbackRecorder* withdrawal = nullptr;
};
