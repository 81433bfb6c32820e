#pragma once
// StoredProgress: a wheel bar's stored float, read so that a damaged store cannot push the wheel
// off its tables: a value that is not finite or lies outside [low, high] is brought into that
// range (not finite: `low`) with a warning naming the key.
#include <string>

class StoredProgress {
public:
    StoredProgress() = delete;
    static float Read(const std::string& key, float low, float high);
};
