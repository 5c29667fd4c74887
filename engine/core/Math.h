// Small value types of the 2D engine: vectors, quaternions (euler angles in degrees, read back in
// [0, 360)), 4x4 matrices, colours, rectangles and the scalar helpers of Mathf.
// Rotation order follows the usual game-engine convention: z first, then x, then y.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace engine {

// Provides the arithmetic the engine's values are made of: scalar helpers first, then vectors,
// rotations, matrices, colours and rectangles that build on them. The types are plain values with
// public fields, copied freely and owning nothing. Blends clamp t to [0, 1] unless their name says
// Unclamped, and equality of the float types allows a small tolerance. Short operations are inline
// here, while the longer ones are defined in Math.cpp.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    // The smallest positive float, not the gap between 1 and the next float, so it is far too
    // small as a general tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Abs(float v) { return std::fabs(v); }
    static float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }  // 1 for zero, as games expect
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Expects lo <= hi. NaN fails both comparisons and passes through unchanged, in Clamp01 as
    // well.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // t outside [0, 1] extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b (no division by zero).
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value: around 1000 it is 0.001, so 1000 and
        // 1000.0005 match. Near zero it almost vanishes, so 0 and 1e-7 differ. The Epsilon term
        // lets 0 match 0, which a strict comparison with a tolerance of 0 would refuse.
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
    }
    // t wrapped into [0, length).
    static float Repeat(float t, float length) {
        // floor, unlike fmod, brings negatives up into the range: -30 with length 360 gives -30 +
        // 360 = 330. The clamp catches rounding just outside the ends. length must not be zero.
        return Clamp(t - std::floor(t / length) * length, 0.f, length);
    }
    static float PingPong(float t, float length) {
        // One full swing there and back is 2 * length. For t = 5 and length 3 the wrapped value is
        // 5, and 3 - |5 - 3| gives 1, on the way back down.
        t = Repeat(t, length * 2.f);
        return length - std::fabs(t - length);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t² - 2t³ is flat at both ends, so motion starts and stops gently: 0.25
        // becomes 0.15625, while 0.5 stays 0.5.
        t = -2.f * t * t * t + 3.f * t * t;
        return to * t + from * (1.f - t);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning target itself avoids overshoot and lets callers compare for arrival exactly.
        // From 9 towards 10 with a step of 3 the result is 10, not 12. A negative maxDelta moves
        // away from the target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Shortest difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
        // becomes -20. Exactly half a turn stays +180.
        float delta = Repeat(target - current, 360.f);
        return delta > 180.f ? delta - 360.f : delta;
    }
    // Takes the short way round but does not wrap the result: from 350 to 10 at t = 1 it returns
    // 370.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    // Rounding to even comes first because lround alone sends halves away from zero: 2.5 must give
    // 2, not 3.
    static int RoundToInt(float v) { return static_cast<int>(std::lround(RoundHalfEven(v))); }
    // floor goes down for negatives, where a bare cast would cut towards zero: -0.5 gives -1, not
    // 0.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static float Round(float v) { return RoundHalfEven(v); }  // halves go to the even number
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

private:
    // nearbyint follows the current floating-point rounding mode; halves go to even under the
    // default one, so 0.5 gives 0 and 1.5 gives 2.
    static float RoundHalfEven(float v) { return std::nearbyint(v); }
};

// A 2D point or direction, zero by default. Because == has a tolerance, a can equal b and b equal
// c while a differs from c, so it does not suit hashing or exact lookups.
struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }
    static constexpr Vector2 up() { return {0.f, 1.f}; }
    static constexpr Vector2 down() { return {0.f, -1.f}; }
    static constexpr Vector2 left() { return {-1.f, 0.f}; }
    static constexpr Vector2 right() { return {1.f, 0.f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are merely compared; the limit must then be squared too.
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors of length 1e-5 or less give zero instead of dividing by almost nothing, so
        // callers may get a result without unit length.
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    // Multiplies component by component, unlike Dot, which sums the products.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Equal when closer than 1e-5, as game code compares positions.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

// A 3D point or direction that converts implicitly to and from Vector2. Going to Vector2 drops z
// and coming back sets it to 0, so a round trip through a Vector2 parameter silently loses depth.
struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}  // NOLINT: implicit as in game code
    constexpr operator Vector2() const { return {x, y}; }      // NOLINT

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // The same short-vector rule as in Vector2; AngleAxis passes its axis through here.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and swapping them flips the sign: right x up is forward, up x
    // right is back. Parallel inputs give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Compares squared distance with the square of 1e-5. The limit is absolute, so far from the
    // origin, where floats are spaced wider than that, it amounts to an exact comparison.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

// Four floats with no special meaning for w, which defaults to 0 here but to 1 in Quaternion.
struct Vector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Vector4 zero() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Vector4 one() { return {1.f, 1.f, 1.f, 1.f}; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend bool operator==(Vector4 a, Vector4 b) {
        Vector4 d = a - b;
        // The same 1e-5 distance limit as the smaller vectors, taken over all four components
        // together.
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
};

// A rotation as vector part (x, y, z) and scalar part w. The default is no rotation, as w starts
// at 1. The constructor does not normalise, so hand-made values should go through Normalize before
// they rotate vectors, build matrices or are compared with ==, which expects unit length.
struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }
    // Degrees; applied z first, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Inverse(Quaternion q);
    // For unit quaternions this is the cosine of half the angle between the rotations. A negative
    // value means the two lie on opposite signs, which Lerp and Slerp correct by negating one.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Normalize(Quaternion q);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // Each angle in [0, 360).
    Vector3 eulerAngles() const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // Same rotation (q and -q included), within float noise.
    friend bool operator==(Quaternion a, Quaternion b) { return std::fabs(Dot(a, b)) > 1.f - 1e-6f; }
};

// Column-major 4x4 matrix: m[column][row].
struct Matrix4x4 {
    // Each inner brace is a column, not a row, so the translation sits in m[3]. TRS relies on this
    // identity default for its bottom row.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    Matrix4x4 inverse() const;  // identity-free zero matrix when singular
    // Takes the row first, as in written maths, and swaps to the storage order. Code that indexes
    // m directly must put the column first.
    float operator()(int row, int column) const { return m[column][row]; }
    float& operator()(int row, int column) { return m[column][row]; }
    Vector3 MultiplyPoint(Vector3 p) const;   // affine: ignores the projective row
    Vector3 MultiplyVector(Vector3 v) const;  // no translation
    // Reads the last column, which for a matrix made by TRS is the position passed in.
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

// Float channels, opaque black by default. Nothing here clamps them, so sums and products may
// leave [0, 1] until the conversion to Color32 clamps.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    // Green and blue are 235/255 and 4/255, so Color32 holds this colour exactly as (255, 235, 4).
    static constexpr Color yellow() { return {1.f, 0.92156863f, 0.015686275f, 1.f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Alpha is scaled with the rest: white * 0.5 is half-transparent grey, not opaque grey.
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    // A channel-wise tint: multiplying by white changes nothing, and multiplying by clear gives
    // clear.
    friend constexpr Color operator*(Color c, Color d) { return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a}; }
    friend constexpr Color operator+(Color c, Color d) { return {c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a}; }
    friend bool operator==(Color c, Color d) {
        // Each channel is tested on its own, unlike the vectors, which compare a distance.
        return std::fabs(c.r - d.r) < 1e-5f && std::fabs(c.g - d.g) < 1e-5f && std::fabs(c.b - d.b) < 1e-5f &&
               std::fabs(c.a - d.a) < 1e-5f;
    }
};

// 8-bit colour, as colours are written in texts ("#fb6346").
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit because it loses precision and clamps.
    explicit Color32(Color c);
    // Dividing by 255 maps 255 to exactly 1, and converting the result back restores the same
    // bytes.
    explicit operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    // Bytes carry no rounding noise, so this comparison is exact.
    friend constexpr bool operator==(Color32, Color32) = default;
};

// Stored as its lower corner and a size, so changing x or y moves the rectangle without resizing
// it. Sizes should not be negative: with width -1, xMax lies below xMin and Contains rejects every
// point.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }
    // Lower edges inside, upper edges outside.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    bool Overlaps(const Rect& o) const {
        // Strict comparisons, so rectangles that merely share an edge do not overlap: with x
        // ranges 0 to 1 and 1 to 2, the test 1 < 1 fails.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    friend bool operator==(const Rect& a, const Rect& b) {
        // Inherits the tolerance of Vector2, applied to the corner and the size separately.
        return a.position() == b.position() && a.size() == b.size();
    }
};

// Numbers are printed with the precision set on the stream, so close but different values can look
// alike.
std::ostream& operator<<(std::ostream& out, Vector2 v);
std::ostream& operator<<(std::ostream& out, Vector3 v);
std::ostream& operator<<(std::ostream& out, Quaternion q);
std::ostream& operator<<(std::ostream& out, Color c);

}  // namespace engine
