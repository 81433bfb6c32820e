/*
 * Reads the clip list from JSON into two vectors and hands out sounds from them. LoadFromFile runs
 * ReadSounds once for music and once for effects; the getters then pick a song at random or an
 * effect by kind. The pointers they return lead into this object's own containers, so they hold
 * only as long as the object does.
 */
#include "game/shell/AudioData.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Json.h"

namespace {
// Only effects need a "type"; music entries get theirs by default. Skipped entries leave no gap,
// so an index in the result may differ from the place in the file.
std::vector<Sound> ReadSounds(const engine::Json& list, bool effects, const std::string& path) {
    std::vector<Sound> sounds;
    for (size_t n = 0; n < list.Size(); ++n) {
        const engine::Json entry = list.At(n);
        Sound sound;
        if (effects) {
            const auto type = AudioFxTypeFromName(entry.GetString("type"));
            if (!type) {
                engine::LogWarning(path + ": effect " + std::to_string(n) + " has no known type; left out");
                continue;
            }
            sound.type = *type;
        } else {
            sound.type = AudioFxTypes::Music;
        }
        sound.clip = engine::AudioClip::Load(engine::Assets::Path(entry.GetString("clip")));
        if (!sound.clip) continue;  // the loader has said why
        sound.volume = entry.GetFloat("volume", 1);
        sound.pitch = entry.GetFloat("pitch", 1);
        sound.loop = entry.GetBool("loop", false);
        sounds.push_back(std::move(sound));
    }
    return sounds;
}
}  // namespace

std::shared_ptr<AudioData> AudioData::LoadFromFile(const std::string& path) {
    auto data = std::make_shared<AudioData>();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = engine::Json::Parse(text.str());
    // The caller gets an object even on failure, with empty lists, and the getters then return
    // null.
    if (!in || !doc || !doc->IsObject()) {
        engine::LogWarning(path + ": no audio list; the game stays silent");
        return data;
    }
    data->musicClips = ReadSounds(doc->Get("musicClips"), false, path);
    data->fxClips = ReadSounds(doc->Get("fxClips"), true, path);
    return data;
}

const Sound* AudioData::GetRandomMusicSound() {
    const int count = static_cast<int>(musicClips.size());
    // One song can be played once; the draw below would never end on it.
    if (count == 0 || (count == 1 && _lastSong == 0)) return nullptr;
    int index = 0;
    do {
        // The upper bound is exclusive. With three songs and song 1 played last, it draws again
        // until 0 or 2 comes up; at first _lastSong is -1, so every song is possible.
        index = engine::Random::Range(0, count);
    } while (index == _lastSong);
    _lastSong = index;
    return &musicClips[static_cast<size_t>(index)];
}

const Sound* AudioData::GetFxSound(AudioFxTypes type) {
    if (!_fxTableBuilt) {
        // Built at the first request from copies: later changes to fxClips are not seen. emplace
        // keeps the first entry of a kind and ignores repeats.
        for (const Sound& sound : fxClips) _fxClipsTable.emplace(sound.type, sound);
        _fxTableBuilt = true;
    }
    const auto it = _fxClipsTable.find(type);
    return it == _fxClipsTable.end() ? nullptr : &it->second;
}
