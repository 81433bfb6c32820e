#include "engine/render/SoftwareGraphics.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

constexpr uint32_t kRedBlue = 0x00FF00FFu;

uint32_t Byte(float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255)); }
uint32_t Pack(Color c) { return Byte(c.a) << 24 | Byte(c.b) << 16 | Byte(c.g) << 8 | Byte(c.r); }
// A byte as a multiplier out of 256, so that 255 leaves a value as it is.
uint32_t Weight(uint32_t byte) { return byte + (byte >> 7); }

// `source` (straight alpha) over `target`: every channel moves from the target toward the source by
// the source's alpha, two channels per multiply; the alpha channel moves toward opaque.
// Exact at both ends (alpha 0 keeps the target, 255 gives the source) and without a branch, which
// at the soft edges of pictures and along fading trails costs more than the blend itself.
inline uint32_t Over(uint32_t source, uint32_t target) {
    const uint32_t w = Weight(source >> 24), keep = 256 - w, s = source | 0xFF000000u;
    const uint32_t rb = ((s & kRedBlue) * w + (target & kRedBlue) * keep) >> 8 & kRedBlue;
    const uint32_t ga = ((s >> 8 & kRedBlue) * w + (target >> 8 & kRedBlue) * keep) & ~kRedBlue;
    return rb | ga;
}

// x / 255 rounded to the nearest, for x up to 255 · 255.
inline uint32_t DivideBy255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// A texel tinted by a colour: channel by channel, their product.
struct Tint {
    uint32_t r, g, b, a;
    explicit Tint(uint32_t packed) : r(packed & 0xFF), g(packed >> 8 & 0xFF), b(packed >> 16 & 0xFF), a(packed >> 24) {}
    bool white() const { return (r & g & b & a) == 255; }
    uint32_t Apply(uint32_t t) const {
        return DivideBy255((t & 0xFF) * r) | DivideBy255((t >> 8 & 0xFF) * g) << 8 |
               DivideBy255((t >> 16 & 0xFF) * b) << 16 | DivideBy255((t >> 24) * a) << 24;
    }
};

// Channels of 0..255 as floats, rounded and packed.
uint32_t PackChannels(float r, float g, float b, float a) {
    auto byte = [](float v) { return v > 0 ? v < 254.5f ? static_cast<uint32_t>(v + 0.5f) : 255u : 0u; };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

// The row loops below do the arithmetic of Over and Tint four pixels at a time where the
// processor has the vector instructions for it (each channel in a 16-bit lane), with the same
// results as the one-pixel forms that finish a row.
#if defined(__SSE2__)
inline __m128i Over4(__m128i source, __m128i target) {
    const __m128i zero = _mm_setzero_si128();
    __m128i w = _mm_srli_epi32(source, 24);
    w = _mm_add_epi32(w, _mm_srli_epi32(w, 7));
    w = _mm_or_si128(w, _mm_slli_epi32(w, 16));  // each pixel's weight in both of its 16-bit halves
    const __m128i wLo = _mm_unpacklo_epi32(w, w), wHi = _mm_unpackhi_epi32(w, w);
    const __m128i full = _mm_set1_epi16(256);
    const __m128i lit = _mm_or_si128(source, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(lit, zero), wLo),
                                                    _mm_mullo_epi16(_mm_unpacklo_epi8(target, zero), _mm_sub_epi16(full, wLo))), 8);
    const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(lit, zero), wHi),
                                                    _mm_mullo_epi16(_mm_unpackhi_epi8(target, zero), _mm_sub_epi16(full, wHi))), 8);
    return _mm_packus_epi16(lo, hi);
}

// `tint` holds the tint's channels in the 16-bit lanes of two pixels.
inline __m128i Tint4(__m128i texels, __m128i tint) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    auto channels = [&](__m128i t) {
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(t, tint), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    return _mm_packus_epi16(channels(_mm_unpacklo_epi8(texels, zero)), channels(_mm_unpackhi_epi8(texels, zero)));
}
#endif

// `colour` over a run of `n` pixels.
void BlendRun(uint32_t* row, int n, uint32_t colour) {
    int x = 0;
#if defined(__SSE2__)
    const uint32_t w = Weight(colour >> 24);
    auto share = [&](int shift) { return static_cast<short>(((colour >> shift & 0xFF) | (shift == 24 ? 0xFF : 0)) * w); };
    const __m128i source = _mm_set_epi16(share(24), share(16), share(8), share(0), share(24), share(16), share(8), share(0));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - w)), zero = _mm_setzero_si128();
    for (; x + 4 <= n; x += 4) {
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(target, zero), keep), source), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(target, zero), keep), source), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) row[x] = Over(colour, row[x]);
}

// `source[i]` over `row[i]` for i < n.
void BlendRow(uint32_t* row, const uint32_t* source, int n) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= n; x += 4) {
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), Over4(s, target));
    }
#endif
    for (; x < n; ++x) row[x] = Over(source[x], row[x]);
}

// `pixels[i]` tinted in place for i < n.
void TintRow(uint32_t* pixels, int n, const Tint& tint) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i lanes = _mm_set_epi16(static_cast<short>(tint.a), static_cast<short>(tint.b), static_cast<short>(tint.g),
                                        static_cast<short>(tint.r), static_cast<short>(tint.a), static_cast<short>(tint.b),
                                        static_cast<short>(tint.g), static_cast<short>(tint.r));
    for (; x + 4 <= n; x += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), Tint4(t, lanes));
    }
#endif
    for (; x < n; ++x) pixels[x] = tint.Apply(pixels[x]);
}

// a·x + b·y + c, positive on the inside. Set up in double from the corners so that the two
// triangles sharing an edge get exactly opposite functions and split its pixels without gap or overlap.
struct Edge {
    double a, b, c;
    double At(double x, double y) const { return a * x + b * y + c; }
};
Edge Through(Vec2 p, Vec2 q) {
    const double px = p.x, py = p.y, qx = q.x, qy = q.y;
    return {py - qy, qx - px, px * qy - qx * py};
}

// A value interpolated over a triangle, as a function of the pixel position.
struct Plane {
    float dx = 0, dy = 0, c = 0;
    float At(float x, float y) const { return dx * x + dy * y + c; }
};
Plane Interpolate(const Edge (&edges)[3], double area, float q0, float q1, float q2) {
    return {static_cast<float>((q0 * edges[0].a + q1 * edges[1].a + q2 * edges[2].a) / area),
            static_cast<float>((q0 * edges[0].b + q1 * edges[1].b + q2 * edges[2].b) / area),
            static_cast<float>((q0 * edges[0].c + q1 * edges[1].c + q2 * edges[2].c) / area)};
}

struct Shading {
    const SoftwareGraphics::Texture* texture = nullptr;
    Plane u, v;           // texel units
    Plane r, g, b, a;     // 0..255, when the corners' colours differ
    bool shaded = false;
    uint32_t flat = 0;    // the colour, when they do not
};

// A texel coordinate as an index in 0..last; a degenerate triangle's huge or undefined values
// end up at an edge of the texture.
int TexelIndex(float t, int last) { return t > 0 ? t < static_cast<float>(last) ? static_cast<int>(t) : last : 0; }

// The colours a span of a triangle puts over the picture, pixel by pixel, into `out`.
void SpanColours(uint32_t* out, int start, int end, float cy, const Shading& s) {
    const float cx = static_cast<float>(start) + 0.5f;
    const int n = end - start;
    if (s.texture) {
        const auto& texture = *s.texture;
        const int w = texture.width - 1, h = texture.height - 1;
        float u = s.u.At(cx, cy), v = s.v.At(cx, cy);
        for (int x = 0; x < n; ++x, u += s.u.dx, v += s.v.dx)
            out[x] = texture.pixels[static_cast<size_t>(TexelIndex(v, h)) * texture.width + TexelIndex(u, w)];
    }
    if (!s.shaded) {
        if (s.texture && !Tint(s.flat).white()) TintRow(out, n, Tint(s.flat));
        return;
    }
    float r = s.r.At(cx, cy), g = s.g.At(cx, cy), b = s.b.At(cx, cy), a = s.a.At(cx, cy);
    int x = 0;
#if defined(__SSE2__)
    if (!s.texture) {
        __m128 colour = _mm_setr_ps(r, g, b, a);
        const __m128 step = _mm_setr_ps(s.r.dx, s.g.dx, s.b.dx, s.a.dx);
        for (; x + 4 <= n; x += 4) {
            const __m128 c1 = _mm_add_ps(colour, step), c2 = _mm_add_ps(c1, step), c3 = _mm_add_ps(c2, step);
            const __m128i front = _mm_packs_epi32(_mm_cvtps_epi32(colour), _mm_cvtps_epi32(c1));
            const __m128i back = _mm_packs_epi32(_mm_cvtps_epi32(c2), _mm_cvtps_epi32(c3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(front, back));
            colour = _mm_add_ps(c3, step);
        }
        float lanes[4];
        _mm_storeu_ps(lanes, colour);
        r = lanes[0], g = lanes[1], b = lanes[2], a = lanes[3];
    }
#endif
    for (; x < n; ++x, r += s.r.dx, g += s.g.dx, b += s.b.dx, a += s.a.dx) {
        const uint32_t colour = PackChannels(r, g, b, a);
        out[x] = s.texture ? Tint(colour).Apply(out[x]) : colour;
    }
}

// The first pixel column whose centre is at or right of `x` (the ceiling of x - 0.5), kept within
// [lo, hi]. Worked without std::ceil, which is a library call on processors without SSE4.1.
int FirstColumnFrom(double x, int lo, int hi) {
    const double t = x - 0.5;
    if (!(t > lo)) return lo;
    if (t >= hi) return hi;
    const int column = static_cast<int>(t);
    return column < t ? column + 1 : column;
}

bool Finite(const Vertex& v) { return std::isfinite(v.position.x) && std::isfinite(v.position.y); }

}  // namespace

SoftwareGraphics::SoftwareGraphics(int width, int height) {
    _picture.width = std::max(width, 1);
    _picture.height = std::max(height, 1);
    _picture.pixels.assign(static_cast<size_t>(_picture.width) * _picture.height, 0xFF000000u);
    _span.resize(static_cast<size_t>(_picture.width));
    SetClip(std::nullopt);
}

SoftwareGraphics::~SoftwareGraphics() {
    Sprites::ForgetGraphics(*this);
    Fonts::ForgetGraphics(*this);
}

TextureId SoftwareGraphics::CreateTexture(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * bitmap.height) {
        LogWarning("texture of ", bitmap.width, " x ", bitmap.height, " with ", bitmap.pixels.size(), " pixels refused");
        return 0;
    }
    const TextureId id = ++_lastTexture;
    Texture& texture = _textures[id];
    texture.width = bitmap.width;
    texture.height = bitmap.height;
    texture.pixels.assign(bitmap.pixels.begin(), bitmap.pixels.begin() + static_cast<long>(bitmap.width) * bitmap.height);
    return id;
}

void SoftwareGraphics::DestroyTexture(TextureId texture) { _textures.erase(texture); }

void SoftwareGraphics::Clear(Color color) { std::fill(_picture.pixels.begin(), _picture.pixels.end(), Pack(color)); }

void SoftwareGraphics::SetClip(std::optional<PixelRect> clip) {
    const PixelRect whole{0, 0, _picture.width, _picture.height};
    const PixelRect r = clip.value_or(whole);
    const int x0 = std::clamp(r.x, 0, whole.w), y0 = std::clamp(r.y, 0, whole.h);
    const int x1 = std::clamp(r.x + std::max(r.w, 0), x0, whole.w), y1 = std::clamp(r.y + std::max(r.h, 0), y0, whole.h);
    _clip = {x0, y0, x1 - x0, y1 - y0};
}

void SoftwareGraphics::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    if (vertexCount <= 0 || !vertices) return;
    const Texture* sampled = nullptr;
    if (texture != 0) {
        auto it = _textures.find(texture);
        if (it == _textures.end()) return;  // a texture of another output or one destroyed: nothing to draw with
        sampled = &it->second;
    }
    if (indexCount <= 0 || !indices) {
        for (int i = 0; i + 2 < vertexCount; i += 3) FillTriangle(vertices[i], vertices[i + 1], vertices[i + 2], sampled);
        return;
    }
    auto valid = [&](int n) {
        for (int k = 0; k < n; ++k)
            if (indices[k] < 0 || indices[k] >= vertexCount) return false;
        return true;
    };
    for (int t = 0; t + 2 < indexCount;) {
        const int* i = indices + t;
        // Quads come as a-b-c, a-c-d.
        if (t + 5 < indexCount && i[0] == i[3] && i[2] == i[4] && valid(6) &&
            FillRectangle(vertices[i[0]], vertices[i[1]], vertices[i[2]], vertices[i[5]], sampled)) {
            t += 6;
            continue;
        }
        if (valid(3)) FillTriangle(vertices[i[0]], vertices[i[1]], vertices[i[2]], sampled);
        t += 3;
    }
}

void SoftwareGraphics::FillTriangle(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Texture* texture) {
    if (!Finite(v0) || !Finite(v1) || !Finite(v2) || _clip.w <= 0 || _clip.h <= 0) return;
    Edge edges[3] = {Through(v1.position, v2.position), Through(v2.position, v0.position), Through(v0.position, v1.position)};
    double area = edges[0].At(v0.position.x, v0.position.y);
    if (area == 0) return;
    if (area < 0) {
        for (Edge& e : edges) e = {-e.a, -e.b, -e.c};
        area = -area;
    }

    Shading s;
    s.texture = texture;
    if (texture) {
        auto texels = [&](const Vertex& v, bool vertical) {
            return Mathf::Clamp01(vertical ? v.uv.y : v.uv.x) * static_cast<float>(vertical ? texture->height : texture->width);
        };
        s.u = Interpolate(edges, area, texels(v0, false), texels(v1, false), texels(v2, false));
        s.v = Interpolate(edges, area, texels(v0, true), texels(v1, true), texels(v2, true));
    }
    const uint32_t c0 = Pack(v0.color), c1 = Pack(v1.color), c2 = Pack(v2.color);
    s.shaded = c0 != c1 || c0 != c2;
    s.flat = c0;
    if (s.shaded) {
        auto channel = [&](int shift) {
            auto byte = [&](uint32_t c) { return static_cast<float>(c >> shift & 0xFF); };
            return Interpolate(edges, area, byte(c0), byte(c1), byte(c2));
        };
        s.r = channel(0), s.g = channel(8), s.b = channel(16), s.a = channel(24);
    } else if (c0 >> 24 == 0) {
        return;
    }

    const float top = std::min({v0.position.y, v1.position.y, v2.position.y});
    const float bottom = std::max({v0.position.y, v1.position.y, v2.position.y});
    const int rowStart = std::max(_clip.y, static_cast<int>(std::clamp(std::floor(top), -1.f, 1e8f)));
    const int rowEnd = std::min(_clip.y + _clip.h, static_cast<int>(std::clamp(std::ceil(bottom), -1.f, 1e8f)) + 1);
    const int left = _clip.x, right = _clip.x + _clip.w;
    // Where each edge crosses a row: x = -(b·y + c) / a, with the division done once. The two
    // triangles of a shared edge have a, b and c of opposite signs, so they still meet exactly.
    double perA[3];
    for (int i = 0; i < 3; ++i) perA[i] = edges[i].a != 0 ? 1 / edges[i].a : 0;
    // First every row's run of pixels, asking the memory for them as they are found: a small
    // triangle waits on the picture's memory more than it computes, and the requests then overlap.
    _runs.clear();
    for (int y = rowStart; y < rowEnd; ++y) {
        const double cy = y + 0.5;
        int start = left, end = right;
        for (int i = 0; i < 3; ++i) {
            const Edge& e = edges[i];
            const double k = e.b * cy + e.c;
            if (e.a > 0) start = std::max(start, FirstColumnFrom(-k * perA[i], left, right));   // x ≥ -k/a
            else if (e.a < 0) end = std::min(end, FirstColumnFrom(-k * perA[i], left, right));  // x < -k/a
            else if (k < 0 || (k == 0 && e.b <= 0)) end = start;  // a level edge: its top side only
        }
        if (start >= end) continue;
        _runs.push_back({y, start, end});
#if defined(__SSE2__)
        const uint32_t* row = _picture.pixels.data() + static_cast<size_t>(y) * _picture.width;
        for (int x = start; x < end; x += 16) _mm_prefetch(reinterpret_cast<const char*>(row + x), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(row + end - 1), _MM_HINT_T0);
#endif
    }
    for (const Run& run : _runs) {
        uint32_t* row = _picture.pixels.data() + static_cast<size_t>(run.y) * _picture.width + run.start;
        if (!texture && !s.shaded) {
            BlendRun(row, run.end - run.start, s.flat);
            continue;
        }
        SpanColours(_span.data(), run.start, run.end, static_cast<float>(run.y + 0.5), s);
        BlendRow(row, _span.data(), run.end - run.start);
    }
}

bool SoftwareGraphics::FillRectangle(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                                     const Texture* texture) {
    if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
    if (!Finite(a) || !Finite(b) || !Finite(c) || !Finite(d)) return false;
    // a and c are opposite corners; b and d the other two, in either order.
    const Vec2 p = a.position, q = c.position;
    if (p.x == q.x || p.y == q.y) return false;
    const bool bSharesX = b.position.x == p.x;
    const Vertex& sameX = bSharesX ? b : d;  // the corner below or above a
    const Vertex& sameY = bSharesX ? d : b;  // the corner beside a
    if (sameX.position.x != p.x || sameX.position.y != q.y || sameY.position.x != q.x || sameY.position.y != p.y) return false;
    if (texture && (sameX.uv.x != a.uv.x || sameY.uv.y != a.uv.y || sameX.uv.y != c.uv.y || sameY.uv.x != c.uv.x))
        return false;

    const uint32_t colour = Pack(a.color);
    if (colour >> 24 == 0 || _clip.w <= 0 || _clip.h <= 0) return true;
    // u runs from a's side to c's side along x, v along y.
    const double x0 = std::min(p.x, q.x), x1 = std::max(p.x, q.x), y0 = std::min(p.y, q.y), y1 = std::max(p.y, q.y);
    const int left = FirstColumnFrom(x0, _clip.x, _clip.x + _clip.w), right = FirstColumnFrom(x1, _clip.x, _clip.x + _clip.w);
    const int top = FirstColumnFrom(y0, _clip.y, _clip.y + _clip.h), bottom = FirstColumnFrom(y1, _clip.y, _clip.y + _clip.h);
    if (left >= right || top >= bottom) return true;

    const size_t stride = static_cast<size_t>(_picture.width);
    if (!texture) {
        if (colour >> 24 == 255) {
            for (int y = top; y < bottom; ++y) std::fill_n(_picture.pixels.data() + y * stride + left, right - left, colour);
            return true;
        }
        for (int y = top; y < bottom; ++y) BlendRun(_picture.pixels.data() + y * stride + left, right - left, colour);
        return true;
    }

    const float uFrom = p.x < q.x ? a.uv.x : c.uv.x, uTo = p.x < q.x ? c.uv.x : a.uv.x;
    const float vFrom = p.y < q.y ? a.uv.y : c.uv.y, vTo = p.y < q.y ? c.uv.y : a.uv.y;
    auto texel = [](double t, float from, float to, double lo, double hi, int size) {
        const double uv = Mathf::Clamp01(static_cast<float>(from + (to - from) * (t - lo) / (hi - lo)));
        return std::clamp(static_cast<int>(uv * size), 0, size - 1);
    };
    _columns.resize(static_cast<size_t>(right - left));
    for (int x = left; x < right; ++x) _columns[static_cast<size_t>(x - left)] = texel(x + 0.5, uFrom, uTo, x0, x1, texture->width);
    const Tint tint(colour);
    const int n = right - left;
    int previous = -1;  // the texel row the span holds; a stretched picture repeats it over many rows
    for (int y = top; y < bottom; ++y) {
        const int ty = texel(y + 0.5, vFrom, vTo, y0, y1, texture->height);
        if (ty != previous) {
            previous = ty;
            const uint32_t* source = texture->pixels.data() + static_cast<size_t>(ty) * texture->width;
            for (int x = 0; x < n; ++x) _span[static_cast<size_t>(x)] = source[_columns[static_cast<size_t>(x)]];
            if (!tint.white()) TintRow(_span.data(), n, tint);
        }
        BlendRow(_picture.pixels.data() + y * stride + left, _span.data(), n);
    }
    return true;
}

}  // namespace engine
