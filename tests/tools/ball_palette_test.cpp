// The kinds' colours in assets/ball_kinds.json: equal numbers merge, so a player must tell every
// kind of the usual game (2 … 4096) from every other at a glance, and each kind from the next one
// up the whole ladder, with normal colour vision and with the common red-green deficiencies; and
// the number must read on every ball. Distances are CIEDE2000; the deficiencies are simulated with
// the full-severity protanopia and deuteranopia matrices on linear RGB (tritanopia too, for
// neighbours); readability is the contrast ratio of the digits' face or outline to the ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "game/balls/BallSprites.h"

namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

constexpr Matrix NORMAL{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix PROTANOPIA{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix DEUTERANOPIA{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix TRITANOPIA{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

constexpr size_t EVERYDAY_KINDS = 12;  // 2 … 4096

std::vector<Rgb> KindColours() {
    std::ifstream file(PELLIX_SOURCE_DIR "/assets/ball_kinds.json");
    std::stringstream text;
    text << file.rdbuf();
    const engine::Json list = engine::Json::Parse(text.str()).value_or(engine::Json()).Get("matchableDataList");
    std::vector<Rgb> colours;
    for (size_t k = 0; k < list.Size(); ++k) {
        const engine::Json c = list.At(k).Get("color");
        colours.push_back({c.At(0).AsFloat(), c.At(1).AsFloat(), c.At(2).AsFloat()});
    }
    return colours;
}

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(const Rgb& srgb) { return 0.2126 * Linear(srgb[0]) + 0.7152 * Linear(srgb[1]) + 0.0722 * Linear(srgb[2]); }
double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIELAB (D65) of an sRGB colour as seen through `vision`.
Rgb Lab(const Rgb& srgb, const Matrix& vision) {
    Rgb c;
    for (size_t i = 0; i < 3; ++i) {
        double v = 0;
        for (size_t j = 0; j < 3; ++j) v += vision[i][j] * Linear(srgb[j]);
        c[i] = std::clamp(v, 0.0, 1.0);
    }
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Radians(double degrees) { return degrees * M_PI / 180; }

// CIEDE2000 colour difference of two CIELAB colours.
double DeltaE2000(const Rgb& lab1, const Rgb& lab2) {
    const double c1 = std::hypot(lab1[1], lab1[2]), c2 = std::hypot(lab2[1], lab2[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * lab1[1], a2 = (1 + g) * lab2[1];
    const double cp1 = std::hypot(a1, lab1[2]), cp2 = std::hypot(a2, lab2[2]);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = std::atan2(b, a) * 180 / M_PI;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(lab1[2], a1), h2 = hue(lab2[2], a2);
    const double dL = lab2[0] - lab1[0], dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));
    const double lMean = (lab1[0] + lab2[0]) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(h1 - h2) <= 180) hMean = (h1 + h2) / 2;
        else hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

double Difference(const Rgb& a, const Rgb& b, const Matrix& vision) { return DeltaE2000(Lab(a, vision), Lab(b, vision)); }

struct Vision {
    const char* name;
    const Matrix* matrix;
    double anyTwo;     // least difference of any two everyday kinds (0: not asked)
    double neighbours; // least difference of two kinds next to each other on the ladder
};
constexpr Vision VISIONS[] = {
    {"normal vision", &NORMAL, 15, 25},
    {"protanopia", &PROTANOPIA, 8, 12},
    {"deuteranopia", &DEUTERANOPIA, 8, 12},
    {"tritanopia", &TRITANOPIA, 0, 12},
};

}  // namespace

// The formula itself, on published reference pairs.
TEST(BallPalette, DeltaE2000MatchesReferencePairs) {
    struct Pair {
        Rgb a, b;
        double expected;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
    };
    for (const Pair& p : pairs) EXPECT_NEAR(DeltaE2000(p.a, p.b), p.expected, 1e-4);
}

TEST(BallPalette, EveryKindStandsApartFromTheOthersAndFromItsNeighbours) {
    const std::vector<Rgb> kinds = KindColours();
    ASSERT_EQ(kinds.size(), 17u);
    for (const Vision& vision : VISIONS) {
        SCOPED_TRACE(vision.name);
        for (size_t i = 0; i + 1 < kinds.size(); ++i) {
            EXPECT_GE(Difference(kinds[i], kinds[i + 1], *vision.matrix), vision.neighbours)
                << "kinds " << (2u << i) << " and " << (4u << i);
            if (vision.anyTwo == 0) continue;
            for (size_t j = i + 1; j < EVERYDAY_KINDS && i < EVERYDAY_KINDS; ++j)
                EXPECT_GE(Difference(kinds[i], kinds[j], *vision.matrix), vision.anyTwo)
                    << "kinds " << (2u << i) << " and " << (2u << j);
        }
    }
}

TEST(BallPalette, TheNumberReadsOnEveryKind) {
    const Rgb face{BallSprites::DIGIT_FILL.r, BallSprites::DIGIT_FILL.g, BallSprites::DIGIT_FILL.b};
    const Rgb outline{BallSprites::DIGIT_OUTLINE.r, BallSprites::DIGIT_OUTLINE.g, BallSprites::DIGIT_OUTLINE.b};
    ASSERT_EQ(BallSprites::DIGIT_OUTLINE.a, 1.0f) << "a see-through outline takes on the ball's colour";
    const std::vector<Rgb> kinds = KindColours();
    for (size_t k = 0; k < kinds.size(); ++k)
        EXPECT_GE(std::max(Contrast(face, kinds[k]), Contrast(outline, kinds[k])), 4.5) << "kind " << (2u << k);
}
