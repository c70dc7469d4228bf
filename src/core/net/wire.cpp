/*
 * Builds and reads the byte forms of the protocol without touching any state but the caller's
 * buffer. An outgoing message goes through append_wire_text, which strips "#" and adds the player
 * class, and for the desktop through append_socket_frame_end, which adds the zero bytes. The
 * append functions work from a start offset, so several messages can share one buffer. Incoming
 * packets are cut at their first zero byte and the text can then be split into fields.
 */
#include "core/net/wire.h"

#include <algorithm>

namespace {
constexpr char kHex[] = "0123456789ABCDEF";

void percent(std::string& out, unsigned char ch) {
    out += '%';
    out += kHex[ch >> 4];
    out += kHex[ch & 0xF];
}
} // namespace

// The 2 extra bytes are the comma before the class and the closing "#".
std::string wire_text(std::string_view message, std::string_view player_class) {
    std::string out;
    out.reserve(message.size() + player_class.size() + 2);
    append_wire_text(out, message, player_class);
    return out;
}

namespace {

// The text of a message that holds no "#" but perhaps one at its end (which the wire drops): every
// message the client writes. False for any other.
bool plain_text(std::string_view message, std::string_view& text) {
    // `text` is set even when the answer is false, so it may be used only after a true result.
    text = message;
    if (!text.empty() && text.back() == '#') text.remove_suffix(1);
    return text.find('#') == std::string_view::npos;
}

// Writes a plain text's wire form at p, which has room for it.
void write_wire_text(char* p, std::string_view text, std::string_view player_class) {
    p = std::copy(text.begin(), text.end(), p);
    *p++ = ',';
    p = std::copy(player_class.begin(), player_class.end(), p);
    *p = '#';
}

std::size_t wire_size(std::string_view text, std::string_view player_class) {
    return text.size() + player_class.size() + 2;
}

} // namespace

void append_wire_text(std::string& out, std::string_view message, std::string_view player_class) {
    if (std::string_view text; plain_text(message, text)) {
        // The buffer grows once to the exact size and is filled in place. Message "ab#" with class
        // "1" gives text "ab" and 2 + 1 + 2 = 5 bytes: "ab,1#".
        const std::size_t start = out.size();
        out.resize(start + wire_size(text, player_class));
        write_wire_text(out.data() + start, text, player_class);
        return;
    }
    // Copies the stretches between the marks: "a#b#c" becomes "abc". When no mark is left, `mark`
    // is the message size, so `at` passes the end and the loop stops.
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t mark = std::min(message.find('#', at), message.size());
        out.append(message.substr(at, mark - at));
        at = mark + 1;
    }
    out += ',';
    out += player_class;
    out += '#';
}

void append_socket_frame(std::string& out, std::string_view message, std::string_view player_class) {
    const std::size_t start = out.size();
    append_wire_text(out, message, player_class);
    append_socket_frame_end(out, start);
}

std::string socket_frame(std::string_view wire) {
    std::string out(wire);
    append_socket_frame_end(out, 0);
    return out;
}

void append_socket_frame_end(std::string& out, std::size_t start) {
    out += '\0';
    // The minimum counts from `start`, not from the buffer's beginning, so frames already in front
    // do not shorten this one. "ab,1#" is 5 bytes, 6 with its zero byte, and is padded to 8.
    if (out.size() - start < 8) out.resize(start + 8, '\0');
}

Fields split_fields(std::string_view text, char separator) {
    // Fields are a few bytes long: one pass over the bytes costs less than a search call per field.
    Fields f;
    // `start` marks the current piece and moves past each separator, so "a,,b" gives "a" and "b".
    // The views point into `text`, which must outlive them.
    const char* start = text.data();
    const char* const end = start + text.size();
    for (const char* p = start; p != end; ++p) {
        if (*p != separator) continue;
        if (p != start) {
            f.piece[f.count++] = std::string_view(start, static_cast<std::size_t>(p - start));
            // Returning at the limit keeps the next write inside the array; the rest of the text
            // is ignored.
            if (f.count == Fields::kMaxFields) return f;
        }
        start = p + 1;
    }
    if (end != start) f.piece[f.count++] = std::string_view(start, static_cast<std::size_t>(end - start));
    return f;
}

std::string form_encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and compare wrongly, and
        // percent() needs the unsigned value for its table index.
        const auto ch = static_cast<unsigned char>(c);
        if (ch == '%' || ch == '&' || ch == '+' || ch == '=' || ch < 0x20 || ch >= 0x7F)
            percent(out, ch);
        else
            out += c;
    }
    return out;
}

std::string crash_path_segment(std::string_view name) {
    std::string out;
    for (char c : name) {
        const auto ch = static_cast<unsigned char>(c);
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '-' || ch == '.' || ch == '_' || ch == '~';
        const std::size_t need = plain ? 1 : 3;
        // Stops at the first character that does not fit instead of trying later ones, so the
        // result stands for an unbroken start of the name. At 254 bytes an escape would need 257.
        if (out.size() + need > 256) break;
        if (plain)
            out += c;
        else
            percent(out, ch);
    }
    return out;
}

std::string crash_report_body(std::string_view text) {
    if (text.size() <= kMaxCrashBodyBytes) return std::string(text);
    const std::string note = "\n[report cut: " + std::to_string(text.size()) + " bytes in all]";
    // A 70000-byte text has a 33-byte note, which leaves 65503 bytes. A line break at index 65503
    // itself may be chosen, since the kept text ends before it and the note brings its own.
    const std::size_t room = kMaxCrashBodyBytes - note.size();
    std::size_t keep = text.rfind('\n', room);
    if (keep == std::string_view::npos) keep = room;
    return std::string(text.substr(0, keep)) + note;
}

ReceivedView received_view(std::string_view packet) {
    const auto zero = packet.find('\0');
    if (zero == std::string_view::npos) return {packet, 0};
    const std::string_view rest = packet.substr(zero + 1);
    const auto trailing =
        static_cast<std::size_t>(std::count_if(rest.begin(), rest.end(), [](char c) { return c != '\0'; }));
    return {packet.substr(0, zero), trailing};
}

ReceivedText received_text(std::string_view packet) {
    const ReceivedView v = received_view(packet);
    return {std::string(v.text), v.trailing};
}

std::string mask_identity(std::string_view text, std::string_view identity) {
    // An empty identity would be found at every position without moving `pos`, and the loop would
    // never end.
    if (identity.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const auto hit = text.find(identity, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out += "<identity>";
        pos = hit + identity.size();
    }
    out.append(text.substr(pos));
    return out;
}
