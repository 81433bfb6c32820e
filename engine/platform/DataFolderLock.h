#pragma once
// DataFolderLock: one running game per data folder. The game holds an advisory lock on a file in
// its data folder for as long as it runs; a second game started on the same folder is refused
// instead of writing over the first one's progress. The kernel releases the lock when the process
// ends, however it ends, so a crash never leaves a folder locked.
//
// What it promises:
// - Acquire answers Taken only while another live process holds the folder; the lock file's
//   contents (the holder's process id, for people) are never trusted.
// - A folder where no lock file can be made (read-only) is not locked: nothing can be written
//   there anyway, so two games on it cannot overwrite each other.
#include <string>

namespace engine {

class DataFolderLock {
public:
    DataFolderLock() = delete;

    enum class Outcome { Held, Taken, Unlockable };

    // Locks <directory>/pellix.lock (creating the directory and the file when missing). Held: this
    // process now holds the folder (also when it already did). Taken: another process holds it.
    // Unlockable: no lock file could be opened; `problem` says why.
    static Outcome Acquire(const std::string& directory, std::string& problem);
    // Lets the folder go (the kernel does the same at exit).
    static void Release();

    static constexpr const char* FILE_NAME = "pellix.lock";
};

}  // namespace engine
