#pragma once
// FileCheck: what is wrong with a path that the command line or a script names as a file, said
// in a few words for the message ("is a folder, not a file"); empty when nothing is wrong.
#include <string>

class FileCheck {
public:
    FileCheck() = delete;
    // A file to read: it must exist and not be a folder.
    static std::string ForReading(const std::string& path);
    // A file to write: it must not be a folder, and its folder must exist.
    static std::string ForWriting(const std::string& path);
};
