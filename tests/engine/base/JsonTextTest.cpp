// The hand-written JSON strings of the store files must be what the JSON library writes, for
// every kind of text; only the fast path's own check decides which way a text goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"

namespace {

using engine::AppendJsonString;
using engine::InvalidUtf8;
using engine::IsPrintableAscii;
using nlohmann::json;

std::string LibraryDump(const std::string& text, json::error_handler_t handler) {
    return json(text).dump(-1, ' ', false, handler);
}

TEST(JsonText, StringsAreWrittenExactlyAsTheLibraryWritesThem) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
    std::string longBase64;
    for (int i = 0; i < 20000; ++i) longBase64 += "AZaz09+/"[i % 8];
    const std::vector<std::string> texts{"", "\"", "\\", "a\"b\\c\"", "\"\\\"\\", "seven c", "eight ch",
                                         "nine char", "tab\there", "line\r\nbreak", std::string("nul\0in", 6),
                                         "\x1f\x7f~ ", "ポップコーン", "caf\xc3\xa9", "bad \xff byte", "\xc3",
                                         "\xed\xa0\x80 surrogate", everyByte, longBase64, longBase64 + "\"",
                                         "\x01" + longBase64};
    for (const auto& text : texts) {
        std::string out = "prefix:";
        AppendJsonString(out, text, InvalidUtf8::Replace);
        EXPECT_EQ(out, "prefix:" + LibraryDump(text, json::error_handler_t::replace)) << text.substr(0, 40);

        std::string strict;
        std::string want;
        bool libraryThrew = false;
        try {
            want = LibraryDump(text, json::error_handler_t::strict);
        } catch (const json::type_error&) {
            libraryThrew = true;
        }
        if (libraryThrew) {
            EXPECT_THROW(AppendJsonString(strict, text, InvalidUtf8::Throw), json::type_error) << text.substr(0, 40);
        } else {
            AppendJsonString(strict, text, InvalidUtf8::Throw);
            EXPECT_EQ(strict, want) << text.substr(0, 40);
        }
    }
}

// The check and the search for quotes read eight bytes at a time: every byte value is tried at
// every place of a word and of the tail after the last whole word.
TEST(JsonText, EveryByteIsToldAtEveryPlace) {
    for (int b = 0; b < 256; ++b) {
        for (size_t place = 0; place < 19; ++place) {
            std::string text(19, 'M');
            text[place] = static_cast<char>(b);
            EXPECT_EQ(IsPrintableAscii(text), b >= 0x20 && b <= 0x7e) << "byte " << b << " at " << place;
            std::string out;
            AppendJsonString(out, text, InvalidUtf8::Replace);
            EXPECT_EQ(out, LibraryDump(text, json::error_handler_t::replace)) << "byte " << b << " at " << place;
        }
    }
    EXPECT_TRUE(IsPrintableAscii(""));
    EXPECT_FALSE(IsPrintableAscii(std::string("\x1f\x20", 2)));
}

}  // namespace
