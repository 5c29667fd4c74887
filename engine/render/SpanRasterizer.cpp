// Scanline triangle filling. Set-up is in floats once per triangle (edges and the planes of
// the texture coordinates and colours); each row's span is then walked in 16.16 fixed point,
// with the sampling, tint and blend chosen at compile time so the inner loop has no branches
// but the transparent-pixel skip.
#include "engine/render/SpanRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/PixelBlend.h"

namespace engine::render {

namespace {

using pixel::Put;

constexpr float kFixed = 65536.f;

// A value over the triangle as a plane: at0 + dx·x + dy·y.
struct Plane {
    float dx = 0, dy = 0, at0 = 0;
    float At(float x, float y) const { return at0 + dx * x + dy * y; }
};

struct Setup {
    Plane u, v;           // texel units
    Plane r, g, b, a;     // 0..255
};

using pixel::Tint;

enum class Sampling { Nearest, Bilinear };

struct Clamp {
    static int At(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
};
struct Wrap {
    static int At(int i, int n) {
        i %= n;
        return i < 0 ? i + n : i;
    }
};

// Linear mix of two pixels, f in 0..256 towards b.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    std::uint32_t nf = 256 - f;
    std::uint32_t rb = (((a & pixel::kLanes) * nf + (b & pixel::kLanes) * f) >> 8) & pixel::kLanes;
    std::uint32_t ag = (((a >> 8) & pixel::kLanes) * nf + ((b >> 8) & pixel::kLanes) * f) & ~pixel::kLanes;
    return rb | ag;
}

// Everything one span needs, in fixed point.
struct Span {
    std::uint32_t* dst;
    int count;
    std::int32_t u, v, du, dv;
    std::int32_t r, g, b, a, dr, dg, db, da;  // Shaded only
};

struct Source {
    const std::uint32_t* pixels;
    int width, height;
    std::uint32_t tint;  // uniform tints
};

template <BlendMode Mode, Sampling S, class Address, Tint T>
void FillSpan(Span s, const Source& src) {
    for (int i = 0; i < s.count; ++i) {
        std::uint32_t texel;
        if constexpr (S == Sampling::Nearest) {
            int x = Address::At(s.u >> 16, src.width), y = Address::At(s.v >> 16, src.height);
            texel = src.pixels[static_cast<std::size_t>(y) * src.width + x];
        } else {
            std::int32_t us = s.u - 32768, vs = s.v - 32768;  // texel centres
            int x0 = us >> 16, y0 = vs >> 16;
            std::uint32_t fx = (static_cast<std::uint32_t>(us) >> 8) & 0xFF, fy = (static_cast<std::uint32_t>(vs) >> 8) & 0xFF;
            int xa = Address::At(x0, src.width), xb = Address::At(x0 + 1, src.width);
            const std::uint32_t* top = src.pixels + static_cast<std::size_t>(Address::At(y0, src.height)) * src.width;
            const std::uint32_t* bottom = src.pixels + static_cast<std::size_t>(Address::At(y0 + 1, src.height)) * src.width;
            texel = Lerp(Lerp(top[xa], top[xb], fx), Lerp(bottom[xa], bottom[xb], fx), fy);
        }
        if constexpr (T == Tint::Alpha) texel = pixel::ModulateAlpha(texel, src.tint >> 24);
        if constexpr (T == Tint::Full) texel = pixel::Modulate(texel, src.tint);
        if constexpr (T == Tint::Shaded) {
            auto channel = [](std::int32_t c) { return static_cast<std::uint32_t>(std::clamp(c >> 16, 0, 255)); };
            std::uint32_t tint = channel(s.a) << 24 | channel(s.r) << 16 | channel(s.g) << 8 | channel(s.b);
            texel = pixel::Modulate(texel, tint);
            s.r += s.dr, s.g += s.dg, s.b += s.db, s.a += s.da;
        }
        Put<Mode>(s.dst[i], texel);
        s.u += s.du, s.v += s.dv;
    }
}

using SpanFn = void (*)(Span, const Source&);

template <BlendMode Mode, Sampling S, class Address>
SpanFn PickTint(Tint tint) {
    switch (tint) {
        case Tint::None: return &FillSpan<Mode, S, Address, Tint::None>;
        case Tint::Alpha: return &FillSpan<Mode, S, Address, Tint::Alpha>;
        case Tint::Full: return &FillSpan<Mode, S, Address, Tint::Full>;
        case Tint::Shaded: break;
    }
    return &FillSpan<Mode, S, Address, Tint::Shaded>;
}

template <BlendMode Mode>
SpanFn PickSpan(Sampling sampling, bool repeat, Tint tint) {
    if (sampling == Sampling::Nearest)
        return repeat ? PickTint<Mode, Sampling::Nearest, Wrap>(tint) : PickTint<Mode, Sampling::Nearest, Clamp>(tint);
    return repeat ? PickTint<Mode, Sampling::Bilinear, Wrap>(tint) : PickTint<Mode, Sampling::Bilinear, Clamp>(tint);
}

SpanFn PickSpan(BlendMode mode, Sampling sampling, bool repeat, Tint tint) {
    switch (mode) {
        case BlendMode::Alpha: return PickSpan<BlendMode::Alpha>(sampling, repeat, tint);
        case BlendMode::Additive: return PickSpan<BlendMode::Additive>(sampling, repeat, tint);
        case BlendMode::Multiply: return PickSpan<BlendMode::Multiply>(sampling, repeat, tint);
        case BlendMode::Opaque: break;
    }
    return PickSpan<BlendMode::Opaque>(sampling, repeat, tint);
}

// x of the edge p→q (p above q) at height y. Both triangles on an edge compute it alike.
inline float EdgeX(Vector2 p, Vector2 q, float y) { return p.x + (y - p.y) * ((q.x - p.x) / (q.y - p.y)); }

// First whole pixel whose centre is at or past `edge`, kept within [lo, hi].
inline int FirstCentreAtOrPast(float edge, int lo, int hi) {
    float f = std::ceil(edge - 0.5f);
    if (!(f > lo)) return lo;  // NaN as well
    if (f > hi) return hi;
    return static_cast<int>(f);
}

inline std::int32_t ToFixed(float v) {
    return static_cast<std::int32_t>(std::clamp(v * kFixed, -2.0e9f, 2.0e9f));
}

struct TriangleJob {
    ArgbImage& target;
    PixelRect clip;
    const Source& source;
    BlendMode blend;
    Sampling sampling;
    bool repeat;
    bool solid;
};

void DrawTriangle(const TriangleJob& job, const Vertex& v0, const Vertex& v1, const Vertex& v2) {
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

    Source source = job.source;
    source.tint = uniformTint;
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
    // A solid triangle of one colour needs no per-pixel work but the blend.
    bool constant = job.solid && tint != Tint::Shaded;
    std::uint32_t solidColour = 0;
    if (job.solid) solidColour = pixel::Modulate(source.pixels[0], uniformTint);
    SpanFn fill = constant ? nullptr : PickSpan(job.blend, job.solid ? Sampling::Nearest : job.sampling, job.repeat, tint);

    // Rows top to bottom between the long edge (top→bottom) and the two short ones.
    Vector2 top = p0, mid = p1, bottom = p2;
    if (mid.y < top.y) std::swap(mid, top);
    if (bottom.y < top.y) std::swap(bottom, top);
    if (bottom.y < mid.y) std::swap(bottom, mid);
    const PixelRect& clip = job.clip;
    int yBegin = FirstCentreAtOrPast(top.y, clip.y, clip.y + clip.height);
    int yEnd = FirstCentreAtOrPast(bottom.y, clip.y, clip.y + clip.height);
    for (int y = yBegin; y < yEnd; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        float xLong = EdgeX(top, bottom, yc);
        float xShort = yc < mid.y ? EdgeX(top, mid, yc) : EdgeX(mid, bottom, yc);
        float left = std::min(xLong, xShort), right = std::max(xLong, xShort);
        int x0 = FirstCentreAtOrPast(left, clip.x, clip.x + clip.width);
        int x1 = FirstCentreAtOrPast(right, clip.x, clip.x + clip.width);
        if (x1 <= x0) continue;
        Span span{job.target.row(y) + x0, x1 - x0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        if (constant) {
            pixel::WithBlendMode(job.blend, [&]<BlendMode Mode>() { pixel::PutRun<Mode>(span.dst, span.count, solidColour); });
            continue;
        }
        float xc = static_cast<float>(x0) + 0.5f;
        if (!job.solid) {
            span.u = ToFixed(setup.u.At(xc, yc)), span.du = ToFixed(setup.u.dx);
            span.v = ToFixed(setup.v.At(xc, yc)), span.dv = ToFixed(setup.v.dx);
        }
        if (tint == Tint::Shaded) {
            span.r = ToFixed(setup.r.At(xc, yc) + 0.5f), span.dr = ToFixed(setup.r.dx);
            span.g = ToFixed(setup.g.At(xc, yc) + 0.5f), span.dg = ToFixed(setup.g.dx);
            span.b = ToFixed(setup.b.At(xc, yc) + 0.5f), span.db = ToFixed(setup.b.dx);
            span.a = ToFixed(setup.a.At(xc, yc) + 0.5f), span.da = ToFixed(setup.a.dx);
        }
        fill(span, source);
    }
}

}  // namespace

void RasterizeTriangles(ArgbImage& target, PixelRect clip, const TriangleTexture& texture,
                        std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend) {
    clip = Intersect(clip, {0, 0, target.width(), target.height()});
    if (clip.width <= 0 || clip.height <= 0) return;
    static const std::uint32_t kWhite = 0xFFFFFFFFu;
    const ArgbImage* image = texture.image && !texture.image->empty() ? texture.image : nullptr;
    bool solid = !image || (image->width() == 1 && image->height() == 1);
    Source source{image ? image->pixels().data() : &kWhite, image ? image->width() : 1, image ? image->height() : 1, 0};
    TriangleJob job{target, clip, source, blend, texture.bilinear ? Sampling::Bilinear : Sampling::Nearest,
                    texture.repeat, solid};
    int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        DrawTriangle(job, vertices[a], vertices[b], vertices[c]);
    }
}

}  // namespace engine::render
