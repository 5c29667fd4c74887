// Composite formatting: a scanner over the format string that follows .NET's reading of format
// items, including its limits (index and alignment below one million).
#include "engine/base/CompositeFormat.h"

namespace engine {
namespace {

constexpr int Limit = 1'000'000;

// Alignment counts characters as .NET does (UTF-16 units), not the bytes of the UTF-8 text.
size_t TextWidth(std::string_view text) {
    size_t width = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++width;
        if (c >= 0xF0) ++width;  // a character outside the basic plane takes two units
    }
    return width;
}

[[noreturn]] void Bad(std::string_view format, const char* why) {
    throw FormatError(std::string("bad format string (") + why + "): \"" + std::string(format) + "\"");
}

class ItemReader {
public:
    explicit ItemReader(std::string_view format) : format_(format) {}

    bool AtEnd() const { return pos_ >= format_.size(); }
    char Peek() const {
        if (AtEnd()) Bad(format_, "unclosed item");
        return format_[pos_];
    }
    void Skip() { ++pos_; }
    void SkipSpaces() {
        while (!AtEnd() && format_[pos_] == ' ') ++pos_;
    }
    bool IsDigit() const { return !AtEnd() && format_[pos_] >= '0' && format_[pos_] <= '9'; }

    int Number() {
        if (!IsDigit()) Bad(format_, "a number is expected");
        int value = 0;
        while (IsDigit()) {
            value = value * 10 + (format_[pos_] - '0');
            ++pos_;
            if (value >= Limit) Bad(format_, "number too large");
        }
        return value;
    }

    // Literal text up to the next item; escapes read as one brace. False at the end.
    bool Literal(std::string& out) {
        while (!AtEnd()) {
            const char c = format_[pos_++];
            if (c == '}') {
                if (AtEnd() || format_[pos_] != '}') Bad(format_, "'}' without '{'");
                ++pos_;
            } else if (c == '{') {
                if (AtEnd() || format_[pos_] != '{') return true;
                ++pos_;
            }
            out += c;
        }
        return false;
    }

    // The item's format text after ':', up to its closing brace; braces inside must be doubled.
    std::string ItemFormat() {
        std::string text;
        while (true) {
            const char c = Peek();
            ++pos_;
            if (c == '{') {
                if (AtEnd() || format_[pos_] != '{') Bad(format_, "'{' inside a format");
                ++pos_;
            } else if (c == '}') {
                if (AtEnd() || format_[pos_] != '}') {
                    --pos_;
                    return text;
                }
                ++pos_;
            }
            text += c;
        }
    }

private:
    std::string_view format_;
    size_t pos_ = 0;
};

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    ItemReader reader(format);
    while (reader.Literal(out)) {
        const int index = reader.Number();
        if (static_cast<size_t>(index) >= args.size())
            throw FormatError("format item {" + std::to_string(index) + "} has no argument (" +
                              std::to_string(args.size()) + " given): \"" + std::string(format) + "\"");
        reader.SkipSpaces();
        int width = 0;
        bool leftAlign = false;
        if (reader.Peek() == ',') {
            reader.Skip();
            reader.SkipSpaces();
            if (reader.Peek() == '-') {
                leftAlign = true;
                reader.Skip();
            }
            width = reader.Number();
            reader.SkipSpaces();
        }
        std::string itemFormat;
        if (reader.Peek() == ':') {
            reader.Skip();
            itemFormat = reader.ItemFormat();
        }
        if (reader.Peek() != '}') Bad(format, "'}' expected");
        reader.Skip();
        const std::string text = args[index].ToString(itemFormat);
        const size_t textWidth = TextWidth(text);
        const size_t pad = textWidth < static_cast<size_t>(width) ? width - textWidth : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

}  // namespace engine
