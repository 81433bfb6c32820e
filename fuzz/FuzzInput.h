#pragma once
// What every fuzz target shares: the input as text, and a silent log (bad input is expected to
// be reported, and printing each report would slow the run a hundredfold).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

inline std::string FuzzText(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

inline void QuietLog() {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
}

// A broken promise of the parser: reported and turned into a crash that libFuzzer keeps.
#define FUZZ_CHECK(condition)                                                 \
    do {                                                                      \
        if (!(condition)) {                                                   \
            std::fprintf(stderr, "fuzz check failed: %s\n", #condition);      \
            std::abort();                                                     \
        }                                                                     \
    } while (0)
