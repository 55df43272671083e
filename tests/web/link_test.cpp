/*
 * Checks the base64url codec and the page link built on it. The encoder must round-trip every byte
 * and emit none of '+', '/' or '='. The decoder takes padding only when it completes a quartet.
 * parsePageLink turns a fragment into a PageLink, or into a LinkRefusal with English and Russian
 * text. pageLinkText writes a link that parses back to the same parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "link.h"

namespace {

TEST(Base64Url, RoundTripsEveryLengthAndByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    // n goes 0 to 8 one by one, then in steps of 31: 39, 70 and so on up to 256, the whole table,
    // each time taking the last n bytes.
    for (std::size_t n = 0; n <= all.size(); n += n < 8 ? 1 : 31) {
        const std::string bytes = all.substr(all.size() - n);
        const std::string text = encodeBase64Url(bytes);
        EXPECT_EQ(text.find_first_of("+/="), std::string::npos) << n;
        EXPECT_EQ(decodeBase64Url(text), bytes) << n;
    }
}

TEST(Base64Url, TakesThePaddingOrItsAbsenceAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    };
    // Each case gives the text and the bytes expected, or nullopt for a refusal; lengths of 2 and
    // 3 with no padding must be accepted.
    const Case cases[] = {
        {"", std::string()},
        {"YQ", std::string("a")},
        {"YQ==", std::string("a")},
        {"YWI", std::string("ab")},
        {"YWI=", std::string("ab")},
        {"-_-_", std::string("\xfb\xff\xbf", 3)},
        {"YQ=", std::nullopt},       // padding that does not fill the quartet
        {"YQ===", std::nullopt},
        {"Y", std::nullopt},         // a lone sextet holds no byte
        {"YWJj=", std::nullopt},
        {"Y=Q=", std::nullopt},
        {"+/+/", std::nullopt},      // the other alphabet
        {"YW I", std::nullopt},
        {"YW%3D", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeBase64Url(c.text), c.bytes) << c.text;
}

TEST(PageLink, ReadsEveryPartInAnyOrder) {
    // A leading '#' is accepted, and the parts may come in any order.
    const auto a = parsePageLink("#tape=Ug&speed=8&level=Qk0");
    ASSERT_TRUE(std::holds_alternative<PageLink>(a));
    const PageLink& link = std::get<PageLink>(a);
    EXPECT_EQ(link.level, "BM");
    EXPECT_EQ(link.tape, std::string("R"));
    EXPECT_EQ(link.speed, 8);
    EXPECT_EQ(link.builtin, 0u);

    // A trailing '&' is accepted. Without tape or speed, tape stays empty and speed defaults to 1;
    // builtin is 0 when a level is given.
    const auto b = parsePageLink("builtin=30&");
    ASSERT_TRUE(std::holds_alternative<PageLink>(b));
    EXPECT_EQ(std::get<PageLink>(b).builtin, 30u);
    EXPECT_FALSE(std::get<PageLink>(b).tape);
    EXPECT_EQ(std::get<PageLink>(b).speed, 1);
}

TEST(PageLink, RefusesWhatIsMalformed) {
    struct Case {
        const char* fragment;
        const char* english;
    };
    // The cases cover a missing level, a part without '=', bad base64url, a repeated part, a level
    // together with a built-in level, built-in numbers outside 1 to 30 or with a leading zero,
    // speeds outside 1 to 8 or empty, and names that differ only in case.
    const Case cases[] = {
        {"", "The link holds no level"},
        {"tape=Ug", "The link holds no level"},
        {"level", "The link's part \"level\" has no \"=\""},
        {"level=QK$", "The link's level is not in base64url"},
        {"level=QkO&tape=U", "The link's tape is not in base64url"},
        {"level=QkO&level=QkO", "The link gives \"level\" twice"},
        {"level=QkO&builtin=3", "The link gives both a level and a built-in level"},
        {"builtin=0", "The link's built-in level \"0\" is not a number from 1 to 30"},
        {"builtin=03", "The link's built-in level \"03\" is not a number from 1 to 30"},
        {"builtin=31", "The link's built-in level \"31\" is not a number from 1 to 30"},
        {"builtin=1&speed=9", "The link's speed \"9\" is not a number from 1 to 8"},
        {"builtin=1&speed=", "The link's speed \"\" is not a number from 1 to 8"},
        {"builtin=1&speed=-1", "The link's speed \"-1\" is not a number from 1 to 8"},
        {"builtin=1&Speed=2", "The link's \"Speed\" is none of level, builtin, tape, speed"},
    };
    for (const Case& c : cases) {
        const auto parsed = parsePageLink(c.fragment);
        ASSERT_TRUE(std::holds_alternative<LinkRefusal>(parsed)) << c.fragment;
        EXPECT_EQ(std::get<LinkRefusal>(parsed).english, c.english);
        EXPECT_FALSE(std::get<LinkRefusal>(parsed).russian.empty());
    }
}

TEST(PageLink, WritesWhatItReads) {
    PageLink link;
    // A NUL byte, a 0xff byte and newlines in the tape check that the written text carries any
    // bytes.
    link.level = std::string("BM\0\xff", 4);
    link.tape = "R\n~14\n";
    link.speed = 4;
    const std::string text = pageLinkText(link);
    const auto back = parsePageLink(text);
    ASSERT_TRUE(std::holds_alternative<PageLink>(back)) << text;
    EXPECT_EQ(std::get<PageLink>(back).level, link.level);
    EXPECT_EQ(std::get<PageLink>(back).tape, link.tape);
    EXPECT_EQ(std::get<PageLink>(back).speed, 4);
    // By brace order this is an empty level, built-in 7, no tape and speed 1; with speed 1, only
    // the builtin part is written.
    EXPECT_EQ(pageLinkText(PageLink{{}, 7, std::nullopt, 1}), "builtin=7");
}

}  // namespace
