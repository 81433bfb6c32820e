#pragma once
// OggReader: reads Ogg Vorbis files into 16-bit PCM (the whole clip, decoded once at load). Files
// are outside input: a file that is not a complete, decodable Vorbis stream gives no clip.
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

class OggReader {
public:
    // False with the reason in `error` when the file is missing or not a usable Ogg Vorbis stream.
    static bool Read(const std::string& path, PcmData& out, std::string& error);
};

}  // namespace engine
