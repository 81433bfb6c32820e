#pragma once
// NullBackend: running with no window and no sound. The screen is the 1080 × 2160 reference
// viewport and input comes only from injection (scripts, tests). Nothing is drawn unless someone
// renders to an output of their own (a screenshot).
namespace engine {

class NullBackend {
public:
    NullBackend();
    ~NullBackend();
    NullBackend(const NullBackend&) = delete;
    NullBackend& operator=(const NullBackend&) = delete;
};

}  // namespace engine
