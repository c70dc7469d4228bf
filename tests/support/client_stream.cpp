/*
 * Splits a client's raw byte stream into messages in one forward pass, stopping at a text whose
 * closing zero is absent. The full parser steps over padding before looking for taps, while the
 * text reader skips every 0 and 1 between texts.
 */
#include "support/client_stream.h"

#include <algorithm>

namespace test {

std::ostream& operator<<(std::ostream& out, const ClientMessage& m) {
    if (m.is_tap()) return out << "<tap " << m.tap << ">";
    return out << '"' << m.text << '"';
}

ParsedStream parse_client_stream(std::string_view raw, std::size_t minimum_write) {
    ParsedStream out;
    std::size_t p = 0;
    while (p < raw.size()) {
        const auto b = static_cast<unsigned char>(raw[p]);
        if (b <= 1) {
            ClientMessage tap = ClientMessage::make_tap(b);
            tap.offset = p;
            out.messages.push_back(tap);
            ++p;
            out.complete = p;
            continue;
        }
        const std::size_t zero = raw.find('\0', p);
        if (zero == std::string_view::npos) break; // still arriving
        ClientMessage text = ClientMessage::make_text(std::string(raw.substr(p, zero - p)));
        text.offset = p;
        out.messages.push_back(std::move(text));
        // For "abc" at offset 0 the zero is at 3 and the write ends at 8, so bytes 4 to 7 are
        // padding and a zero at 8 is a tap. Twenty characters end at 21, with no padding.
        const std::size_t write_end = p + std::max(minimum_write, zero - p + 1);
        p = zero + 1;
        while (p < write_end && p < raw.size() && raw[p] == '\0')
            ++p;
        out.complete = p;
    }
    return out;
}

std::vector<std::string> client_texts(std::string_view raw) {
    std::vector<std::string> out;
    std::size_t p = 0;
    while (p < raw.size()) {
        if (static_cast<unsigned char>(raw[p]) <= 1) {
            ++p;
            continue;
        }
        const std::size_t zero = raw.find('\0', p);
        if (zero == std::string_view::npos) break;
        out.emplace_back(raw.substr(p, zero - p));
        p = zero + 1;
    }
    return out;
}

} // namespace test
