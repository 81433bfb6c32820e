#pragma once
// One end-to-end test's folder for the game scene on the simulated host: settings with one-second
// videos and no daily cap worth the name, the remote document the game fetches, the data folder,
// the script and the dumps; runs of the real pellix binary over it, headless.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Json.h"
#include "nativehost/Wallet.h"
#include "support/e2e_Pellix.h"

// What the remote document offers: the merge count between red-envelope cues ("config", 0 for
// none) and the seconds between bubble envelopes ("adicon").
struct RemoteOffers {
    int mergeCue = 0;
    int bubbleSeconds = 600;
};

struct PlayOptions {
    std::string now;  // the device clock at the start ("2024-03-05T09:00:00"); empty: the real one
    std::string host = "sim";
    bool bot = false;  // the greedy bot plays
    int fps = 60;
};

class GameRun {
public:
    explicit GameRun(const std::string& name, RemoteOffers offers = {});

    std::string Dump(const std::string& name) const { return _dir + "/" + name + ".json"; }
    std::string Data() const { return _dir + "/data"; }
    // Stored values the next run starts from.
    void Store(const std::vector<std::pair<std::string, std::string>>& strings,
               const std::vector<std::pair<std::string, int>>& ints = {}) const;
    // A script step writing the dump `name` at `at` seconds.
    std::string DumpAt(double at, const std::string& name) const;
    // One run of the game scene, `seconds` long, through the script's steps.
    PellixRun Play(const std::vector<std::string>& steps, double seconds, const PlayOptions& options = {}) const;
    engine::Json Read(const std::string& name) const { return E2E::ReadDump(Dump(name)); }
    std::vector<nativehost::LedgerRow> Ledger() const { return nativehost::Wallet(Data()).Rows(); }

private:
    std::string _dir;
};

// A run that ended well; a failure gives the exit code and the game's output.
::testing::AssertionResult Succeeded(const PellixRun& run);
