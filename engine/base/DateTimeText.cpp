// DateTime text forms in the fixed en-US culture: standard and custom patterns, the xs:dateTime
// text of the progress record's XML, and parsing of the round-trip and general forms.
#include <array>
#include <charconv>

#include "engine/base/DateTime.h"
#include "engine/base/FormatError.h"
#include "engine/base/PatternText.h"

namespace engine {
namespace {

using pattern::AppendPadded;
using pattern::RunLength;

// Writes and reads DateTime text with fixed English names, whatever the system's culture. Output
// runs through Custom, which walks a pattern letter by letter; a standard letter is first turned
// into such a pattern by StandardPattern. Input runs through Reader, a cursor that the parsers
// move over the text field by field, and ends in Build, which turns an impossible date into an
// empty result. Bad patterns throw FormatError, while bad input texts give nullopt.
constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
// Indexed by month - 1, as months count from 1; DayNames is indexed by DayOfWeek, where Sunday is
// 0. The first three characters of an entry serve as its short form, so "September" gives "Sep".
constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatError("DateTime: bad format \"" + std::string(format) + "\"");
}

// The offset written for a value: zero for UTC, the zone's offset at the instant otherwise.
TimeSpan OffsetOf(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan();
    // Unspecified values come here too and are read as local time, so "zzz" prints the zone's
    // offset for them although "K" prints nothing.
    return DateTime::LocalOffsetAtLocal(value.Ticks());
}

// The sign is written first and the parts come from the magnitude, so the minutes never carry a
// sign of their own. For -330 minutes a run of 1 gives "-5", 2 gives "-05" and 3 or more gives
// "-05:30"; the two short forms drop the minutes.
void AppendOffset(std::string& out, TimeSpan offset, int run) {
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    AppendPadded(out, magnitude / 60, run >= 2 ? 2 : 1);
    if (run >= 3) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
}

// Each turn of the loop handles one run of equal characters and sets next to the place where the
// following turn starts. Letters whose length has no meaning, such as K, and plain characters
// reset next to i + 1, so "KK" writes the zone twice.
std::string Custom(const DateTime& value, std::string_view format) {
    const int year = value.Year(), month = value.Month(), day = value.Day();
    // Ticks within the second, from 0 to 9,999,999, so the value fits an int and has at most seven
    // digits.
    const int fraction = static_cast<int>(value.Ticks() % TimeSpan::TicksPerSecond);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int run = RunLength(format, i);
        size_t next = i + run;
        switch (c) {
            case 'd':
                if (run <= 2)
                    AppendPadded(out, day, run);
                else
                    out += run == 3 ? std::string(DayNames[static_cast<int>(value.DayOfWeek())], 3)
                                    : DayNames[static_cast<int>(value.DayOfWeek())];
                break;
            case 'M':
                if (run <= 2)
                    AppendPadded(out, month, run);
                else
                    out += run == 3 ? std::string(MonthNames[month - 1], 3) : MonthNames[month - 1];
                break;
            case 'y':
                if (run <= 2)
                    AppendPadded(out, year % 100, run);
                else
                    AppendPadded(out, year, run);
                break;
            // Maps 0-23 to the 12-hour clock without a zero hour: 0 gives 11 % 12 + 1 = 12, 12
            // gives 23 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
            case 'h': AppendPadded(out, (value.Hour() + 11) % 12 + 1, std::min(run, 2)); break;
            case 'H': AppendPadded(out, value.Hour(), std::min(run, 2)); break;
            case 'm': AppendPadded(out, value.Minute(), std::min(run, 2)); break;
            case 's': AppendPadded(out, value.Second(), std::min(run, 2)); break;
            case 'f':
            case 'F': {
                if (run > 7) BadFormat(format);
                std::string digits;
                AppendPadded(digits, fraction, 7);
                // Cutting the seven padded digits truncates and does not round: 1,239,999 ticks
                // under "fff" give "123". The padding must come first, or 5,000 ticks would read
                // as .5 instead of .0005. Runs above 7 were refused because a tick has no finer
                // digits.
                digits.resize(run);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // An all-zero fraction also drops the point written in front of it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                if (run == 1)
                    out += value.Hour() < 12 ? 'A' : 'P';
                else
                    out += value.Hour() < 12 ? "AM" : "PM";
                break;
            case 'g': out += "A.D."; break;
            case 'z': AppendOffset(out, OffsetOf(value), run); break;
            case 'K':
                if (value.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.Kind() == DateTimeKind::Local)
                    AppendOffset(out, OffsetOf(value), 3);
                next = i + 1;
                break;
            case ':':
            case '/':
                out += c;
                next = i + 1;
                break;
            case '\'':
            case '"':
            case '\\':
                next = pattern::AppendLiteral(out, format, i);
                if (next == std::string_view::npos) BadFormat(format);
                break;
            case '%':
                // A percent sign writes nothing and lets a single letter be used as a custom
                // pattern: "%d" is the day number, while "d" alone is the standard short date. It
                // needs a character after it, and that may not be another percent sign.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat(format);
                next = i + 1;
                break;
            default:
                out += c;
                next = i + 1;
                break;
        }
        i = next;
    }
    return out;
}

// Returns a pattern for Custom, or nullptr for a letter that names no standard format. The quoted
// parts are copied literally, so the T, Z and GMT in them are not read as pattern letters. A
// literal Z or GMT states UTC without converting anything; ToString does that before it calls
// Custom.
const char* StandardPattern(char letter) {
    switch (letter) {
        case 'd': return "M/d/yyyy";
        case 'D': return "dddd, MMMM d, yyyy";
        case 'f': return "dddd, MMMM d, yyyy h:mm tt";
        case 'F': return "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'g': return "M/d/yyyy h:mm tt";
        case 'G': return "M/d/yyyy h:mm:ss tt";
        case 'm':
        case 'M': return "MMMM d";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "h:mm tt";
        case 'T': return "h:mm:ss tt";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y': return "MMMM yyyy";
        default: return nullptr;
    }
}

// A small reader over a text for the parsers below.
struct Reader {
    std::string_view text;
    size_t at = 0;

    bool Done() const { return at >= text.size(); }
    // Moves on only when the character matches, so a failed Take can be followed by a try for
    // another character at the same place.
    bool Take(char c) {
        if (Done() || text[at] != c) return false;
        ++at;
        return true;
    }
    // Reads between min and max digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Stops at maxDigits even if more digits follow. Number(2, 2) on "123" reads 12 and leaves
        // the 3, which then fails the separator or end check of the caller. Too few digits leave
        // both the position and value unchanged.
        size_t end = at;
        while (end < text.size() && end - at < static_cast<size_t>(maxDigits) && text[end] >= '0' &&
               text[end] <= '9')
            ++end;
        if (end - at < static_cast<size_t>(minDigits)) return false;
        std::from_chars(text.data() + at, text.data() + end, value);
        at = end;
        return true;
    }
    // Up to 7 fraction digits count; further ones are read and dropped.
    bool Fraction(int64_t& ticks) {
        ticks = 0;
        int digits = 0;
        while (!Done() && text[at] >= '0' && text[at] <= '9') {
            if (digits < 7) ticks = ticks * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        // Scales a short fraction up to ticks: ".25" reads 25, then five multiplications by ten
        // give 2,500,000 ticks, a quarter of a second.
        for (int d = digits; d < 7; ++d) ticks *= 10;
        return digits > 0;
    }
};

std::optional<DateTime> Build(int year, int month, int day, int hour, int minute, int second,
                              int64_t fractionTicks, DateTimeKind kind) {
    // The parsers check only digit counts, so a month 13 or a 30 February gets this far. The
    // constructor throws for it, and the catch makes that an ordinary failed parse.
    try {
        return DateTime(year, month, day, hour, minute, second, 0, kind).AddTicks(fractionTicks);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

std::string DateTime::ToString() const { return Custom(*this, StandardPattern('G')); }

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    // One character is always a standard letter and never a custom pattern, so an unknown one is
    // an error instead of literal text.
    if (format.size() == 1) {
        const char* pattern = StandardPattern(format[0]);
        if (!pattern) BadFormat(format);
        // These patterns end in a fixed GMT or Z, so a Local value is converted first to make that
        // true. An Unspecified value is written with its own clock reading.
        const bool inUtc = format[0] == 'r' || format[0] == 'R' || format[0] == 'u';
        return Custom(inUtc && kind_ == DateTimeKind::Local ? ToUniversalTime() : *this, pattern);
    }
    return Custom(*this, format);
}

std::string DateTime::ToXmlString() const {
    // FFFFFFF trims trailing zeros and, for a whole second, removes the point as well: half a
    // second ends in ".5", none ends right after the seconds.
    constexpr std::string_view pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF";
    if (ticks_ == MinTicks) return Custom(*this, pattern);
    return Custom(*this, std::string(pattern) + "K");
}

std::optional<DateTime> DateTime::FromXmlString(std::string_view text) {
    Reader r{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!r.Number(4, 4, year) || !r.Take('-') || !r.Number(2, 2, month) || !r.Take('-') ||
        !r.Number(2, 2, day) || !r.Take('T') || !r.Number(2, 2, hour) || !r.Take(':') ||
        !r.Number(2, 2, minute) || !r.Take(':') || !r.Number(2, 2, second))
        return std::nullopt;
    int64_t fraction = 0;
    // A point must be followed by at least one digit; without a point the fraction stays 0.
    if (r.Take('.') && !r.Fraction(fraction)) return std::nullopt;
    if (r.Done()) return Build(year, month, day, hour, minute, second, fraction, DateTimeKind::Unspecified);
    if (r.Take('Z'))
        return r.Done() ? Build(year, month, day, hour, minute, second, fraction, DateTimeKind::Utc)
                        : std::nullopt;
    const bool negative = !r.Take('+');
    if (negative && !r.Take('-')) return std::nullopt;
    int offsetHours, offsetMinutes;
    if (!r.Number(2, 2, offsetHours) || !r.Take(':') || !r.Number(2, 2, offsetMinutes) || !r.Done() ||
        offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    const auto wall = Build(year, month, day, hour, minute, second, fraction, DateTimeKind::Unspecified);
    if (!wall) return std::nullopt;
    // The text names an instant; it comes back as this machine's local time of that instant.
    int64_t offset = (offsetHours * 60 + offsetMinutes) * TimeSpan::TicksPerMinute;
    if (negative) offset = -offset;
    // A wall time of 12:00 with +02:00 is 10:00 UTC, which a machine one hour ahead of UTC returns
    // as 11:00 Local. Subtracting the offset is what makes this the instant.
    const int64_t utc = wall->Ticks() - offset;
    const int64_t local = utc + LocalOffsetAtUtc(utc).Ticks();
    // Checked here because the DateTime constructor would throw, whereas a parser reports failure
    // as nullopt. The shift can push a wall time near either end of the calendar over the edge.
    if (local < MinTicks || local > MaxTicks) return std::nullopt;
    return DateTime(local, DateTimeKind::Local);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (auto xml = FromXmlString(text)) return xml;
    // M/d/yyyy[ h:mm[:ss][ AM|PM]]
    Reader r{text};
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!r.Number(1, 2, month) || !r.Take('/') || !r.Number(1, 2, day) || !r.Take('/') ||
        !r.Number(4, 4, year))
        return std::nullopt;
    if (r.Take(' ')) {
        if (!r.Number(1, 2, hour) || !r.Take(':') || !r.Number(2, 2, minute)) return std::nullopt;
        if (r.Take(':') && !r.Number(2, 2, second)) return std::nullopt;
        if (r.Take(' ')) {
            const std::string_view rest = text.substr(r.at);
            // The rest of the text must be exactly AM or PM, and the hour must then be 1-12.
            // Without a marker the hour is taken as a 24-hour value, so "3/5/2024 15:30" is
            // accepted.
            if ((rest != "AM" && rest != "PM") || hour < 1 || hour > 12) return std::nullopt;
            // hour % 12 turns 12 into 0 before the PM half is added: 12 AM gives 0, 12 PM gives 12
            // and 3 PM gives 15.
            hour = hour % 12 + (rest == "PM" ? 12 : 0);
            r.at = text.size();
        }
    }
    if (!r.Done()) return std::nullopt;
    return Build(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified);
}

}  // namespace engine
