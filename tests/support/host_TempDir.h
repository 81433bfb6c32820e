#pragma once
// A fresh folder under the test temp directory, removed with everything in it at the end.
#include <filesystem>
#include <string>

class HostTempDir {
public:
    HostTempDir();
    ~HostTempDir();
    HostTempDir(const HostTempDir&) = delete;
    HostTempDir& operator=(const HostTempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string str() const { return _path.string(); }

private:
    std::filesystem::path _path;
};
