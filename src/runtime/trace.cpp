/*
 * Escapes each event's text into one line, then echoes it, keeps it in memory for contains(), or
 * both.
 */
#include "runtime/trace.h"

#include <cstdio>
#include <string>

namespace rt {

std::string Trace::escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // be taken for control bytes.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte != 0x7F) {
            out += ch;
            continue;
        }
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

void Trace::line(std::string_view text) {
    if (!echo_ && keep_ == 0) return;
    std::string escaped = escape(text);
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(escaped.size()), escaped.data());
    if (keep_ == 0) return;
    // Dropping half at once avoids shifting the list for every line: with keep_ at 10, the
    // eleventh line leaves six.
    if (lines_.size() >= keep_) lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(keep_ / 2));
    lines_.push_back(std::move(escaped));
}

bool Trace::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace rt
