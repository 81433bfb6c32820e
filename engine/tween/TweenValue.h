#pragma once
// TweenValue: what a tween animates. The tween's clock decides the eased progress; the value
// reads its start when the tween starts (after its delay) and writes the animated value.
namespace engine {

class TweenValue {
public:
    virtual ~TweenValue() = default;
    // Reads the start value now. A relative tween's end is an offset from that start.
    virtual void Capture(bool relative) = 0;
    // Writes the value at eased progress `position` (0 = start, 1 = end, exactly) of loop `cycle`;
    // cycle counts the loops already played, for loops that build on each other, else 0.
    virtual void Apply(float position, int cycle) = 0;
};

}  // namespace engine
