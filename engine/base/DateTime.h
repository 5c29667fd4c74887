// A calendar date and time with .NET semantics: 100-ns ticks since 0001-01-01 00:00:00 and a kind
// (Unspecified, Utc, Local). Holds the 64-bit binary form the progress record stores, the
// xs:dateTime text of the record's XML, and UTC <-> local conversion through the system's zone.
// Built on plain ticks, not std::chrono time points, so year 1 is as valid as any other.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside [MinTicks, MaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a field outside its calendar range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The system's wall clock. Game code asks the engine's clock instead, which tests can set.
    static DateTime SystemUtcNow();

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Results outside [MinValue, MaxValue] are std::out_of_range. The double forms round to the
    // millisecond, halves away from zero.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Local and Unspecified values are read as local time; Utc values stay as they are.
    DateTime ToUniversalTime() const;
    // Utc and Unspecified values are read as UTC; Local values stay as they are.
    DateTime ToLocalTime() const;
    // The system zone's offset from UTC at a UTC instant, in whole minutes.
    static TimeSpan LocalOffsetAtUtc(int64_t utcTicks);
    // The offset that applies to a local wall-clock reading (found from a first guess of its instant).
    static TimeSpan LocalOffsetAtLocal(int64_t localTicks);

    // The 64-bit form: ticks in bits 0-61, the kind in bits 62-63 (01 Utc, 10 Local). Local values
    // are stored as their UTC instant and read back into the zone of the reading machine.
    int64_t ToBinary() const;
    // Throws std::invalid_argument for a form whose ticks are out of range.
    static DateTime FromBinary(int64_t data);

    // xs:dateTime text: Utc with "Z", Local with its offset, Unspecified bare; the fraction has up
    // to 7 digits with trailing zeros trimmed. MinValue is written bare whatever its kind.
    std::string ToXmlString() const;
    // Reads that form (an offset gives a Local value at the same instant); none for a bad text.
    static std::optional<DateTime> FromXmlString(std::string_view text);

    // "G" en-US text: M/d/yyyy h:mm:ss AM
    std::string ToString() const;
    // Standard (d D f F g G M o O r s t T u Y) or custom patterns (yyyy MM dd HH hh mm ss f F tt
    // zzz K, quoted or escaped literals) in the en-US culture. A bad pattern is FormatError.
    std::string ToString(std::string_view format) const;
    // Reads the round-trip ("o"/xs:dateTime) or en-US general ("G") texts; none for a bad text.
    static std::optional<DateTime> Parse(std::string_view text);

    // Differences and comparisons read the ticks only; the kinds are not looked at.
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    void DateParts(int& year, int& month, int& day) const;
    DateTime AddRounded(double value, double millisecondsPerUnit) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
