// The byte forms of the protocol.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "core/net/net_senders.h"
#include "core/net/wire.h"

namespace {

using namespace std::string_literals;

// Checks the text and byte forms of messages as pure functions, with no client running. An
// outgoing message passes through wire_text, which strips each '#' and adds the player class and
// one closing '#', then through socket_frame, which makes it bytes; received_text undoes the
// framing. The form, crash report and number helpers are checked separately.
TEST(Wire, QueuedMessageLosesItsHashesAndTakesTheClass) {
    EXPECT_EQ(wire_text("sm_getMyStats,3", "alpha"), "sm_getMyStats,3,alpha#");
    EXPECT_EQ(wire_text("sm_LC,12#", "beta"), "sm_LC,12,beta#");
    EXPECT_EQ(wire_text("a#b#c#", "none"), "abc,none#");
}

// The text gets one zero, then more up to a multiple of 8. "ka,x#" is 5 bytes, 6 with its zero, so
// 8 in all; 7 bytes need just the terminator. The s suffix keeps the zeros in the expected
// strings.
TEST(Wire, SocketFrameIsZeroTerminatedAndPaddedWithZeros) {
    EXPECT_EQ(socket_frame("ka,x#"), "ka,x#\0\0\0"s);
    EXPECT_EQ(socket_frame(""), std::string(8, '\0'));
    EXPECT_EQ(socket_frame("0123456"), "0123456\0"s);
    EXPECT_EQ(socket_frame("sm_setMobileId,abc,1.13.6,none#"), "sm_setMobileId,abc,1.13.6,none#\0"s);
}

TEST(Wire, FramesAddedToAQueueAreTheFramesOfTheirWireTexts) {
    // One buffer takes the frames of a whole flush: each lands after the last, as if framed on its own.
    const std::pair<std::string_view, std::string_view> messages[] = {
        {"ka", "x"},        {"", ""},   {"sm_getMyStats,3", "alpha"}, {"sm_LC,12#", "beta"},
        {"a#b#c#", "none"}, {"#", "d"}, {"sm_tH,1,2,3,4,5", "delta"}};
    // Seven bytes already in the buffer show that padding is counted from each frame's own start:
    // the first frame, "ka,x#", adds 8 bytes and ends at 15, not at a multiple of 8.
    std::string frames = "earlier";
    std::string expected = frames;
    for (const auto& [message, player_class] : messages) {
        append_socket_frame(frames, message, player_class);
        expected += socket_frame(wire_text(message, player_class));
    }
    EXPECT_EQ(frames, expected);
}

// '+', '&', '=' and '%' are escaped, as are control bytes and those from 0x7F up, one escape per
// byte. Spaces, commas and '#' pass unchanged.
TEST(Wire, FormEncodingTouchesOnlyWhatWouldChangeTheForm) {
    EXPECT_EQ(form_encode("sm_tH1.50e+4,alpha#x"), "sm_tH1.50e%2B4,alpha#x");
    EXPECT_EQ(form_encode("a&b=c%d"), "a%26b%3Dc%25d");
    EXPECT_EQ(form_encode("name with spaces,-._#"), "name with spaces,-._#");
    EXPECT_EQ(form_encode("\n\x7f\xc3\xa9"), "%0A%7F%C3%A9");
}

TEST(Wire, CrashSegmentIsEncodedAndCapped) {
    EXPECT_EQ(crash_path_segment("bhv_nope"), "bhv_nope");
    EXPECT_EQ(crash_path_segment("../x?y z"), "..%2Fx%3Fy%20z");
    // Each slash becomes three bytes, so 300 of them would take 900. Under the cap of 256 at most
    // 85 whole escapes fit, 255 bytes.
    const std::string long_name(300, '/');
    const std::string seg = crash_path_segment(long_name);
    EXPECT_LE(seg.size(), 256u);
    EXPECT_EQ(seg.size() % 3, 0u); // no escape cut in half
}

TEST(Wire, ReceivedTextEndsAtTheFirstZeroByte) {
    EXPECT_EQ(received_text("bhv_a#").text, "bhv_a#");
    // Of the five bytes after the text's end, the zeros are not counted as trailing, which leaves
    // x and y.
    const auto r = received_text("bhv_a#\0\0xy\0"s);
    EXPECT_EQ(r.text, "bhv_a#");
    EXPECT_EQ(r.trailing, 2u);
}

TEST(Wire, CrashReportBodyKeepsWholeLinesUpToItsCap) {
    const std::size_t cap = kMaxCrashBodyBytes;
    const std::string fits(cap, 'a');
    const std::string one_long_line(cap + 1, 'b');
    const std::string lines = std::string(40000, 'c') + "\n" + std::string(40000, 'd') + "\n";
    struct Case {
        const char* name;
        const std::string& text;
        std::string body;
    };
    // The note on the cut counts towards the cap. Two lines of 40001 bytes make 80002, so the
    // second is dropped whole. A single long line has no end to cut at and is cut inside: 33 bytes
    // go to the line break and the note.
    const Case cases[] = {
        {"a text that fits", fits, fits},
        {"whole lines", lines, std::string(40000, 'c') + "\n[report cut: 80002 bytes in all]"},
        {"one line longer than the cap", one_long_line,
         std::string(cap - 33, 'b') + "\n[report cut: 65537 bytes in all]"},
    };
    for (const Case& k : cases) {
        const std::string body = crash_report_body(k.text);
        EXPECT_LE(body.size(), cap) << k.name;
        EXPECT_EQ(body, k.body) << k.name;
    }
}

TEST(Wire, IdentityIsMaskedInDebugText) {
    EXPECT_EQ(mask_identity("sm_setMobileId,abc123,1.13.6", "abc123"), "sm_setMobileId,<identity>,1.13.6");
    // With no identity yet the text must come back unchanged, although an empty search text would
    // match at any position.
    EXPECT_EQ(mask_identity("nothing here", ""), "nothing here");
}

TEST(Wire, ScientificGold) {
    struct Case {
        double x;
        const char* text;
    };
    // The mantissa has two decimals unless it is whole: 15000 gives 1.50, 500 gives 5. The plus is
    // always written, so 0.5 gives "5e+-1". The product 1e300 * 1e300 overflows to infinity and is
    // sent as zero.
    for (const Case& k :
         {Case{15000, "1.50e+4"}, Case{1234567, "1.23e+6"}, Case{500, "5e+2"}, Case{0.5, "5e+-1"},
          Case{0, "0e+0"}, Case{-15000, "-1.50e+4"}, Case{1e300 * 1e300, "0e+0"}})
        EXPECT_EQ(scr_forceSciNot(k.x), k.text) << k.x;
    EXPECT_EQ(form_encode(scr_forceSciNot(15000)), "1.50e%2B4");
    EXPECT_EQ(form_encode(scr_forceSciNot(0)), "0e%2B0");
}

} // namespace
