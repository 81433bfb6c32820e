/*
 * Takes an exclusive flock on a file in the given folder and keeps the descriptor open in a static
 * State, since closing it would drop the lock. Acquire lets go of a folder held before, then
 * opens, locks and labels the file; Release undoes it. The state has no synchronisation, so calls
 * must not overlap.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {
namespace {

struct State {
    int fd = -1;
    std::string directory;  // the folder held, as given
};

State& S() {
    static State state;
    return state;
}

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

DataFolderLock::Outcome DataFolderLock::Acquire(const std::string& directory, std::string& problem) {
    State& s = S();
    // Compares the text as given; another spelling of the same folder is released and locked anew.
    if (s.fd >= 0 && s.directory == directory) return Outcome::Held;
    Release();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    const std::string path = (std::filesystem::path(directory) / FILE_NAME).string();
    // Opened without following a link planted in its place, and never handed to a child process.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // flock needs no write access, so a read-only file can still be locked; writing the process id
    // is then skipped.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        problem = path + ": " + Reason(errno);
        return Outcome::Unlockable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::Taken;
        problem = path + ": " + Reason(error);
        return Outcome::Unlockable;
    }
    // The holder's process id, for a person looking at the folder.
    if (::ftruncate(fd, 0) == 0) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    s.fd = fd;
    s.directory = directory;
    return Outcome::Held;
}

void DataFolderLock::Release() {
    State& s = S();
    if (s.fd < 0) return;
    ::flock(s.fd, LOCK_UN);
    ::close(s.fd);
    s.fd = -1;
    s.directory.clear();
}

}  // namespace engine
