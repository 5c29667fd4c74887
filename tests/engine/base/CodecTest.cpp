/*
 * Checks the byte and text codecs: Base64, raw deflate and Shift-JIS. Most tests encode a value,
 * compare it with a known result and decode it back, and Base64 is also held against OpenSSL's
 * encoder. Bad input is treated in two ways: Base64 and inflate throw DecodeError, while the
 * Shift-JIS conversions carry on and put a question mark in place of what they cannot convert. The
 * tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include <openssl/evp.h>

#include "engine/base/Base64.h"
#include "engine/base/Deflate.h"
#include "engine/base/ShiftJis.h"

using namespace engine;

TEST(Base64, EncodesWithPaddingAndDecodesBack) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // The lengths go through the padding cases: one byte left over gives two characters and "==",
    // two give three characters and "=", and a full group of three gives no padding.
    for (auto [plain, encoded] : {Case{"", ""},
                                  {"f", "Zg=="},
                                  {"fo", "Zm8="},
                                  {"foo", "Zm9v"},
                                  {"foob", "Zm9vYg=="},
                                  {"fooba", "Zm9vYmE="},
                                  {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(Base64Decode(encoded)), plain);
    }
    const Bytes all = [] {
        Bytes b;
        for (int i = 0; i < 256; ++i) b.push_back(static_cast<uint8_t>(i));
        return b;
    }();
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

// The encoder works on whole 12-bit pairs; OpenSSL's own encoder is the reference for every
// length around the padding cases and for every byte value at every place of a group.
TEST(Base64, EncodesAsOpenSslDoes) {
    auto openSsl = [](const Bytes& data) {
        // EVP_EncodeBlock writes four characters for each started group of three bytes and then a
        // zero byte, hence the + 1. It returns the length without that zero, and the resize drops
        // it.
        std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                           static_cast<int>(data.size()));
        out.resize(static_cast<size_t>(length));
        return out;
    };
    Bytes data;
    // A fixed start value gives the same bytes on every run. They are taken from bit 16 up because
    // the low bits of such a generator repeat after a short period.
    uint32_t state = 12345;
    for (size_t size = 0; size <= 200; ++size) {
        EXPECT_EQ(Base64Encode(data), openSsl(data)) << size << " bytes";
        state = state * 1103515245u + 12345u;
        // Grows the data after the comparison, so each length from 0 to 200 is checked once.
        data.push_back(static_cast<uint8_t>(state >> 16));
    }
    for (int b = 0; b < 256; ++b) {
        // In five bytes, places 0 to 2 form a full group and places 3 and 4 the padded tail, so
        // both paths see each value.
        for (size_t place = 0; place < 5; ++place) {
            Bytes group(5, 0);
            group[place] = static_cast<uint8_t>(b);
            EXPECT_EQ(Base64Encode(group), openSsl(group)) << "byte " << b << " at " << place;
        }
    }
}

TEST(Base64, LinesBreakAfterEvery76CharactersWithCrLf) {
    struct Case {
        size_t bytes;
        size_t lines;
    };
    // 57 bytes make exactly 76 characters, so byte 58 opens a second line. 1000 bytes make 1336
    // characters, which is 17 full lines and a part.
    for (auto [bytes, lines] : {Case{0, 0}, {57, 1}, {58, 2}, {114, 2}, {115, 3}, {1000, 18}}) {
        const Bytes data(bytes, 0x5A);
        const std::string text = Base64EncodeLines(data);
        const std::string flat = Base64Encode(data);
        std::string joined;
        // Counts breaks plus one, as the last line has no break after it. Empty text has no lines.
        size_t count = text.empty() ? 0 : 1;
        for (size_t at = 0; at < text.size(); ++at) {
            if (text.compare(at, 2, "\r\n") == 0) {
                // A full line with its break takes 78 characters, so breaks stand at 76, 154 and
                // so on.
                EXPECT_EQ(at % 78, 76u) << bytes;  // each full line is 76 characters
                ++count;
                // Together with the loop's own step this passes both characters of the break.
                ++at;
                continue;
            }
            joined += text[at];
        }
        EXPECT_EQ(joined, flat) << bytes;
        EXPECT_EQ(count, lines) << bytes;
        // The text must not end in a break. The size test keeps the start from wrapping below zero
        // on empty text.
        EXPECT_NE(text.substr(text.size() >= 2 ? text.size() - 2 : 0), "\r\n");
        EXPECT_EQ(Base64Decode(text), data) << bytes;
    }
}

TEST(Base64, DecodingSkipsWhitespaceAndMissingPaddingButRejectsGarbage) {
    EXPECT_EQ(AsText(Base64Decode(" Zm9v\r\nYmE=\n")), "fooba");
    EXPECT_EQ(AsText(Base64Decode("Zm9vYg")), "foob");
    EXPECT_EQ(AsText(Base64Decode("Zm9vYmE")), "fooba");
    EXPECT_EQ(AsText(Base64Decode("Zg= =")), "f");
    // A foreign character, a lone last character that holds only 6 bits, misplaced or surplus
    // padding, data after padding, and the "-" and "_" of the URL alphabet are all refused.
    for (const char* bad : {"Zm9v!", "Z", "Zm9vY", "=Zm9", "Zg===", "Zg==Zg==", "Zm-v", "Zm_v"})
        EXPECT_THROW(Base64Decode(bad), DecodeError) << bad;
}

TEST(Deflate, RawStreamRoundTripsWithoutHeader) {
    std::string text;
    // Repetitive lines, so that the size check below has something to compress. The Japanese text
    // brings in bytes above 127.
    for (int i = 0; i < 200; ++i) text += "ポップコーン popcorn " + std::to_string(i) + "\n";
    for (const std::string& plain : {std::string(), std::string("a"), text}) {
        const Bytes packed = DeflateRaw(AsBytes(plain));
        EXPECT_EQ(AsText(InflateRaw(packed)), plain);
    }
    const Bytes packed = DeflateRaw(AsBytes(text));
    EXPECT_LT(packed.size(), text.size() / 4);
    // 0x78 is the usual first byte of a zlib header.
    EXPECT_NE(packed[0], 0x78);  // no zlib header
}

TEST(Deflate, InflateStopsAtTheOutputCap) {
    const Bytes zeros(1 << 20, 0);
    const Bytes bomb = DeflateRaw(zeros);
    EXPECT_LT(bomb.size(), 2000u);
    // The cap protects memory: a packed input under 2000 bytes unfolds to 1 MiB here. Output of
    // exactly the cap is still allowed, and one byte more throws.
    EXPECT_THROW(InflateRaw(bomb, 1000), DecodeError);
    EXPECT_THROW(InflateRaw(bomb, zeros.size() - 1), DecodeError);
    EXPECT_EQ(InflateRaw(bomb, zeros.size()), zeros);
}

TEST(Deflate, DamagedOrTruncatedStreamsAreDecodeErrors) {
    const Bytes packed = DeflateRaw(AsBytes(std::string(5000, 'x') + "tail"));
    EXPECT_THROW(InflateRaw(Bytes(packed.begin(), packed.begin() + packed.size() / 2)), DecodeError);
    EXPECT_THROW(InflateRaw(Bytes{}), DecodeError);
    // The low three bits of 0xFF announce a last block of the reserved type 3, which no valid
    // stream contains.
    EXPECT_THROW(InflateRaw(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), DecodeError);
}

TEST(ShiftJis, KanaKanjiAndFullWidthFormsRoundTrip) {
    struct Case {
        const char* utf8;
        std::string shiftJis;
    };
    // The second byte of a pair can lie in the ASCII range: ア ends in 0x41, the code of "A". A
    // decoder therefore has to read pairs and not single bytes.
    const Case cases[] = {
        {"あ", "\x82\xA0"},
        {"ア", "\x83\x41"},
        {"ｱ", "\xB1"},  // half-width katakana is one byte
        {"Ａ１", "\x82\x60\x82\x50"},
        {"時間", "\x8E\x9E\x8A\xD4"},
        {"abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToShiftJis(c.utf8), c.shiftJis) << c.utf8;
        EXPECT_EQ(ShiftJisToUtf8(c.shiftJis), c.utf8) << c.utf8;
        EXPECT_TRUE(SurvivesShiftJis(c.utf8)) << c.utf8;
    }
    EXPECT_TRUE(SurvivesShiftJis("ポップコーン屋さん、ＬＶ．３　ﾎﾟｯﾌﾟ！"));
}

TEST(ShiftJis, PictographsAndBrokenBytesBecomeQuestionMarks) {
    // The pictograph is four bytes in UTF-8 but becomes a single question mark.
    EXPECT_EQ(Utf8ToShiftJis("a😀b"), "a?b");
    EXPECT_FALSE(SurvivesShiftJis("おいしい😀"));
    EXPECT_FALSE(SurvivesShiftJis("🍿"));
    EXPECT_EQ(Utf8ToShiftJis("x\xFFy"), "x?y");      // not UTF-8
    EXPECT_EQ(Utf8ToShiftJis("x\xE3\x81y"), "x?y");  // a cut-off character
    EXPECT_EQ(ShiftJisToUtf8("a\x82"), "a?");        // a lead byte cut off at the end
    EXPECT_EQ(Utf8ToShiftJis(""), "");
}
