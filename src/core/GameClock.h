// The game's reading of the clock in the date-time units the progress record stores: 100 ns
// ticks since 0001-01-01, the 64-bit binary form with its kind bits, local-time conversion through
// the system's time zone (TZ), and the xs:dateTime text of a local time. Tests pin "now" here.
// (A thin seam until the engine's own DateTime lands; the stored forms are the same.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace popshop {

namespace ticks {
inline constexpr int64_t PerSecond = 10'000'000;
inline constexpr int64_t PerMinute = 60 * PerSecond;
inline constexpr int64_t PerHour = 60 * PerMinute;
inline constexpr int64_t PerDay = 24 * PerHour;
inline constexpr int64_t UnixEpoch = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
inline constexpr int64_t MaxValue = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
}  // namespace ticks

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A clock reading: ticks plus how to read them.
struct DateTimeValue {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const DateTimeValue&) const = default;
};

class GameClock {
public:
    // Current UTC time in ticks (the pinned time when a test set one).
    static int64_t UtcNowTicks();
    static int64_t LocalNowTicks() { return ToLocalTicks(UtcNowTicks()); }
    // The binary form of "now" as every writer of the record's times stores it (kind Utc).
    static int64_t UtcNowBinary() { return ToBinary({UtcNowTicks(), DateTimeKind::Utc}); }

    // Pins the clock for tests; nullopt returns to the system clock.
    static void SetUtcNowForTesting(std::optional<int64_t> utcTicks);

    // UTC offset of the local zone at a UTC instant, in ticks.
    static int64_t LocalOffsetAt(int64_t utcTicks);
    static int64_t ToLocalTicks(int64_t utcTicks) { return utcTicks + LocalOffsetAt(utcTicks); }
    // The UTC instant of a local wall-clock reading (the earlier one inside a clock change).
    static int64_t LocalToUtcTicks(int64_t localTicks);

    // 64-bit binary form: ticks in bits 0..61, kind in bits 62..63.
    static int64_t ToBinary(DateTimeValue value);
    // Decodes a binary form; a Local one is returned converted to the current zone's local time.
    // Nullopt for an impossible form (ticks past the largest date, kind 3).
    static std::optional<DateTimeValue> FromBinary(int64_t binary);
    // The UTC instant a stored binary stands for (unspecified readings count as UTC).
    static int64_t BinaryToUtcTicks(int64_t binary);

    // xs:dateTime text: a Local reading with its zone offset, a Utc one with "Z", an unspecified
    // one bare; seven fraction digits at most, trailing zeros dropped.
    static std::string ToXmlDateTime(DateTimeValue value);
    // The reverse; a text with an offset or "Z" reads as the current zone's local time, a bare
    // one as unspecified. Nullopt for text that is not an xs:dateTime.
    static std::optional<DateTimeValue> FromXmlDateTime(std::string_view text);

    // Local midnight of the day of a tick count.
    static int64_t DateOf(int64_t ticks) { return ticks - Mod(ticks, ticks::PerDay); }

private:
    static int64_t Mod(int64_t a, int64_t b) { return ((a % b) + b) % b; }
};

}  // namespace popshop
