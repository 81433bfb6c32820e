#pragma once
// SavedFieldGame: the Game scene started from a saved field, for the benchmarks that time the
// game's own tick: headless, no host (and no ads), a quiet remote document (no red-envelope
// balls, no remote config) read from a file in a fresh folder, in-memory prefs holding only the
// field ("ItemRoot") and what the caller adds, the device clock fixed on one morning and every
// random draw seeded with `seed`. The scene is loaded but not yet played. Destruction shuts the
// engine down, forgets the input listeners, the host's receivers and the prefs, and puts the
// clock and the settings back.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/foundation/AppSettings.h"

struct ItemRoot;

class SavedFieldGame {
public:
    // `name` names the folder (the process id is added); `prefs` writes the caller's own prefs
    // before the field is stored and the scene loads.
    SavedFieldGame(const std::string& name, uint64_t seed, const ItemRoot& field,
                   const std::function<void()>& prefs = nullptr);
    ~SavedFieldGame();
    SavedFieldGame(const SavedFieldGame&) = delete;
    SavedFieldGame& operator=(const SavedFieldGame&) = delete;

private:
    std::filesystem::path _dir;
    AppSettings _savedSettings;
};
