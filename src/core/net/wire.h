// The byte forms of the game-server protocol.
//
// Pure functions, so every byte the client puts on the wire can be checked on its own: the wire text of a
// queued message, the desktop socket frame, the tunnel body's form encoding, the crash report's path
// segment and body, the text of a received packet, and the masking of the identity in debug lines.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// A queued message on the wire: every "#" removed, then ",", the player class and "#".
[[nodiscard]] std::string wire_text(std::string_view message, std::string_view player_class);
// The same, added to the end of `out` (the send path reuses one buffer).
void append_wire_text(std::string& out, std::string_view message, std::string_view player_class);

// One desktop send: the text's bytes, a zero byte, and zero bytes up to an 8-byte minimum.
[[nodiscard]] std::string socket_frame(std::string_view wire);
// Closes the frame whose wire text `out` holds from `start` on (the send path reuses one buffer).
void append_socket_frame_end(std::string& out, std::size_t start);
// A message's whole desktop frame, added to the end of `out`: socket_frame(wire_text(...)).
void append_socket_frame(std::string& out, std::string_view message, std::string_view player_class);

// The first pieces of a text cut at a separator, empty pieces dropped, as views of the text. Only the
// first kMaxFields pieces are kept; `count` says how many there are, up to kMaxFields.
struct Fields {
    static constexpr std::size_t kMaxFields = 6; // a script name and its five arguments
    std::array<std::string_view, kMaxFields> piece{};
    std::size_t count = 0;
    [[nodiscard]] bool empty() const { return count == 0; }
    [[nodiscard]] std::size_t size() const { return count; }
    // Piece i, or "" past the last.
    [[nodiscard]] std::string_view operator[](std::size_t i) const {
        return i < count ? piece[i] : std::string_view{};
    }
    [[nodiscard]] std::span<const std::string_view> all() const { return {piece.data(), count}; }
};
[[nodiscard]] Fields split_fields(std::string_view text, char separator = ',');

// Form-encodes only what would change the form: "%", "&", "+", "=", control bytes and non-ASCII bytes.
// Every other byte (letters, digits, ",", "#", ".", "-", spaces...) stays as it is.
[[nodiscard]] std::string form_encode(std::string_view text);

// A command name as one percent-encoded path segment, at most 256 bytes long (an escape is never cut).
[[nodiscard]] std::string crash_path_segment(std::string_view name);

// At most this many bytes of a crash report's body.
inline constexpr std::size_t kMaxCrashBodyBytes = 64 * 1024;

// A crash report's body: the text as it is when it fits; otherwise as many of its whole lines as fit
// and a last line saying the report was cut and how long it was (a first line longer than the cap is
// cut itself, so the report still names something).
[[nodiscard]] std::string crash_report_body(std::string_view text);

struct ReceivedText {
    std::string text;         // up to the first zero byte
    std::size_t trailing = 0; // non-zero bytes that followed that zero byte
};
[[nodiscard]] ReceivedText received_text(std::string_view packet);
// The same with the text as a view of the packet, so the receiver copies it only to where it is kept.
struct ReceivedView {
    std::string_view text;
    std::size_t trailing = 0;
};
[[nodiscard]] ReceivedView received_view(std::string_view packet);

// The text with every occurrence of the identity replaced by a mask, for debug lines.
[[nodiscard]] std::string mask_identity(std::string_view text, std::string_view identity);
