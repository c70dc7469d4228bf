/*
 * Finds or makes the text the player signs in with and keeps it in the globals and in one file. A
 * usable first line of the file is taken as it stands; otherwise random characters and the
 * platform's suffix are joined, put in the globals and written out. The globals must exist before
 * an identity is obtained or adopted.
 */
#include "core/identity.h"

#include <random>

#include "core/globals.h"
#include "core/platform_kind.h"
#include "core/utilities.h"

namespace {
constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr unsigned kAlphabetSize = 36;
constexpr const char* kUserFile = "user_info.dat";
} // namespace

std::string generateHash(int count) {
    std::random_device secure("/dev/urandom");
    std::string out;
    // A negative count reserves nothing and skips the loop, so the result is empty.
    out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    while (static_cast<int>(out.size()) < count) {
        // Draw bytes and keep those below the largest multiple of 36, so every character is equally likely.
        const unsigned word = secure();
        // One word gives up to four characters, lowest byte first; the count is tested again for
        // each byte so that the text never runs over.
        for (int shift = 0; shift < 32 && static_cast<int>(out.size()) < count; shift += 8) {
            const unsigned byte = (word >> shift) & 0xFF;
            // The limit is 252: byte 251 gives index 35, "z", while 252 to 255 are dropped because
            // they would favour "0" to "3".
            if (byte < kAlphabetSize * 7) out += kAlphabet[byte % kAlphabetSize];
        }
    }
    return out;
}

std::string identity_suffix(const rt::Context& c) {
    switch (platform_kind(c)) {
    case PlatformKind::Ios:
        return "I";
    case PlatformKind::Android:
        return "A";
    case PlatformKind::Desktop:
        break;
    }
    return "";
}

std::optional<std::string> read_identity_file(const rt::Context& c) {
    auto text = c.files.read_work(kUserFile);
    if (!text) return std::nullopt;
    std::string first = text->substr(0, text->find('\n'));
    // A file saved with CRLF line ends leaves a carriage return here, which would otherwise become
    // part of the identity.
    if (!first.empty() && first.back() == '\r') first.pop_back();
    return first;
}

void make_older_identity(rt::Context& c) {
    adopt_identity(c, generateHash(14) + identity_suffix(c));
}

void adopt_identity(rt::Context& c, const std::string& identity) {
    c.g->ident = identity;
    if (!c.files.write_work(kUserFile, c.g->ident, true)) trace(c, "could not save the identity file");
}

void obtain_identity(rt::Context& c) {
    // An empty first line is no identity: the current flow then makes one rather than signing in blank.
    if (auto first = read_identity_file(c); first && !first->empty()) {
        trace(c, "User file exists");
        c.g->ident = *first;
        return;
    }
    trace(c, "No user file exists, new identity created.");
    adopt_identity(c, generateHash(24) + identity_suffix(c));
}
