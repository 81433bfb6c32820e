#pragma once
// WavReader: reads RIFF/WAVE files of 8-, 16- or 32-bit integer or 32-bit float samples (plain or
// extensible format). Files are outside input: every size is checked against the file, a data
// chunk that claims more than the file holds is cut to what is there, a partial last frame is
// dropped.
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

class WavReader {
public:
    // False with the reason in `error` when the file is missing or not a usable WAV.
    static bool Read(const std::string& path, PcmData& out, std::string& error);
};

}  // namespace engine
