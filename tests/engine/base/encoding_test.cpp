/*
 * Checks Base64, HMAC-MD5 and UTF-8 decoding against known answers. The two decoders treat bad
 * input differently: Base64 throws an Error, while UTF-8 puts replacement characters in and
 * carries on.
 */
#include "engine/base/encoding.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace {

TEST(Base64, MatchesTheVectorsOfRfc4648) {
    struct Case {
        std::string_view plain, encoded;
    };
    // The lengths from 0 to 6 go twice through the three endings: two padding signs, one and none.
    for (auto [plain, encoded] :
         {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncodeBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(DecodeBase64(encoded), Bytes(plain.begin(), plain.end()));
    }
}

TEST(Base64, SkipsWhiteSpaceAndRefusesOtherFlaws) {
    // Without the white space this is "+/8A", which uses both special signs of the alphabet and
    // ends in a zero byte that must be kept.
    EXPECT_EQ(DecodeBase64(" +/\r\n8A "), (Bytes{0xFB, 0xFF, 0x00}));
    // Refused are absent, excessive or misplaced padding, data after the padding, and the "-" of
    // the URL alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm-v"}) {
        EXPECT_THROW(DecodeBase64(text), Error) << text;
    }
}

TEST(HmacMd5, MatchesTheVectorsOfRfc2202AndTakesAnEmptyKey) {
    struct Case {
        std::string key, message, digest;
    };
    // MD5 works in blocks of 64 bytes. The keys of 80 bytes are longer than that and have to be
    // hashed before use, which is a path of its own.
    for (const auto& [key, message, digest] :
         {Case{std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
          Case{"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
          Case{std::string(16, '\xaa'), std::string(50, '\xdd'),
               "56be34521d144c88dbb8c733f0e8b3f6"},
          Case{std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
               "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
          Case{"\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20\21\22\23\24\25\26\27\30\31",
               std::string(50, '\xcd'), "697eaf0aca3a3aea3a75164746ffaa79"},
          Case{std::string(16, '\x0c'), "Test With Truncation", "56461ef2342edc00f9bab995690efd4c"},
          Case{std::string(80, '\xaa'),
               "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
               "6f630fad67cda0ee1fb1f562db3aa53e"},
          Case{"", "", "74e6f7298a9c2d168935f58c001bad88"}}) {
        // Two hex digits for each byte keep leading zeros, so 16 bytes always give 32 digits.
        const auto hash = HmacMd5(Bytes(key.begin(), key.end()), AsBytes(message));
        EXPECT_EQ(fmt::format("{:02x}", fmt::join(hash, "")), digest);
    }
}

TEST(Utf8, ReplacesEachInvalidSequence) {
    struct Case {
        std::string_view bytes, text;
    };
    // A sequence that starts well and breaks off gives one replacement, and the "z" after it
    // survives. C0 can't start a sequence and ED A0 would encode a surrogate, so in those cases
    // each byte is replaced by itself.
    for (auto [bytes, text] :
         {Case{"a\u00E9\u20AC\U0001F525", "a\u00E9\u20AC\U0001F525"}, Case{"\xE2\x82z", "\uFFFDz"},
          Case{"\xC0\xAF", "\uFFFD\uFFFD"}, Case{"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
          Case{"z\xF0\x9F", "z\uFFFD"}}) {
        EXPECT_EQ(DecodeUtf8(AsBytes(bytes)), text);
    }
}

}  // namespace
