/*
 * Plays clips as whole buffers in memory, already converted to the device's format. Play has
 * Prepare resample a clip once per clip id and rounded pitch, then puts the result from _chunks on
 * a free mixer channel under a new voice number. The other calls go through ChannelOf, which looks
 * that number up in _channelVoice, so a voice whose channel has since been given to another sound
 * is not found and the call does nothing. Converted buffers are kept until the destructor.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

// The little-endian formats are named outright, so clip bytes are read the same way whatever the
// host's byte order.
SDL_AudioFormat SdlFormat(SampleFormat format) {
    switch (format) {
    case SampleFormat::U8: return AUDIO_U8;
    case SampleFormat::S16: return AUDIO_S16LSB;
    case SampleFormat::S32: return AUDIO_S32LSB;
    case SampleFormat::F32: return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

// A clip converted to the device's format; SDL_mixer plays straight from `samples`.
struct SdlAudio::Chunk {
    std::vector<Uint8> samples;
    Mix_Chunk* chunk = nullptr;
    // Mix_FreeChunk frees only the chunk header here, because a chunk made by Mix_QuickLoad_RAW
    // does not own its samples. The vector releases those afterwards.
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<IAudioDevice> SdlAudio::Open(const std::string& driver) {
    // The driver choice is for this opening only; the previous hint is put back afterwards.
    const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied because setting the hint below may free the string SDL_GetHint returned.
    const std::string kept = previous ? previous : "";
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    const int opened = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, previous ? kept.c_str() : nullptr);
    if (opened != 0) {
        LogWarning("audio: no sound device (", SDL_GetError(), "); playing silently");
        return std::make_unique<NullAudioDevice>();
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning("audio: no sound device (", Mix_GetError(), "); playing silently");
        // No SdlAudio exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioDevice>();
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with values other than those requested, and Prepare must convert
    // to the real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    LogInfo("audio: ", SDL_GetCurrentAudioDriver(), " at ", frequency, " Hz, ", channels, " channels");
    return std::unique_ptr<IAudioDevice>(new SdlAudio(frequency, format, channels));
}

SdlAudio::SdlAudio(int frequency, uint16_t format, int channels)
    : _frequency(frequency), _format(format), _channels(channels), _channelVoice(kChannels, kNoVoice) {}

// The order matters: channels stop first because they play straight from the chunks' memory, and
// the chunks are freed while the mixer is still open.
SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Chunk* SdlAudio::Prepare(const AudioClip& clip, float pitch) {
    // Pitch is rounded to thousandths so that nearly equal values share one conversion: 1.0 and
    // 1.0004 both give 1000.
    const int milli = static_cast<int>(std::lround(pitch * 1000));
    const auto key = std::make_pair(clip.id(), milli);
    if (auto found = _chunks.find(key); found != _chunks.end()) return found->second.get();

    const PcmData& pcm = clip.pcm();
    // Played at the device's rate, samples taken as if recorded at rate × pitch sound pitch times faster.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(pcm.frequency * (milli / 1000.0))));
    // Converted through a stream, a block at a time, into a buffer of the converted size: a one-shot
    // conversion would want a buffer of the clip's size times its worst-case growth (48 times for
    // an 8-bit mono song at 16 kHz), and a wasm heap never gives such a peak back.
    SDL_AudioStream* stream = SDL_NewAudioStream(SdlFormat(pcm.format), static_cast<Uint8>(pcm.channels), sourceRate,
                                                 _format, static_cast<Uint8>(_channels), _frequency);
    if (!stream) {
        LogWarning("audio: clip ", clip.name(), " cannot be converted (", SDL_GetError(), ")");
        return nullptr;
    }
    const int outFrame = SDL_AUDIO_BITSIZE(_format) / 8 * _channels;
    // Output bytes per input byte: 8-bit mono at 16 kHz going to 16-bit stereo at 48 kHz gives 4 /
    // 1 × 3 = 12. This only sizes the reservation; drain can still grow the buffer.
    const double growth = static_cast<double>(outFrame) / pcm.bytesPerFrame() * _frequency / sourceRate;
    std::vector<Uint8> converted;
    converted.reserve(static_cast<size_t>(static_cast<double>(pcm.bytes.size()) * growth) + 4096);
    const size_t frame = static_cast<size_t>(pcm.bytesPerFrame());
    // 64 KiB rounded down to whole frames, so no frame is split between blocks: 6-byte frames give
    // 65532. An incomplete frame at the clip's end is left out by `whole`.
    const size_t block = (size_t{64} << 10) / frame * frame;
    const size_t whole = pcm.bytes.size() - pcm.bytes.size() % frame;
    bool ok = true;
    // Moves whatever the stream has ready to the end of `converted`, then trims to the bytes
    // really delivered. A negative result from SDL adds nothing and clears `ok`, which ends the
    // loop.
    const auto drain = [&] {
        const int ready = SDL_AudioStreamAvailable(stream);
        if (ready <= 0) return;
        const size_t at = converted.size();
        converted.resize(at + static_cast<size_t>(ready));
        const int got = SDL_AudioStreamGet(stream, converted.data() + at, ready);
        converted.resize(at + static_cast<size_t>(std::max(0, got)));
        ok = ok && got >= 0;
    };
    for (size_t at = 0; ok && at < whole; at += block) {
        const size_t length = std::min(block, whole - at);
        ok = SDL_AudioStreamPut(stream, pcm.bytes.data() + at, static_cast<int>(length)) == 0;
        drain();
    }
    // The resampler may hold back input while it waits for more; without the flush and a last
    // drain the clip's end could be missing.
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    if (!ok) {
        LogWarning("audio: clip ", clip.name(), " cannot be converted (", SDL_GetError(), ")");
        return nullptr;
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->samples = std::move(converted);
    // The chunk points into `samples`, so that vector must not be resized from here on. Moving the
    // unique_ptr into the map leaves the buffer where it is.
    chunk->chunk = Mix_QuickLoad_RAW(chunk->samples.data(), static_cast<Uint32>(chunk->samples.size()));
    if (!chunk->chunk) {
        LogWarning("audio: clip ", clip.name(), " cannot be played (", Mix_GetError(), ")");
        return nullptr;
    }
    // Only successes are stored, so a clip that failed is tried again at its next Play.
    return _chunks.emplace(key, std::move(chunk)).first->second.get();
}

int SdlAudio::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    if (clip.samples() == 0) return kNoVoice;
    Chunk* chunk = Prepare(clip, pitch);
    if (!chunk) return kNoVoice;
    // Group -1 means all channels; the result is -1 when none is free.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) {
        if (!_warnedFull) LogWarning("audio: all ", kChannels, " channels busy; a sound was dropped");
        _warnedFull = true;
        return kNoVoice;
    }
    // The volume is set first, so the sound never starts at the channel's old level.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk->chunk, loop ? -1 : 0) < 0) return kNoVoice;
    const int voice = _nextVoice;
    // Wraps to 0 instead of overflowing a signed int.
    _nextVoice = _nextVoice == INT32_MAX ? 0 : _nextVoice + 1;
    _channelVoice[static_cast<size_t>(channel)] = voice;
    return voice;
}

// A channel is reused once its sound has ended; the voice number tells whether it is still ours.
int SdlAudio::ChannelOf(int voice) const {
    if (voice == kNoVoice) return -1;
    const auto found = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return found == _channelVoice.end() ? -1 : static_cast<int>(found - _channelVoice.begin());
}

void SdlAudio::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // Forgetting the voice makes later calls with the same number do nothing.
    _channelVoice[static_cast<size_t>(channel)] = kNoVoice;
}

void SdlAudio::SetPaused(int voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::IsSounding(int voice) const {
    const int channel = ChannelOf(voice);
    // A voice that ended by itself stays in _channelVoice until its channel is reused, so finding
    // it is not enough and the mixer is asked too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
