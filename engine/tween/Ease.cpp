/*
 * Turns linear progress into eased progress. Evaluate answers for t at or beyond the ends and
 * passes only values strictly between 0 and 1 to Curve, which picks the formula; the square roots
 * there rely on that range. The power and bounce families share helpers, and the in-out formulas
 * pass through 0.5 at the midpoint.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPow(float t, int n) {
    // The factor 2^(n-1) brings the first half to 0.5 at t = 0.5, where the second takes over. For
    // n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? Power(2.f, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

float OutBounce(float t) {
    // Four parabolas that meet at 1. n1 is d1 squared, so the first reaches 1 at t = 1 / d1; the
    // second is centred on 1.5 / d1, dips to 0.75 and is back at 1 at 2 / d1. The later dips are
    // shallower, to 0.9375 and 0.984375.
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    constexpr float s = kBackOvershoot;
    constexpr float s2 = kBackOvershoot * 1.525f;
    constexpr float elastic = 2 * kPi / 3;
    constexpr float elasticInOut = 2 * kPi / 4.5f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint:
    case Ease::InStrong: return InPow(t, 5);
    case Ease::OutQuint:
    case Ease::OutStrong: return OutPow(t, 5);
    case Ease::InOutQuint:
    case Ease::InOutStrong: return InOutPow(t, 5);
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Negative while t < s / (s + 1), about 0.63: t = 0.5 gives 0.25 * (1.351 - 1.702) = -0.088, a
    // pull back before the move.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        const float u = 2 * t;
        if (t < 0.5f) return u * u * ((s2 + 1) * u - s2) / 2;
        const float v = u - 2;
        return (v * v * ((s2 + 1) * v + s2) + 2) / 2;
    }
    // The power of two is the envelope and the sine the oscillation, which repeats every 0.3 of t
    // here and every 0.225 in the in-out form.
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * elastic);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * elastic) + 1;
    case Ease::InOutElastic:
        return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * elasticInOut)) / 2
                        : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * elasticInOut) / 2 + 1;
    // The out bounce played backwards and upside down; the in-out form below scales both versions
    // to half size and joins them at 0.5.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace

// A NaN t fails the first test and gives 0.
float Evaluate(Ease ease, float t) {
    // The ends are pinned: several formulas only approach them (expo, elastic).
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

}  // namespace engine
