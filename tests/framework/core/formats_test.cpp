/*
 * Checks conversions between values and texts: scrambling, base64, JSON, colours, times, dates and
 * numbers. Inputs and results are written out literally, so a change in an output format fails
 * here. The cases lean towards the edges: empty, negative, infinite and malformed input.
 */
#include <limits>

#include <gtest/gtest.h>

#include "framework/core/drawing/color_helper.h"
#include "framework/core/numbers/big_number_alpha.h"
#include "framework/core/numbers/math_extension.h"
#include "framework/core/serialization/encryption.h"
#include "framework/core/serialization/json_helper.h"
#include "framework/core/time/time_helper.h"
#include "framework/core/utilities/misc_helper.h"
#include "framework/core/utilities/text_utils.h"
#include "framework/core/utilities/utils.h"
#include "framework/core/web/base64_url.h"

namespace {

using namespace Zentha::Common;
using namespace TimeHelper;
using Zentha::AntiCheat::Encryption;

TEST(Scrambler, KeepsItsStoredFormAndItsShippedKey) {
    // Zero bytes let the output show what the key contributes at each position. Ten bytes go three
    // times through the three-byte key and one beyond, and the second pass gives 3, 0, 6 instead
    // of repeating 1, 2, 4.
    const Encryption small(std::make_shared<Bytes>(Bytes{1, 2, 4}));
    EXPECT_EQ(DecodeBase64(small.Encrypt(std::string(10, '\0'))),
              (Bytes{1, 2, 4, 3, 0, 6, 5, 6, 0, 0}));
    // Without a key the text is not scrambled, just written as base64.
    EXPECT_EQ(Encryption(nullptr).Encrypt("foobar"), "Zm9vYmFy");

    // The default constructor brings its own key. Comparing a digest of the scrambled zeros
    // catches a change in that key or in the scrambling, either of which would make data stored
    // earlier unreadable.
    const std::string scrambledKey = Encryption().Encrypt(std::string(255, '\0'));
    EXPECT_EQ(EncodeBase64(Utils::GenerateHMACMD5(AsBytes(scrambledKey), AsBytes("key"))),
              "mWXu+DW0jwI0jCQTjmhnEg==");
}

TEST(Codecs, ReadWhatTheyWriteAndRefuseTheRest) {
    // Parts are joined by dots in the URL alphabet without padding, so 0xFB 0xFF becomes "-_8"
    // rather than "+/8=". An empty part keeps its place between two dots.
    EXPECT_EQ(Compact::Serialize(std::vector<Bytes>{{1}, {}, {0xFB, 0xFF}}), "AQ..-_8");
    EXPECT_EQ(Compact::Parse("AQ..-_8"), (std::vector<Bytes>{{1}, {}, {0xFB, 0xFF}}));
    EXPECT_EQ(Utils::GetTokenPayLoad("AQ.Zm9v.AQ"), "foo");
    // One part and four parts are refused, and so is a part of five characters, a length base64
    // cannot have.
    for (const char* token : {"AQ", "AQ.AAAAA", "AQ.AQ.AQ.AQ"}) {
        EXPECT_THROW(Utils::GetTokenPayLoad(token), Error) << token;
    }
    for (const char* text : {"", "{}", "5", "[1,", "[\"a\"]"}) {
        EXPECT_FALSE(JsonHelper::GetJsonList<int>(text)) << text;
    }
    EXPECT_EQ(ColorHelper::ColorToInt(ColorHelper::HexToColor("0x12ff0080")), 0x12FF0080);
    // Channels are not clamped: 2 * 255 = 510, shifted to blue's place, carries into green's bits.
    EXPECT_EQ(ColorHelper::ColorToInt({0, 0, 2, 0}), 510 << 8);
    EXPECT_THROW(ColorHelper::HexToColor("#12345g"), Error);
}

TEST(TimeTexts, LeaveOutLeadingUnitsAndDropDays) {
    struct Case {
        std::string (*format)(double, bool);
        double seconds;
        std::string_view brief, full;
    };
    // The brief form drops leading zero units and the full form keeps them. 90000 seconds are 25
    // hours, shown as 01:00:00 because the day is dropped, whereas FormatMMss lets minutes run
    // past 59. A negative time counts as zero.
    for (const auto& [format, seconds, brief, full] :
         {Case{FormatHHMMss, -1, "", "00:00:00"}, Case{FormatHHMMss, 65, "01:05", "00:01:05"},
          Case{FormatHHMMss, 90000, "01:00:00", "01:00:00"},
          Case{FormatMMss, 3605, "60:05", "60:05"},
          Case{FormatHHMMssMs, 1.5, "01:500", "00:00:01:500"},
          Case{FormatDayHHMMss, 90061, "1 day 01:01:01", "1 day 01:01:01"},
          Case{FormatDayHHMMss, 5, "00:05", "00:00:05"}, Case{FormatHMs, 65, "1m5s", "0h1m5s"},
          Case{FormatHMsFull, 121, "2 Minutes 1 Second", "0 Hour 2 Minutes 1 Second"}}) {
        EXPECT_EQ(format(seconds, false), brief);
        EXPECT_EQ(format(seconds, true), full);
    }
    EXPECT_EQ(Utils::TimeStringFromSeconds(25 * 3600 + 125), "01H 02MIN");
    // The argument is in milliseconds, and 59 seconds are rounded up to a whole minute.
    EXPECT_EQ(Utils::CountDownTimeString(59'000), "01MIN");
}

TEST(Calendar, WeeksRunFromMondayToSunday) {
    const Moment sunday = TimeHelper::TryParse("12/20/2026 03:00:00 PM").value();
    // The Sunday closes the week begun on Monday the 14th, so its Friday is the 18th and not the
    // 25th.
    EXPECT_EQ(GetStartTimeOfWeekDay(sunday, Weekday::Friday), Moment(2026, 12, 18));
    EXPECT_EQ(GetSecondsTillEndDayOfWeek(Weekday::Sunday, sunday), 9 * 3600);
    // This Sunday has already begun, so the target is the next one: 9 hours to midnight plus six
    // full days.
    EXPECT_EQ(GetSecondsTillDayOfWeek(Weekday::Sunday, sunday), (6 * 24 + 9) * 3600);
    EXPECT_EQ(GetEndTimeOfMonth(sunday), Moment(2027, 1, 1));
}

TEST(Numbers, AreFoundInTexts) {
    // The first number is taken with its sign, and a dot or an e belongs to it just when digits
    // follow. In "1.x1" the later 1 disappears from the rest too.
    for (const auto& [text, number, rest] :
         std::vector<std::array<std::string, 3>>{{"HP+25", "+25", "HP"},
                                                 {"a-.5e+3e", "-.5e+3", "ae"},
                                                 {"1.x1", "1", ".x"},
                                                 {"2.5e", "2.5", "e"},
                                                 {"none", "", "none"}}) {
        std::string foundNumber, foundRest;
        MiscHelper::SeparateStringAndNum(text, foundNumber, foundRest);
        EXPECT_EQ(std::pair(foundNumber, foundRest), std::pair(number, rest));
    }
    EXPECT_EQ(Utils::ToArrayInt("1,x,,3", ','), (std::vector{1, 0, 0, 3}));
}

TEST(Numbers, NormaliseAndEndEvenWhenHuge) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // 5 * 10^20 has 21 digits: 12 are held in the value and the other 9 in the power.
    EXPECT_EQ(BigNumberAlpha(5, 20).Pow(), 9);
    EXPECT_EQ(BigNumberAlpha(5e20f).ValueLength(), 12);
    EXPECT_FLOAT_EQ(BigNumberAlpha(500, -2).ReadableValue(), 5);
    // Infinity divided by ten is still infinity, so scaling it down step by step would not end.
    EXPECT_EQ(BigNumberAlpha(Infinity).Pow(), 0);
    EXPECT_EQ(MathExtension::ToPositiveAngle({-30, -Infinity, 400}), Vec3(330, 0, 400));
    // Adding 360 to so large a float changes nothing, so a loop that adds turns until the angle is
    // positive would hang.
    EXPECT_GE(MathExtension::ToPositiveAngle(-1e30f), 0);
    // Halves go to the even neighbour: 2.5 to 2 but 3.5 to 4.
    EXPECT_EQ(MathExtension::Round({2.5f, 3.5f, -2.5f}, 0), Vec3(2, 4, -2));
    EXPECT_EQ(MathExtension::ToBinary(261, 9), "1 00000101");
}

}  // namespace
