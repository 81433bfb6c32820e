// sfxgen: writes the game's music and effect sounds as 16-bit PCM WAV files.
//   sfxgen [--stats] OUTPUT_DIR
// The output is the same on every run: every random choice comes from a fixed seed.
// --stats prints each file's length, peak and RMS level per second.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "EffectComposer.h"
#include "LevelStats.h"
#include "SongComposer.h"
#include "WavFile.h"

namespace {

using sfxgen::SongPlan;
using sfxgen::SongSection;

// Song 1: C major at 96 BPM with a gentle shuffle, I–V–vi–IV, the tune above middle C.
SongPlan FirstSong() {
    SongPlan plan;
    plan.tonicMidi = 60;
    plan.melodyTonicMidi = 72;
    plan.bpm = 96.0;
    plan.progression = {0, 4, 5, 3};
    plan.sections = {
        {-1, false, false, false, false},
        {0, true, false, false, false},
        {1, true, true, true, false},
        {2, true, true, true, false},
        {3, true, true, true, false},
        {0, true, false, false, false},
    };
    plan.seed = 7;
    plan.swing = 0.12;
    plan.melodyBrightness = 0.45;
    return plan;
}

// Song 2: F major at 120 BPM, straight eighths, vi–IV–I–V, a lower tune over an arpeggio.
SongPlan SecondSong() {
    SongPlan plan;
    plan.tonicMidi = 65;
    plan.melodyTonicMidi = 65;
    plan.bpm = 120.0;
    plan.progression = {5, 3, 0, 4};
    plan.sections = {
        {-1, false, false, false, true},
        {0, true, false, false, true},
        {1, true, true, true, false},
        {2, true, true, true, true},
        {3, true, true, true, false},
        {0, true, false, false, true},
        {2, true, true, true, true},
    };
    plan.seed = 23;
    plan.swing = 0.0;
    plan.melodyBrightness = 0.6;
    return plan;
}

struct Output {
    const char* file;
    std::function<sfxgen::Signal()> make;
};

}  // namespace

int main(int argc, char** argv) {
    bool stats = false;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stats") stats = true;
        else dir = arg;
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: sfxgen [--stats] OUTPUT_DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }

    const std::vector<Output> outputs = {
        {"Music1.wav", [] { return sfxgen::SongComposer::Render(FirstSong()); }},
        {"Music2.wav", [] { return sfxgen::SongComposer::Render(SecondSong()); }},
        {"Click.wav", sfxgen::EffectComposer::Click},
        {"Collapse.wav", sfxgen::EffectComposer::Collapse},
        {"Win.wav", sfxgen::EffectComposer::Win},
        {"hongbao.wav", sfxgen::EffectComposer::Hongbao},
        {"victory.wav", sfxgen::EffectComposer::Victory},
    };
    const auto began = std::chrono::steady_clock::now();
    for (const Output& output : outputs) {
        const sfxgen::Signal signal = output.make();
        const std::string path = (std::filesystem::path(dir) / output.file).string();
        if (!sfxgen::WavFile::Write(path, signal)) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
            return 1;
        }
        if (stats) std::printf("%s\n", sfxgen::LevelStats::Describe(output.file, signal).c_str());
    }
    if (stats) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        std::printf("generated %zu files in %lld ms\n", outputs.size(), static_cast<long long>(ms.count()));
    }
    return 0;
}
