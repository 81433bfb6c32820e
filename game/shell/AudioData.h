#pragma once
// AudioData: the game's clips (assets/audio.json): the music playlist and one effect per kind.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/Sound.h"

class AudioData {
public:
    std::vector<Sound> musicClips;
    std::vector<Sound> fxClips;

    // Reads the clip list and loads each clip through the asset paths; entries whose clip cannot
    // be loaded or whose kind is unknown are left out with a warning.
    static std::shared_ptr<AudioData> LoadFromFile(const std::string& path);

    // A song other than the last one chosen (the playlist needs at least two).
    const Sound* GetRandomMusicSound();
    // The effect of that kind, or nothing when the data has none.
    const Sound* GetFxSound(AudioFxTypes type);

private:
    std::map<AudioFxTypes, Sound> _fxClipsTable;
    bool _fxTableBuilt = false;
    int _lastSong = -1;
};
