// Scanline filling of triangles and parallelograms. Set-up is in floats once per shape (edges
// and the planes of the texture coordinates and colours); each row's span is then sampled in
// 16.16 fixed point. Spans that stay inside the texture skip the per-pixel edge clamp and, in
// one colour, are blended four samples at a time straight from registers; the clamped ends
// and shaded spans go through a small buffer, a chunk at a time, to PixelRow's blend.
#include "engine/render/SpanRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/PixelBlend.h"
#include "engine/render/PixelRow.h"
#include "engine/render/PixelWide.h"

namespace engine::render {

namespace {

using pixel::Tint;

constexpr float kFixed = 65536.f;
constexpr int kChunk = 128;

// A value over the shape as a plane: at0 + dx·x + dy·y.
struct Plane {
    float dx = 0, dy = 0, at0 = 0;
    float At(float x, float y) const { return at0 + dx * x + dy * y; }
};

struct Setup {
    Plane u, v;        // texel units
    Plane r, g, b, a;  // 0..255
};

enum class Sampling { Nearest, Bilinear };

// Texel addressing: the span is known to stay inside, or is clamped or wrapped at the edges.
struct Inside {
    static int At(int i, int) { return i; }
};
struct Clamp {
    static int At(int i, int n) { return std::min(std::max(i, 0), n - 1); }
};
struct Wrap {
    static int At(int i, int n) {
        i %= n;
        return i < 0 ? i + n : i;
    }
};

#if !defined(__SSE2__)
// Linear mix of two pixels, f in 0..256 towards b (each channel (a·(256 − f) + b·f) / 256); the
// bilinear sample without SSE2.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    std::uint32_t nf = 256 - f;
    std::uint32_t rb = (((a & pixel::kLanes) * nf + (b & pixel::kLanes) * f) >> 8) & pixel::kLanes;
    std::uint32_t ag = (((a >> 8) & pixel::kLanes) * nf + ((b >> 8) & pixel::kLanes) * f) & ~pixel::kLanes;
    return rb | ag;
}
#endif

// a + b wrapping round instead of overflowing (a sliver of a triangle can have steep steps).
inline std::int32_t Step(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Sample i of a span, stepped as sampling steps it (wrapping round).
inline std::int32_t After(std::int32_t at, std::int32_t step, int i) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(at) + static_cast<std::uint32_t>(step) * static_cast<std::uint32_t>(i));
}

// Where a span is in the texture and its colour, in fixed point; sampling moves it along.
struct Span {
    std::int32_t u = 0, v = 0, du = 0, dv = 0;
    std::int32_t r = 0, g = 0, b = 0, a = 0, dr = 0, dg = 0, db = 0, da = 0;  // shaded only
};

struct Source {
    const std::uint32_t* pixels;
    int width, height;
};

#if defined(__SSE2__)
// Weights for the vector mix, looked up rather than built per sample: splat[w] is w in all
// eight lanes, across[f] is 256 − f in the left texel's lanes and f in the right one's. Made
// while compiling, so a lookup needs no check that the table is ready.
// down[f] is 256 − f then f in all lanes (the upper and lower rows' weights), one after the
// other so a sample finds both at one place.
struct BilinearWeights {
    alignas(16) std::int16_t splat[257][8];
    alignas(16) std::int16_t across[256][8];
    alignas(16) std::int16_t down[256][2][8];
};
constexpr BilinearWeights MakeWeights() {
    BilinearWeights w{};
    for (int v = 0; v <= 256; ++v)
        for (int lane = 0; lane < 8; ++lane) w.splat[v][lane] = static_cast<std::int16_t>(v);
    for (int f = 0; f < 256; ++f)
        for (int lane = 0; lane < 8; ++lane) {
            w.across[f][lane] = static_cast<std::int16_t>(lane < 4 ? 256 - f : f);
            w.down[f][0][lane] = static_cast<std::int16_t>(256 - f);
            w.down[f][1][lane] = static_cast<std::int16_t>(f);
        }
    return w;
}
constexpr BilinearWeights kWeights = MakeWeights();

inline __m128i Splat(std::uint32_t w) { return _mm_load_si128(reinterpret_cast<const __m128i*>(kWeights.splat[w])); }
inline __m128i Across(std::uint32_t f) { return _mm_load_si128(reinterpret_cast<const __m128i*>(kWeights.across[f])); }

// The column of texels x0, x0 + 1 mixed down by fy, widened, then scaled across by fx: the
// halves of the result summed and shifted give the pixel (Bilinear's arithmetic, left open so
// two pixels can share the sum and the pack).
inline __m128i WideAcross(__m128i upper, __m128i lower, std::uint32_t fx, std::uint32_t fy) {
    __m128i column = _mm_add_epi16(_mm_mullo_epi16(upper, Splat(256 - fy)), _mm_mullo_epi16(lower, Splat(fy)));
    return _mm_mullo_epi16(_mm_srli_epi16(column, 8), Across(fx));
}
inline __m128i BilinearAcross(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t fx,
                              std::uint32_t fy) {
    const __m128i zero = _mm_setzero_si128();
    return WideAcross(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero),
                      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero), fx, fy);
}

// The texel pairs at a and b (two words each) in one register: a's in the low half.
inline __m128i LoadPairs(const std::uint32_t* a, const std::uint32_t* b) {
    __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a));
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(low), reinterpret_cast<const double*>(b)));
}

// BilinearAcross's halves summed into the pixel.
inline std::uint32_t AcrossToPixel(__m128i mixed) {
    mixed = _mm_srli_epi16(_mm_add_epi16(mixed, _mm_srli_si128(mixed, 8)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}
#endif

// The bilinear mix of the texels at top[0], top[1], bottom[0], bottom[1]: down first, then across.
inline std::uint32_t Bilinear(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t fx, std::uint32_t fy) {
#if defined(__SSE2__)
    return AcrossToPixel(BilinearAcross(top, bottom, fx, fy));
#else
    return Lerp(Lerp(top[0], bottom[0], fy), Lerp(top[1], bottom[1], fy), fx);
#endif
}

#if defined(__SSE2__)
// Bilinear samples of a span known to stay inside the texture and of one tint, two at a time.
void SampleBilinearInside(std::uint32_t* out, int count, Span& s, const Source& src) {
    const std::size_t stride = static_cast<std::size_t>(src.width);
    auto next = [&]() {
        std::int32_t us = s.u - 32768, vs = s.v - 32768;  // from texel centres
        std::uint32_t fx = (static_cast<std::uint32_t>(us) >> 8) & 0xFF;
        std::uint32_t fy = (static_cast<std::uint32_t>(vs) >> 8) & 0xFF;
        const std::uint32_t* top = src.pixels + static_cast<std::size_t>(vs >> 16) * stride + (us >> 16);
        s.u = Step(s.u, s.du), s.v = Step(s.v, s.dv);
        return BilinearAcross(top, top + stride, fx, fy);
    };
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        std::uint32_t* at = out + i;
        __m128i first = next();
        __m128i second = next();
        __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
        sum = _mm_srli_epi16(sum, 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(sum, sum));
    }
    if (i < count) out[i] = AcrossToPixel(next());
}
#endif

#if defined(__SSE2__)
// Samples of a span inside the texture, of one tint, blended into the target straight from
// registers four at a time (no row buffer between sampling and blending).
template <Sampling S, BlendMode Mode, Tint T>
void SampleAndBlendInside(std::uint32_t* dst, int count, Span& span, const Source& src, std::uint32_t tint) {
    // Kept in locals: the target's words could alias the span's, which would reload them a pixel.
    const std::uint32_t* const pixels = src.pixels;
    const std::size_t stride = static_cast<std::size_t>(src.width);
    std::int32_t u = span.u, v = span.v;
    const std::int32_t du = span.du, dv = span.dv;
    const __m128i factor = pixel::wide::TintFactor<T>(tint);
    auto nearest = [&]() {
        std::uint32_t texel = pixels[static_cast<std::size_t>(v >> 16) * stride + (u >> 16)];
        u = Step(u, du), v = Step(v, dv);
        return texel;
    };
    auto bilinear = [&]() {
        std::int32_t us = u - 32768, vs = v - 32768;  // from texel centres
        std::uint32_t fx = (static_cast<std::uint32_t>(us) >> 8) & 0xFF;
        std::uint32_t fy = (static_cast<std::uint32_t>(vs) >> 8) & 0xFF;
        const std::uint32_t* top = pixels + static_cast<std::size_t>(vs >> 16) * stride + (us >> 16);
        u = Step(u, du), v = Step(v, dv);
        return BilinearAcross(top, top + stride, fx, fy);
    };
    // Four samples' places worked out side by side: the first texel's index (y · width + x, by
    // a multiply-add of the 16-bit halves; the span lies inside a texture narrower than 32768)
    // and the byte offsets of their weights. The lanes step as the scalar u, v would.
    const __m128i half = _mm_set1_epi32(32768);
    const __m128i strideAndOne = _mm_set1_epi32(static_cast<int>(stride << 16 | 1));
    const __m128i highHalves = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    __m128i us4 = _mm_sub_epi32(_mm_setr_epi32(u, Step(u, du), After(u, du, 2), After(u, du, 3)), half);
    __m128i vs4 = _mm_sub_epi32(_mm_setr_epi32(v, Step(v, dv), After(v, dv, 2), After(v, dv, 3)), half);
    const __m128i du4 = _mm_set1_epi32(After(0, du, 4)), dv4 = _mm_set1_epi32(After(0, dv, 4));
    struct alignas(16) Places {
        std::int32_t index[4], across[4], down[4];
    };
    auto places = [&](Places& out) {
        __m128i xy = _mm_or_si128(_mm_srli_epi32(us4, 16), _mm_and_si128(vs4, highHalves));
        _mm_store_si128(reinterpret_cast<__m128i*>(out.index), _mm_madd_epi16(xy, strideAndOne));
        _mm_store_si128(reinterpret_cast<__m128i*>(out.across), _mm_and_si128(_mm_srli_epi32(us4, 4), _mm_set1_epi32(0xFF0)));
        _mm_store_si128(reinterpret_cast<__m128i*>(out.down), _mm_and_si128(_mm_srli_epi32(vs4, 3), _mm_set1_epi32(0x1FE0)));
        us4 = _mm_add_epi32(us4, du4), vs4 = _mm_add_epi32(vs4, dv4);
    };
    const char* const acrossTable = reinterpret_cast<const char*>(kWeights.across);
    const char* const downTable = reinterpret_cast<const char*>(kWeights.down);
    const __m128i zero = _mm_setzero_si128();
    // Samples k and k + 1 of `at`, widened (lanes 0..255). When each one's four texels are one
    // colour (the flat inside of drawn art) that colour is the mix, exactly; `flat` says so.
    struct Texels {
        __m128i upper, lower;  // two samples' upper and lower texel pairs
    };
    auto two = [&](const Places& at, int k, __m128i& packed, bool& flat) {
        const std::uint32_t* a = pixels + at.index[k];
        const std::uint32_t* b = pixels + at.index[k + 1];
        __m128i upper = LoadPairs(a, b), lower = LoadPairs(a + stride, b + stride);
        __m128i same = _mm_and_si128(_mm_cmpeq_epi32(upper, lower), _mm_cmpeq_epi32(upper, _mm_shuffle_epi32(upper, 0xB1)));
        flat = _mm_movemask_epi8(same) == 0xFFFF;
        packed = upper;
        return Texels{upper, lower};
    };
    auto mix = [&](const Places& at, int k, const Texels& texels) {
        auto one = [&](__m128i up, __m128i low, int j) {
            const __m128i* weights = reinterpret_cast<const __m128i*>(downTable + at.down[j]);
            __m128i column = _mm_add_epi16(_mm_mullo_epi16(up, _mm_load_si128(weights)),
                                           _mm_mullo_epi16(low, _mm_load_si128(weights + 1)));
            return _mm_mullo_epi16(_mm_srli_epi16(column, 8),
                                   _mm_load_si128(reinterpret_cast<const __m128i*>(acrossTable + at.across[j])));
        };
        __m128i first = one(_mm_unpacklo_epi8(texels.upper, zero), _mm_unpacklo_epi8(texels.lower, zero), k);
        __m128i second = one(_mm_unpackhi_epi8(texels.upper, zero), _mm_unpackhi_epi8(texels.lower, zero), k + 1);
        return _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        if constexpr (S == Sampling::Nearest) {
            std::uint32_t a = nearest(), b = nearest(), c = nearest(), d = nearest();
            __m128i packed = _mm_set_epi32(static_cast<int>(d), static_cast<int>(c), static_cast<int>(b), static_cast<int>(a));
            pixel::wide::BlendFour<Mode, T>(dst + i, packed, factor);
        } else {
            Places at;
            places(at);
            __m128i upperAB, upperCD;
            bool flatAB, flatCD;
            auto ab = two(at, 0, upperAB, flatAB);
            auto cd = two(at, 2, upperCD, flatCD);
            if (flatAB && flatCD) {
                __m128 firsts = _mm_shuffle_ps(_mm_castsi128_ps(upperAB), _mm_castsi128_ps(upperCD), _MM_SHUFFLE(2, 0, 2, 0));
                pixel::wide::BlendFour<Mode, T>(dst + i, _mm_castps_si128(firsts), factor);
            } else {
                pixel::wide::BlendFour<Mode, T>(dst + i, mix(at, 0, ab), mix(at, 2, cd), factor);
            }
        }
    }
    if constexpr (S == Sampling::Bilinear) u = After(span.u, du, i), v = After(span.v, dv, i);
    if (i < count) {
        std::uint32_t rest[4];
        for (int k = 0; k < count - i; ++k) {
            if constexpr (S == Sampling::Nearest) rest[k] = nearest();
            else rest[k] = AcrossToPixel(bilinear());
        }
        pixel::wide::BlendFew<Mode, T>(dst + i, rest, count - i, factor);
    }
    span.u = u, span.v = v;
}

using SampleAndBlendFn = void (*)(std::uint32_t*, int, Span&, const Source&, std::uint32_t);

template <Sampling S, BlendMode Mode>
SampleAndBlendFn PickSampleAndBlend(Tint tint) {
    switch (tint) {
        case Tint::None: return &SampleAndBlendInside<S, Mode, Tint::None>;
        case Tint::Alpha: return &SampleAndBlendInside<S, Mode, Tint::Alpha>;
        default: return &SampleAndBlendInside<S, Mode, Tint::Full>;
    }
}

SampleAndBlendFn PickSampleAndBlend(Sampling sampling, BlendMode blend, Tint tint) {
    SampleAndBlendFn picked = nullptr;
    pixel::WithBlendMode(blend, [&]<BlendMode Mode>() {
        picked = sampling == Sampling::Nearest ? PickSampleAndBlend<Sampling::Nearest, Mode>(tint)
                                               : PickSampleAndBlend<Sampling::Bilinear, Mode>(tint);
    });
    return picked;
}
#endif

template <Sampling S, class Address, bool Shaded>
void Sample(std::uint32_t* out, int count, Span& s, const Source& src) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t texel;
        if constexpr (S == Sampling::Nearest) {
            int x = Address::At(s.u >> 16, src.width), y = Address::At(s.v >> 16, src.height);
            texel = src.pixels[static_cast<std::size_t>(y) * src.width + x];
        } else {
            std::int32_t us = s.u - 32768, vs = s.v - 32768;  // from texel centres
            int x0 = us >> 16, y0 = vs >> 16;
            std::uint32_t fx = (static_cast<std::uint32_t>(us) >> 8) & 0xFF;
            std::uint32_t fy = (static_cast<std::uint32_t>(vs) >> 8) & 0xFF;
            int xa = Address::At(x0, src.width), xb = Address::At(x0 + 1, src.width);
            const std::uint32_t* top = src.pixels + static_cast<std::size_t>(Address::At(y0, src.height)) * src.width;
            const std::uint32_t* bottom = src.pixels + static_cast<std::size_t>(Address::At(y0 + 1, src.height)) * src.width;
            if constexpr (std::is_same_v<Address, Inside>) {
                texel = Bilinear(top + xa, bottom + xa, fx, fy);
            } else {
                const std::uint32_t upper[2] = {top[xa], top[xb]}, lower[2] = {bottom[xa], bottom[xb]};
                texel = Bilinear(upper, lower, fx, fy);
            }
        }
        if constexpr (Shaded) {
            auto channel = [](std::int32_t c) { return static_cast<std::uint32_t>(std::clamp(c >> 16, 0, 255)); };
            texel = pixel::Modulate(texel, channel(s.a) << 24 | channel(s.r) << 16 | channel(s.g) << 8 | channel(s.b));
            s.r = Step(s.r, s.dr), s.g = Step(s.g, s.dg), s.b = Step(s.b, s.db), s.a = Step(s.a, s.da);
        }
        out[i] = texel;
        s.u = Step(s.u, s.du), s.v = Step(s.v, s.dv);
    }
}

using SampleFn = void (*)(std::uint32_t*, int, Span&, const Source&);

template <Sampling S, bool Shaded>
SampleFn PickSample(bool inside, bool repeat) {
#if defined(__SSE2__)
    if (S == Sampling::Bilinear && !Shaded && inside) return &SampleBilinearInside;
#endif
    if (inside) return &Sample<S, Inside, Shaded>;
    return repeat ? &Sample<S, Wrap, Shaded> : &Sample<S, Clamp, Shaded>;
}

SampleFn PickSample(Sampling sampling, bool shaded, bool inside, bool repeat) {
    if (sampling == Sampling::Nearest) {
        return shaded ? PickSample<Sampling::Nearest, true>(inside, repeat)
                      : PickSample<Sampling::Nearest, false>(inside, repeat);
    }
    return shaded ? PickSample<Sampling::Bilinear, true>(inside, repeat)
                  : PickSample<Sampling::Bilinear, false>(inside, repeat);
}

// The samples [first, last) of a span of `count` whose texels all lie inside the texture. The
// coordinates move in a straight line, so that is one run (maybe empty), found by trimming
// the ends; only the samples before and after it need the edge clamp.
struct InsideRun {
    int first = 0, last = 0;
};

InsideRun FindInsideRun(const Span& s, int count, const Source& src, Sampling sampling) {
    std::int64_t lo = 0, hiU = std::int64_t{src.width} << 16, hiV = std::int64_t{src.height} << 16;
    if (sampling == Sampling::Bilinear) lo = 32768, hiU -= 32768, hiV -= 32768;  // two texels wide
    auto inside = [&](int i) {
        std::int64_t u = s.u + std::int64_t{s.du} * i, v = s.v + std::int64_t{s.dv} * i;
        return u >= lo && u < hiU && v >= lo && v < hiV;
    };
    InsideRun run{0, count};
    while (run.first < run.last && !inside(run.first)) ++run.first;
    while (run.last > run.first && !inside(run.last - 1)) --run.last;
    return run;
}

// First whole pixel whose centre is at or past `edge`, kept within [lo, hi].
inline int FirstCentreAtOrPast(float edge, int lo, int hi) {
    float e = edge - 0.5f;
    if (!(e > static_cast<float>(lo))) return lo;  // NaN as well
    if (e > static_cast<float>(hi)) return hi;
    int i = static_cast<int>(e);  // within [lo, hi]: ceil by hand, without a library call a row
    return i + (static_cast<float>(i) < e ? 1 : 0);
}

inline std::int32_t ToFixed(float v) {
    return static_cast<std::int32_t>(std::clamp(v * kFixed, -2.0e9f, 2.0e9f));
}

// Asks for the cache lines of pixels [x0, x1) of row y ahead of their use.
constexpr int kRowsAhead = 2;
inline void Prefetch(ArgbImage& target, int y, int x0, int x1) {
#if defined(__SSE2__)
    const char* at = reinterpret_cast<const char*>(target.row(y) + x0);
    const char* end = reinterpret_cast<const char*>(target.row(y) + x1);
    for (; at < end; at += 64) _mm_prefetch(at, _MM_HINT_T0);
    if (x1 > x0) _mm_prefetch(end - 1, _MM_HINT_T0);
#else
    (void)target, (void)y, (void)x0, (void)x1;
#endif
}

struct PolygonJob {
    ArgbImage& target;
    PixelRect clip;
    const Source& source;
    BlendMode blend;
    Sampling sampling;
    bool repeat;
    bool solid;
};

// A non-horizontal side, from its upper end down. Two shapes sharing a side compute the same
// x on it, so the pixel on the seam goes to exactly one of them.
struct Edge {
    Vector2 top;
    float bottomY = 0, slope = 0;
    Edge() = default;
    Edge(Vector2 a, Vector2 b) : top(a.y < b.y ? a : b), bottomY(a.y < b.y ? b.y : a.y) {
        Vector2 bottom = a.y < b.y ? b : a;
        slope = (bottom.x - top.x) / (bottom.y - top.y);
    }
    bool Spans(float y) const { return top.y <= y && y < bottomY; }
    float XAt(float y) const { return top.x + (y - top.y) * slope; }
};

// A convex shape of three or four corners in order; texture coordinates and colours are planes
// through the first three (a quad must be a parallelogram in both).
void DrawPolygon(const PolygonJob& job, const Vertex* const* corners, int count, const Vector2* outline = nullptr) {
    const Vertex &v0 = *corners[0], &v1 = *corners[1], &v2 = *corners[2];
    Vector2 p0 = v0.position, p1 = v1.position, p2 = v2.position;
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::abs(area) > 1e-6f)) return;  // degenerate (or not a number)

    auto plane = [&](float f0, float f1, float f2) {
        Plane pl;
        pl.dx = ((f1 - f0) * (p2.y - p0.y) - (f2 - f0) * (p1.y - p0.y)) / area;
        pl.dy = ((f2 - f0) * (p1.x - p0.x) - (f1 - f0) * (p2.x - p0.x)) / area;
        pl.at0 = f0 - pl.dx * p0.x - pl.dy * p0.y;
        return pl;
    };
    bool uniform = v0.color == v1.color && v0.color == v2.color;
    std::uint32_t uniformTint = PackArgb(v0.color);
    Tint tint = uniform ? pixel::TintOf(uniformTint) : Tint::Shaded;

    const Source& source = job.source;
    Setup setup;
    if (!job.solid) {
        float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
        setup.u = plane(v0.uv.x * w, v1.uv.x * w, v2.uv.x * w);
        setup.v = plane(v0.uv.y * h, v1.uv.y * h, v2.uv.y * h);
    }
    if (tint == Tint::Shaded) {
        setup.r = plane(v0.color.r, v1.color.r, v2.color.r);
        setup.g = plane(v0.color.g, v1.color.g, v2.color.g);
        setup.b = plane(v0.color.b, v1.color.b, v2.color.b);
        setup.a = plane(v0.color.a, v1.color.a, v2.color.a);
    }
    // A solid shape of one colour needs no per-pixel work but the blend.
    bool constant = job.solid && tint != Tint::Shaded;
    std::uint32_t solidColour = 0;
    if (job.solid) solidColour = pixel::Modulate(source.pixels[0], uniformTint);
    Sampling sampling = job.solid ? Sampling::Nearest : job.sampling;
    bool shaded = tint == Tint::Shaded;
    SampleFn sampleInside = PickSample(sampling, shaded, true, job.repeat);
    SampleFn sampleEdges = PickSample(sampling, shaded, false, job.repeat);
    Tint rowTint = shaded ? Tint::None : tint;  // a shaded colour is laid on while sampling
#if defined(__SSE2__)
    // (Texel indices are worked out in 16-bit halves: far wider pictures take the buffer.)
    const bool narrow = source.width < 32768 && source.height < 32768;
    SampleAndBlendFn sampleAndBlend = shaded || !narrow ? nullptr : PickSampleAndBlend(sampling, job.blend, tint);
#endif
    Span steps;  // what moves from one pixel to the next, the same on every row
    steps.du = ToFixed(setup.u.dx), steps.dv = ToFixed(setup.v.dx);
    steps.dr = ToFixed(setup.r.dx), steps.dg = ToFixed(setup.g.dx);
    steps.db = ToFixed(setup.b.dx), steps.da = ToFixed(setup.a.dx);
    std::uint32_t texels[kChunk];

    Edge edges[4];
    int edgeCount = 0;
    float top = p0.y, bottom = p0.y;
    auto corner = [&](int i) { return outline ? outline[i] : corners[i]->position; };
    top = bottom = corner(0).y;
    for (int i = 0; i < count; ++i) {
        Vector2 a = corner(i), b = corner((i + 1) % count);
        top = std::min(top, a.y), bottom = std::max(bottom, a.y);
        if (a.y != b.y) edges[edgeCount++] = Edge(a, b);
    }
    const PixelRect& clip = job.clip;
    int yBegin = FirstCentreAtOrPast(top, clip.y, clip.y + clip.height);
    int yEnd = FirstCentreAtOrPast(bottom, clip.y, clip.y + clip.height);
    // The target is larger than the caches and shapes land all over it: the rows ahead are
    // fetched while this one is drawn (the first two over the shape's width).
    float leftmost = corner(0).x, rightmost = leftmost;
    for (int i = 1; i < count; ++i) leftmost = std::min(leftmost, corner(i).x), rightmost = std::max(rightmost, corner(i).x);
    const int clipRight = clip.x + clip.width;
    const int boxLeft = FirstCentreAtOrPast(leftmost, clip.x, clipRight);
    const int boxRight = FirstCentreAtOrPast(rightmost, clip.x, clipRight);
    for (int y = yBegin; y < std::min(yEnd, yBegin + kRowsAhead); ++y) Prefetch(job.target, y, boxLeft, boxRight);
    for (int y = yBegin; y < yEnd; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        float left = 0.f, right = 0.f;
        int crossings = 0;
        for (int e = 0; e < edgeCount; ++e) {
            if (!edges[e].Spans(yc)) continue;
            float x = edges[e].XAt(yc);
            left = crossings == 0 ? x : std::min(left, x);
            right = crossings == 0 ? x : std::max(right, x);
            ++crossings;
        }
        if (crossings < 2) continue;
        int x0 = FirstCentreAtOrPast(left, clip.x, clip.x + clip.width);
        int x1 = FirstCentreAtOrPast(right, clip.x, clip.x + clip.width);
        if (x1 <= x0) continue;
        if (y + kRowsAhead < yEnd)  // edges move a little from row to row
            Prefetch(job.target, y + kRowsAhead, std::max(clip.x, x0 - 16), std::min(clipRight, x1 + 16));
        std::uint32_t* dst = job.target.row(y) + x0;
        int count = x1 - x0;
        if (constant) {
            pixel::WithBlendMode(job.blend, [&]<BlendMode Mode>() { pixel::PutRun<Mode>(dst, count, solidColour); });
            continue;
        }
        float xc = static_cast<float>(x0) + 0.5f;
        Span span = steps;
        if (!job.solid) span.u = ToFixed(setup.u.At(xc, yc)), span.v = ToFixed(setup.v.At(xc, yc));
        if (shaded) {
            span.r = ToFixed(setup.r.At(xc, yc) + 0.5f), span.g = ToFixed(setup.g.At(xc, yc) + 0.5f);
            span.b = ToFixed(setup.b.At(xc, yc) + 0.5f), span.a = ToFixed(setup.a.At(xc, yc) + 0.5f);
        }
        InsideRun inside = FindInsideRun(span, count, source, sampling);
#if defined(__SSE2__)
        if (sampleAndBlend) {
            // The few clamped samples at the ends go through the buffer, the run between
            // straight into the target.
            auto edges = [&](int from, int to) {
                for (int done = from; done < to;) {
                    int n = std::min(to - done, kChunk);
                    sampleEdges(texels, n, span, source);
                    pixel::BlendRow(job.blend, rowTint, uniformTint, dst + done, texels, n);
                    done += n;
                }
            };
            edges(0, inside.first);
            sampleAndBlend(dst + inside.first, inside.last - inside.first, span, source, uniformTint);
            edges(inside.last, count);
            continue;
        }
#endif
        // A chunk at a time: sampled (clamped before and after the inside run), then blended.
        for (int done = 0; done < count;) {
            int end = std::min(count, done + kChunk);
            for (int at = done; at < end;) {
                bool in = at >= inside.first && at < inside.last;
                int until = std::min(end, in ? inside.last : at < inside.first ? inside.first : count);
                (in ? sampleInside : sampleEdges)(texels + (at - done), until - at, span, source);
                at = until;
            }
            pixel::BlendRow(job.blend, rowTint, uniformTint, dst + done, texels, end - done);
            done = end;
        }
    }
}

// How much of a quad can show its texture's ink: none of it, all of it, or a smaller
// parallelogram (its outline). Samples outside the ink's reach read only clear texels, which
// leave the target as it is under the alpha and additive blends: the clear margins of a
// sprite's picture are not rasterised at all.
enum class InkPart { None, Whole, Outline };

InkPart FindInkOutline(const TriangleTexture& texture, std::optional<PixelRect> inkRect, const Vertex (&c)[4],
                       Vector2 (&outline)[4]) {
    if (!inkRect || !texture.image || texture.repeat) return InkPart::Whole;
    const PixelRect ink = *inkRect;
    if (ink.width <= 0 || ink.height <= 0) return InkPart::None;
    // Only texture coordinates that run along the sides: u across, v down.
    if (c[0].uv.y != c[1].uv.y || c[3].uv.y != c[2].uv.y || c[0].uv.x != c[3].uv.x || c[1].uv.x != c[2].uv.x)
        return InkPart::Whole;
    // The reach of the ink in texels: a bilinear sample reads half a texel each way. A sliver
    // more is kept so rounding never drops a pixel that shows.
    const float reach = (texture.bilinear ? 0.5f : 0.f) + 1.f / 64.f;
    struct Range {
        float from = 0.f, to = 1.f;
    };
    // The part [from, to) of a side (0..1) whose coordinate, running start..end texels, lies
    // within [lo, hi); false when none.
    auto part = [](float start, float end, float lo, float hi, Range& range) {
        if (start == end) return start >= lo && start < hi;
        float a = (lo - start) / (end - start), b = (hi - start) / (end - start);
        range.from = std::max(0.f, std::min(a, b)), range.to = std::min(1.f, std::max(a, b));
        return range.from < range.to;
    };
    const float w = static_cast<float>(texture.image->width()), h = static_cast<float>(texture.image->height());
    Range across, down;
    if (!part(c[0].uv.x * w, c[1].uv.x * w, static_cast<float>(ink.x) - reach, static_cast<float>(ink.x + ink.width) + reach,
              across) ||
        !part(c[0].uv.y * h, c[3].uv.y * h, static_cast<float>(ink.y) - reach, static_cast<float>(ink.y + ink.height) + reach,
              down))
        return InkPart::None;
    if (across.from == 0.f && across.to == 1.f && down.from == 0.f && down.to == 1.f) return InkPart::Whole;
    auto lerp = [](Vector2 a, Vector2 b, float t) { return t == 0.f ? a : t == 1.f ? b : a + (b - a) * t; };
    auto at = [&](float s, float t) { return lerp(lerp(c[0].position, c[1].position, s), lerp(c[3].position, c[2].position, s), t); };
    outline[0] = at(across.from, down.from), outline[1] = at(across.to, down.from);
    outline[2] = at(across.to, down.to), outline[3] = at(across.from, down.to);
    return InkPart::Outline;
}

PolygonJob MakeJob(ArgbImage& target, PixelRect clip, const TriangleTexture& texture, BlendMode blend,
                   Source& source) {
    static const std::uint32_t kWhite = 0xFFFFFFFFu;
    const ArgbImage* image = texture.image && !texture.image->empty() ? texture.image : nullptr;
    bool solid = !image || (image->width() == 1 && image->height() == 1);
    source = {image ? image->pixels().data() : &kWhite, image ? image->width() : 1, image ? image->height() : 1};
    return {target, Intersect(clip, {0, 0, target.width(), target.height()}), source, blend,
            texture.bilinear ? Sampling::Bilinear : Sampling::Nearest, texture.repeat, solid};
}

}  // namespace

void RasterizeTriangles(ArgbImage& target, PixelRect clip, const TriangleTexture& texture,
                        std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend) {
    Source source;
    PolygonJob job = MakeJob(target, clip, texture, blend, source);
    if (job.clip.width <= 0 || job.clip.height <= 0) return;
    int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const Vertex* corners[3] = {&vertices[a], &vertices[b], &vertices[c]};
        DrawPolygon(job, corners, 3);
    }
}

void RasterizeQuad(ArgbImage& target, PixelRect clip, const TriangleTexture& texture, const Vertex (&corners)[4],
                   BlendMode blend, std::optional<PixelRect> ink) {
    Source source;
    PolygonJob job = MakeJob(target, clip, texture, blend, source);
    if (job.clip.width <= 0 || job.clip.height <= 0) return;
    const Vertex* ordered[4] = {&corners[0], &corners[1], &corners[2], &corners[3]};
    Vector2 outline[4];
    switch (job.solid || !(blend == BlendMode::Alpha || blend == BlendMode::Additive) ? InkPart::Whole
                                                                                      : FindInkOutline(texture, ink, corners, outline)) {
        case InkPart::None: return;
        case InkPart::Whole: return DrawPolygon(job, ordered, 4);
        case InkPart::Outline: return DrawPolygon(job, ordered, 4, outline);
    }
}

}  // namespace engine::render
