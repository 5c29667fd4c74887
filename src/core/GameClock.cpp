#include "core/GameClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace popshop {

namespace {

std::optional<int64_t> pinnedUtcNow;

constexpr int64_t kKindShift = 62;
constexpr int64_t kTicksMask = (int64_t{1} << kKindShift) - 1;

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;  // days since 1970-01-01
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {y + (m <= 2), m, d};
}

bool ParseDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

int64_t GameClock::UtcNowTicks() {
    if (pinnedUtcNow) return *pinnedUtcNow;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return ticks::UnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

void GameClock::SetUtcNowForTesting(std::optional<int64_t> utcTicks) { pinnedUtcNow = utcTicks; }

int64_t GameClock::LocalOffsetAt(int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - ticks::UnixEpoch) / ticks::PerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * ticks::PerSecond;
}

int64_t GameClock::LocalToUtcTicks(int64_t localTicks) {
    // Two passes settle the offset for any reading outside a clock change.
    int64_t guess = localTicks - LocalOffsetAt(localTicks);
    int64_t utc = localTicks - LocalOffsetAt(guess);
    return utc;
}

int64_t GameClock::ToBinary(DateTimeValue value) {
    int64_t t = value.ticks;
    if (value.kind == DateTimeKind::Local) t = LocalToUtcTicks(t);
    return (t & kTicksMask) | (static_cast<int64_t>(value.kind) << kKindShift);
}

std::optional<DateTimeValue> GameClock::FromBinary(int64_t binary) {
    const auto kind = static_cast<int>((static_cast<uint64_t>(binary) >> kKindShift) & 3);
    const int64_t t = binary & kTicksMask;
    if (kind == 3 || t > ticks::MaxValue) return std::nullopt;
    if (kind == static_cast<int>(DateTimeKind::Local)) return DateTimeValue{ToLocalTicks(t), DateTimeKind::Local};
    return DateTimeValue{t, static_cast<DateTimeKind>(kind)};
}

int64_t GameClock::BinaryToUtcTicks(int64_t binary) { return binary & kTicksMask; }

std::string GameClock::ToXmlDateTime(DateTimeValue value) {
    const int64_t t = value.ticks;
    const int64_t days = t / ticks::PerDay;
    const int64_t rest = t % ticks::PerDay;
    const Civil date = CivilFromDays(days - ticks::UnixEpoch / ticks::PerDay);
    const int hour = static_cast<int>(rest / ticks::PerHour);
    const int minute = static_cast<int>(rest % ticks::PerHour / ticks::PerMinute);
    const int second = static_cast<int>(rest % ticks::PerMinute / ticks::PerSecond);
    int fraction = static_cast<int>(rest % ticks::PerSecond);
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02d:%02d:%02d",
                          static_cast<long long>(date.year), date.month, date.day, hour, minute, second);
    std::string text(buffer, static_cast<size_t>(n));
    if (fraction != 0) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%07d", fraction);
        std::string f(digits);
        while (!f.empty() && f.back() == '0') f.pop_back();
        text += "." + f;
    }
    if (value.kind == DateTimeKind::Utc) {
        text += "Z";
    } else if (value.kind == DateTimeKind::Local) {
        int64_t offsetMinutes = LocalOffsetAt(LocalToUtcTicks(t)) / ticks::PerMinute;
        char sign = offsetMinutes < 0 ? '-' : '+';
        if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
        std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", sign, static_cast<long long>(offsetMinutes / 60),
                      static_cast<long long>(offsetMinutes % 60));
        text += buffer;
    }
    return text;
}

std::optional<DateTimeValue> GameClock::FromXmlDateTime(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ParseDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ParseDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ParseDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ParseDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ParseDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ParseDigits(text, pos, 2, second))
        return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    static constexpr unsigned kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (static_cast<unsigned>(day) > kDaysInMonth[month - 1] + (month == 2 && leap ? 1u : 0u)) return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                         ticks::UnixEpoch / ticks::PerDay;
    int64_t t = days * ticks::PerDay + hour * ticks::PerHour + minute * ticks::PerMinute +
                second * ticks::PerSecond + fraction;
    if (pos == text.size()) return DateTimeValue{t, DateTimeKind::Unspecified};
    int64_t offset = 0;
    if (text[pos] == 'Z') {
        ++pos;
    } else if (text[pos] == '+' || text[pos] == '-') {
        const int64_t sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh, om;
        if (!ParseDigits(text, pos, 2, oh) || !Expect(text, pos, ':') || !ParseDigits(text, pos, 2, om) || oh > 14 ||
            om > 59)
            return std::nullopt;
        offset = sign * (oh * ticks::PerHour + om * ticks::PerMinute);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    const int64_t utc = t - offset;
    if (utc < 0 || utc > ticks::MaxValue) return std::nullopt;
    return DateTimeValue{ToLocalTicks(utc), DateTimeKind::Local};
}

}  // namespace popshop
