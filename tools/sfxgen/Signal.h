#pragma once
// A block of sound: interleaved float samples at 44100 Hz, one or two channels, nominally in
// -1..1. Voices add into it; the finished signal is normalised and faded before it is written.
#include <cstddef>
#include <vector>

namespace sfxgen {

// Channel gains of a placement in the stereo field, worked out once per voice.
struct Pan {
    // -1 left … +1 right, equal power; a centred voice gets 1 on each side.
    explicit Pan(float position);
    float left;
    float right;
};

class Signal {
public:
    static constexpr int SAMPLE_RATE = 44100;

    Signal(int channels, double seconds);

    // The frame that starts at a time in seconds (negative times give frame 0).
    static std::size_t FrameAt(double seconds);

    int Channels() const { return _channels; }
    std::size_t Frames() const { return _frames; }
    double Seconds() const { return static_cast<double>(_frames) / SAMPLE_RATE; }
    const std::vector<float>& Samples() const { return _samples; }

    float At(std::size_t frame, int channel) const;
    // Adds to one channel; frames past the end are dropped, so a voice may ring past the end.
    void Add(std::size_t frame, int channel, float value);
    // Adds a mono value placed in the stereo field; a mono signal ignores the pan.
    void AddPanned(std::size_t frame, float value, const Pan& pan);
    // Adds another signal of the same channel count, scaled by gain.
    void Mix(const Signal& other, float gain);
    // Sets one sample (used by effects that rewrite the signal in place).
    void Set(std::size_t frame, int channel, float value);

    float Peak() const;
    // Scales so the largest magnitude becomes peak; a silent signal stays silent.
    void Normalise(float peak);
    // Raised-cosine ramps at both ends so the file starts and ends at zero without a click.
    void FadeEdges(double inSeconds, double outSeconds);

private:
    int _channels;
    std::size_t _frames;
    std::vector<float> _samples;
};

}  // namespace sfxgen
