#pragma once
// ToolsMath: short number text. TransUnit writes a large integer with a unit letter (16384 is
// "16K"); the component does that to its world-space text's number when its object is enabled. It
// sits on every ball's number label, so a large kind shows its short form and fits its ball.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class NumberLabel;

class ToolsMath : public engine::MonoBehaviour {
public:
    static inline engine::Ref<ToolsMath> Instance;

    NumberLabel* text = nullptr;
    std::string content;

    // Below 10000 the plain integer; else K, M, B or T with `decimalsNum` decimals cut, not rounded,
    // every step in single precision (so 999999999, which is 1e9 as a float, reads "1000M").
    static std::string TransUnit(int64_t value, int32_t decimalsNum);
    // The shortest text that reads back as the same float: 12.5, 0.3, 12.
    static std::string FloatText(float value);

    void Awake() override;
    void OnEnable() override;
};
