#pragma once
// The player's persistent key/value store: 32-bit ints, floats and texts by key.
//
// What it promises:
// - A write is visible to every read at once; it reaches the disk at the next Commit, and one
//   Commit writes every pending change in one transaction. A process killed at any moment loses
//   at most the changes since the last Commit and never leaves a half-written or corrupt store.
// - A key that was never written, or was written with another type, reads as the caller's default.
// - A store file that cannot be read as ours is moved aside (never deleted) and a fresh one begun.
// - A store that can be read but not written (a read-only folder) is read whole and shown; nothing
//   is written back.
// - Without Open the store lives in memory only (tests, tools).
// Main thread only.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class Prefs {
public:
    Prefs() = delete;

    // Opens or creates <directory>/prefs.db (creating the directory too) and loads it into memory;
    // the in-memory store then holds exactly what the file holds. False when no file could be
    // opened for writing: the store then holds what a read-only file holds (ReadOnly), or nothing,
    // and stays in memory only.
    static bool Open(const std::string& directory);
    // Commits, closes the file and empties the store (back to memory only). False when a change
    // made since Open did not reach the disk: the last commit failed, or the store was opened but
    // had no file it could write.
    static bool Close();

    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.f);
    static std::string GetString(const std::string& key, const std::string& def = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Every key with its value, ordered by key (for state dumps).
    static std::vector<std::pair<std::string, PrefValue>> All();

    // Writes the pending changes in one transaction; the frame loop calls it once per frame.
    // A failed write is rolled back and stays pending for the next Commit.
    static void Commit();
    // An explicit save: the same as Commit.
    static void Save();

    // False while nothing reaches the disk: Open found no file it could use, or the last Commit
    // could not write (a read-only or full disk); true again after a Commit that wrote. A store
    // that was never opened (memory only by choice) counts as saving.
    static bool Saving();
    // The last Open found a store it could read but not write.
    static bool ReadOnly();
    // Where the last Open moved a damaged store aside; empty when it moved none.
    static const std::string& MovedAside();
};

}  // namespace engine
