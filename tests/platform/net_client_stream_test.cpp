// How the loopback server reads the client's byte stream back into messages and taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/client_stream.h"

namespace {

using test::ClientMessage;

// Builds a message as sent: the text, a zero byte, then zeros up to eight bytes. "a" gets six more
// zeros, "ka,none" fills eight exactly, and "ka,alpha" takes nine with no padding.
std::string wire(const std::string& text) {
    std::string out = text + '\0';
    if (out.size() < 8) out.resize(8, '\0');
    return out;
}

// Built by count, since a string made from a plain literal would end at its zero byte and be
// empty.
const std::string tap0(1, '\0');
const std::string tap1(1, '\1');

ClientMessage text(const char* t) {
    return ClientMessage::make_text(t);
}
ClientMessage tap(int c) {
    return ClientMessage::make_tap(c);
}

TEST(NetClientStream, ReadsTextsAndTapsInOrder) {
    struct Case {
        const char* name;
        std::string raw;
        std::vector<ClientMessage> expected;
    };
    // Whether a zero byte is padding or a tap depends on its position. "mv,1" with its zero and
    // three padding bytes makes eight, so the ninth byte is tap 0. "sm_LC,12,beta" is past eight
    // already, so the zero right after its terminator is a tap.
    const std::vector<Case> cases = {
        {"short message padded", wire("ka,none"), {text("ka,none")}},
        {"message of exactly eight", wire("ka,alpha"), {text("ka,alpha")}},
        {"long message", wire("sm_getMyStats,4,delta"), {text("sm_getMyStats,4,delta")}},
        {"normal tap after a short message", wire("mv,1") + tap0, {text("mv,1"), tap(0)}},
        {"normal tap after a long message", wire("sm_LC,12,beta") + tap0, {text("sm_LC,12,beta"), tap(0)}},
        {"taps first", tap0 + tap1 + wire("ka,beta"), {tap(0), tap(1), text("ka,beta")}},
        {"critical tap between messages", wire("a") + tap1 + wire("b"), {text("a"), tap(1), text("b")}},
        {"taps only", tap1 + tap0 + tap0, {tap(1), tap(0), tap(0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = test::parse_client_stream(c.raw);
        EXPECT_EQ(parsed.messages, c.expected);
        // complete counts the bytes used up, here the entire stream.
        EXPECT_EQ(parsed.complete, c.raw.size());
    }
}

TEST(NetClientStream, APartialMessageWaitsForItsZeroByte) {
    const std::string raw = wire("ka,none") + "sm_set";
    const auto parsed = test::parse_client_stream(raw);
    EXPECT_EQ(parsed.messages, std::vector<ClientMessage>{text("ka,none")});
    // Stops after the first eight bytes, so the unfinished "sm_set" can be read again once more
    // bytes arrive.
    EXPECT_EQ(parsed.complete, 8u);
    EXPECT_EQ(test::client_texts(raw), std::vector<std::string>{"ka,none"});
}

TEST(NetClientStream, PaddingArrivingLaterIsStillPadding) {
    const std::string full = wire("x,a");
    // Starts at 4, the shortest prefix that holds the text and its zero byte. From there up to 8
    // the result must be the same message, with no padding byte taken for a tap.
    for (std::size_t cut = 4; cut <= full.size(); ++cut)
        EXPECT_EQ(test::parse_client_stream(full.substr(0, cut)).messages,
                  std::vector<ClientMessage>{text("x,a")});
}

TEST(NetClientStream, TextsIgnoreAnyPadding) {
    // The explicit length keeps the zeros in the string. They run past the eight-byte minimum, yet
    // client_texts returns just the two texts.
    const std::string raw = std::string("a,b\0\0\0\0\0\0\0\0\0\0\0\0", 16) + tap1 + wire("c");
    EXPECT_EQ(test::client_texts(raw), (std::vector<std::string>{"a,b", "c"}));
}

} // namespace
