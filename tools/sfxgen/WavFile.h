#pragma once
// Writes a signal as a canonical 44-byte-header RIFF/WAVE file of 16-bit little-endian PCM.
// Samples are rounded and clamped to ±32767, so a normalised signal never wraps around.
#include <string>

#include "Signal.h"

namespace sfxgen {

class WavFile {
public:
    // False when the file cannot be written.
    static bool Write(const std::string& path, const Signal& signal);
};

}  // namespace sfxgen
