/*
 * Obtains the player's identity from its file or makes a new one, and reports why when it cannot.
 * Reading comes first, and a new identity is made only when the file is absent or its first line
 * is empty. A new one passes from the random source through the suffix to the file, and reaches
 * the globals only after the save succeeds. Each failure returns a problem value, which has a
 * sentence for the player.
 */
#include "core/net/identity.h"

#include <exception>
#include <random>

#include "core/common/platform_kind.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"

namespace {
constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr unsigned kAlphabetSize = 36;
constexpr const char* kUserFile = "user_info.dat";
} // namespace

namespace {

// Draws bytes and keeps those below the largest multiple of 36, so every character is equally likely.
template <class Source> void draw_characters(Source& secure, int count, std::string& out) {
    out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    while (static_cast<int>(out.size()) < count) {
        const unsigned word = secure();
        for (int shift = 0; shift < 32 && static_cast<int>(out.size()) < count; shift += 8) {
            // Taken from the low end: the word 0x0000FF28 gives 40, which becomes "4", then 255,
            // which is dropped, then two zeros, which become "00".
            const unsigned byte = (word >> shift) & 0xFF;
            if (byte < kAlphabetSize * 7) out += kAlphabet[byte % kAlphabetSize];
        }
    }
}

} // namespace

std::string generateHash(int count) {
    std::string out;
    try {
        // Opening the source or drawing from it can throw; the catch below also discards
        // characters already drawn, so callers get the full count or an empty text.
        std::random_device secure("/dev/urandom");
        draw_characters(secure, count, out);
    } catch (const std::exception&) {
        // Without the secure source no identity is made, rather than a guessable one.
        out.clear();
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
    // Without a line end, find gives npos and substr takes the whole text, which is how a file
    // written here reads back.
    std::string first = text->substr(0, text->find('\n'));
    if (!first.empty() && first.back() == '\r') first.pop_back();
    return first;
}

bool identity_file_present(const rt::Context& c) {
    // Tells a file that is there but cannot be read from one that does not exist, since reading
    // gives nothing in both cases.
    return c.files.work_present(kUserFile);
}

void make_older_identity(rt::Context& c) {
    // The hash is tested before the suffix is added: on a phone the suffix alone would make a
    // non-empty text and pass for an identity.
    if (const std::string hash = generateHash(14); !hash.empty())
        adopt_identity(c, hash + identity_suffix(c));
}

bool adopt_identity(rt::Context& c, const std::string& identity) {
    // Saving comes before the globals change, so a failed write leaves the identity in use as it
    // was and no account is tied to a text that would be lost at the next start.
    if (!c.files.write_work_durable(kUserFile, identity, true)) {
        trace(c, "could not save the identity file: the identity is not used");
        return false;
    }
    c.g->ident = identity;
    return true;
}

std::string_view identity_problem_text(IdentityProblem problem) {
    switch (problem) {
    case IdentityProblem::None:
        break;
    case IdentityProblem::Unreadable:
        return "Your player file cannot be read, so the game cannot sign you in. The file is left as it is "
               "and the game tries again at the next connection.";
    case IdentityProblem::NoSecureSource:
        return "No secure random source could be opened to make your player identity. The game tries "
               "again at the next connection.";
    case IdentityProblem::NotSaved:
        return "Your new player identity could not be saved, so the game does not sign in with it. The "
               "game tries again at the next connection.";
    case IdentityProblem::Missing:
        return "There is no player identity to sign in with. The game tries again at the next connection.";
    }
    // None has no text, so an empty result means there is nothing to show.
    return "";
}

IdentityProblem obtain_identity(rt::Context& c) {
    // An empty first line is no identity: the current flow then makes one rather than signing in blank.
    const auto first = read_identity_file(c);
    if (first && !first->empty()) {
        trace(c, "User file exists");
        c.g->ident = *first;
        return IdentityProblem::None;
    }
    // Reached with a read but empty first line too; only a failed read stops here, while the empty
    // one goes on to be replaced.
    if (!first && identity_file_present(c)) {
        // There but unreadable: the player's account is in it, so it is never replaced. The next
        // connection tries again.
        trace(c, "User file cannot be read");
        return IdentityProblem::Unreadable;
    }
    const std::string hash = generateHash(24);
    if (hash.empty()) {
        trace(c, "No secure random source: no identity made");
        return IdentityProblem::NoSecureSource;
    }
    trace(c, "No user file exists, new identity created.");
    // The suffix follows the 24 drawn characters, so a phone's identity has 25.
    return adopt_identity(c, hash + identity_suffix(c)) ? IdentityProblem::None : IdentityProblem::NotSaved;
}
