// Quaternion and matrix maths behind Math.h.
#include "engine/core/Math.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace engine {

// Implements the vector, quaternion and matrix operations that are too long for the header, all as
// functions of their arguments with no state kept between calls. Rotations are built from half
// angles, joined with the quaternion product and read back as degrees through rotation matrix
// entries. Slerp hands nearly equal rotations to Lerp, and RotateTowards is built on Angle and
// Slerp. Rotating a vector and building a TRS matrix take the quaternion as given, so callers must
// pass unit length.
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 delta = target - current;
    float distance = delta.magnitude();
    // With a negative maxDistance the first test fails even for coincident points, so the second
    // is needed to avoid dividing 0 by 0.
    if (distance <= maxDistance || distance == 0.f) return target;
    return current + delta / distance * maxDistance;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    if (distance <= maxDistance || distance == 0.f) return target;
    return current + delta / distance * maxDistance;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    auto axis = [](float deg, float ax, float ay, float az) {
        // A quaternion stores half the turn: 90 degrees about z becomes (0, 0, 0.707, 0.707).
        float half = deg * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(half);
        return Quaternion{ax * s, ay * s, az * s, std::cos(half)};
    };
    // z first, then x, then y: q = qy * qx * qz.
    return axis(yDeg, 0, 1, 0) * axis(xDeg, 1, 0, 0) * axis(zDeg, 0, 0, 1);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    // An axis too short to normalise becomes zero, leaving only w, and such a quaternion turns no
    // vector.
    Vector3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing by the squared length makes this a true inverse for non-unit input too: (0, 0, 0,
    // 2) gives n = 4 and w = 0.5, whose product is 1.
    float n = Dot(q, q);
    if (n <= 0.f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float n = std::sqrt(Dot(q, q));
    if (n < 1e-6f) return identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(Dot(Normalize(a), Normalize(b)));
    // Near 1 acos magnifies rounding noise, so rotations less than about 0.16 degrees apart count
    // as equal. RotateTowards relies on that exact 0.
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(Mathf::Min(d, 1.f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (Dot(a, b) < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    a = Normalize(a);
    b = Normalize(b);
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // sinTheta nears zero here and the weights below would lose precision. Rotations within about
    // 3.6 degrees are blended linearly instead.
    if (cosTheta > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    // For rotations 90 degrees apart theta is 45 degrees, so at t = 0.5 both weights are 0.541 and
    // the result keeps unit length.
    float wa = std::sin((1.f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.f) return to;
    // Turns the step into a fraction of the whole angle: 30 of 90 degrees is t = 1/3. The cap at 1
    // prevents overshoot, and Slerp clamps a negative step to no movement.
    return Slerp(from, to, Mathf::Min(1.f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m12 = 2.f * (q.y * q.z - q.w * q.x);
    float m02 = 2.f * (q.x * q.z + q.w * q.y);
    float m22 = 1.f - 2.f * (q.x * q.x + q.y * q.y);
    float m10 = 2.f * (q.x * q.y + q.w * q.z);
    float m11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
    float m20 = 2.f * (q.x * q.z - q.w * q.y);
    float m00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sx = Mathf::Clamp(-m12, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Within about 0.26 degrees of vertical the arguments of both atan2 calls shrink towards zero
    // and their angles become noise.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {  // looking straight up or down: fold the roll into the yaw
        // Only the combined turn is known here: (90, 50, 20) reads back as (90, 30, 0), the same
        // rotation.
        y = std::atan2(-m20, m00);
        z = 0.f;
    }
    auto wrap = [](float rad) {
        float deg = Mathf::Repeat(rad * Mathf::Rad2Deg, 360.f);
        // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
        return deg >= 360.f ? 0.f : deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

// Not commutative: a * b applies b first, then a, which is why Euler puts z last.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    Vector3 u{q.x, q.y, q.z};
    // For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0). The two added terms are (0, 1,
    // 0) and (-1, 0, 0), giving (0, 1, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    // Starts as identity, so the bottom row stays (0, 0, 0, 1) without being written below.
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each scale factor multiplies a whole column, so points are scaled first, then rotated, then
    // moved.
    r(0, 0) = (1.f - 2.f * (yy + zz)) * s.x;
    r(1, 0) = 2.f * (xy + wz) * s.x;
    r(2, 0) = 2.f * (xz - wy) * s.x;
    r(0, 1) = 2.f * (xy - wz) * s.y;
    r(1, 1) = (1.f - 2.f * (xx + zz)) * s.y;
    r(2, 1) = 2.f * (yz + wx) * s.y;
    r(0, 2) = 2.f * (xz + wy) * s.z;
    r(1, 2) = 2.f * (yz - wx) * s.z;
    r(2, 2) = (1.f - 2.f * (xx + yy)) * s.z;
    r(0, 3) = p.x;
    r(1, 3) = p.y;
    r(2, 3) = p.z;
    return r;
}

// Column by column (the storage order), four rows at once where the processor allows; the
// sums are taken in the same order either way, 0 + a(row, 0)·b(0, col) + ... + a(row, 3)·b(3, col).
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
#if defined(__SSE2__)
    // Unaligned loads, because Matrix4x4 promises no 16-byte alignment.
    const __m128 a0 = _mm_loadu_ps(a.m[0]), a1 = _mm_loadu_ps(a.m[1]), a2 = _mm_loadu_ps(a.m[2]),
                 a3 = _mm_loadu_ps(a.m[3]);
    for (int col = 0; col < 4; ++col) {
        const float* bc = b.m[col];
        // Adding to zero first keeps signed zeros equal to the scalar branch: 0 + -0 is +0.
        __m128 sum = _mm_add_ps(_mm_setzero_ps(), _mm_mul_ps(a0, _mm_set1_ps(bc[0])));
        sum = _mm_add_ps(sum, _mm_mul_ps(a1, _mm_set1_ps(bc[1])));
        sum = _mm_add_ps(sum, _mm_mul_ps(a2, _mm_set1_ps(bc[2])));
        sum = _mm_add_ps(sum, _mm_mul_ps(a3, _mm_set1_ps(bc[3])));
        _mm_storeu_ps(r.m[col], sum);
    }
#else
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
#endif
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double for stability.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = (*this)(r, c);
            // The right half starts as identity and holds the inverse once the left half has been
            // reduced to identity.
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // No usable pivot means the matrix is singular, for example after a scale of 0 on one
        // axis.
        if (std::fabs(a[pivot][col]) < 1e-12) {
            Matrix4x4 zero;
            for (auto& column : zero.m)
                for (float& v : column) v = 0.f;
            return zero;
        }
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
        double inv = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        // Clears the column above the pivot as well as below it, so no back substitution is
        // needed.
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            double f = a[r][col];
            if (f == 0.0) continue;
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result(r, c) = static_cast<float>(a[r][c + 4]);
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Color32::Color32(Color c) {
    // Clamping first keeps the cast in range; halves round up, so 0.5 becomes 127.5 and then 128.
    auto to8 = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    r = to8(c.r);
    g = to8(c.g);
    b = to8(c.b);
    a = to8(c.a);
}

std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}
std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
