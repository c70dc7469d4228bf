// Reading what the desktop client wrote on its game socket.
//
// The client writes two kinds of thing on the socket, with no length or marker in front:
//   - a text message: its bytes, one zero byte, and zero bytes of padding, since the whole write is at
//     least 8 bytes long (a message of 3 characters goes out as 8 bytes, one of 20 as 21);
//   - a tap: exactly one byte, 0 for a normal tap and 1 for a critical one.
// Text never holds a byte below 2, so a 1 is always a tap and a text always starts with a byte of 2 or
// more. A zero byte is the hard case: right after a short message it may be padding or a normal tap.
// How the stream arrived in recv() chunks does not settle it either: TCP may join two writes into one
// chunk (and split a big write), so chunk boundaries are only a hint, kept by the server for tests that
// want to look.
//
// So there are two readings:
//   - client_texts(): the text messages only, whatever the padding; every 0 and 1 byte separates. Use it
//     whenever a test is about messages.
//   - parse_client_stream(): texts and taps, reading the zeros that follow a text as padding exactly up
//     to the write's minimum size and every other 0 or 1 byte as a tap. That is exact for a client that
//     pads each message to the minimum and no further, which is what the game's sender does; a test that
//     counts normal taps right after short messages relies on it.
// Both read the whole stream from its start each time, so a longer prefix never contradicts a shorter
// one; a text whose zero byte has not come yet is left out until it does.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

struct ClientMessage {
    enum class Kind { Text, Tap };
    Kind kind = Kind::Text;
    std::string text; // the message without its zero byte (Text)
    int tap = 0;      // 0 normal, 1 critical (Tap)
    std::size_t offset = 0;

    [[nodiscard]] static ClientMessage make_text(std::string t) { return {Kind::Text, std::move(t), 0, 0}; }
    [[nodiscard]] static ClientMessage make_tap(int critical) { return {Kind::Tap, {}, critical, 0}; }
    [[nodiscard]] bool is_tap() const { return kind == Kind::Tap; }
    // Equal in kind and content; the offset does not count.
    [[nodiscard]] bool operator==(const ClientMessage& o) const {
        return kind == o.kind && (kind == Kind::Tap ? tap == o.tap : text == o.text);
    }
};

std::ostream& operator<<(std::ostream& out, const ClientMessage& m);

inline constexpr std::size_t kMinimumWrite = 8;

struct ParsedStream {
    std::vector<ClientMessage> messages;
    std::size_t complete = 0; // bytes read into messages; the rest is a text still arriving
};

[[nodiscard]] ParsedStream parse_client_stream(std::string_view raw,
                                               std::size_t minimum_write = kMinimumWrite);
[[nodiscard]] std::vector<std::string> client_texts(std::string_view raw);

} // namespace test
