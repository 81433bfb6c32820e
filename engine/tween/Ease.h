#pragma once
// Ease: the easing functions of the tweens. Every ease maps 0 to exactly 0 and 1 to exactly 1, so
// a tween lands on its end value; in between, back and elastic eases overshoot. "Strong" is the
// quintic family. A tween that sets no ease uses OutQuad.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    InStrong, OutStrong, InOutStrong,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;

// The eased progress at t; t is clamped to 0..1.
float Evaluate(Ease ease, float t);

}  // namespace engine
