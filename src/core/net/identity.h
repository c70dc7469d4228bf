// The player's identity: the account's only credential.
//
// 24 characters from "0"-"9" and "a"-"z" drawn from the operating system's secure random source, with
// "I" appended on iOS and "A" on Android, kept in user_info.dat (readable by its owner only, written
// whole without a line end). It never appears in a debug line or on a screen. A new identity is on the
// disk before it is used: one that could not be kept would make a new account at the next start. When
// there is none (the file cannot be read, no secure source, the save failed) the identity stays empty,
// and the connection does not sign in with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/context.h"

// A text of `count` characters, each drawn uniformly from "0"-"9" and "a"-"z".
[[nodiscard]] std::string generateHash(int count);

// Why there is no identity to sign in with.
enum class IdentityProblem {
    None,           // there is one
    Unreadable,     // something stands under the file's name that cannot be read as it
    NoSecureSource, // the operating system's secure random source could not be opened
    NotSaved,       // a new identity could not be written to the disk
    Missing,        // none for another reason (an empty test identity)
};

// The player's words for a problem: shown on the title in the place of a rejection and traced.
[[nodiscard]] std::string_view identity_problem_text(IdentityProblem problem);

// Fills `ident` from user_info.dat, or makes, saves and uses a new identity when the file is missing or
// its first line is empty. Says why `ident` is still empty afterwards.
IdentityProblem obtain_identity(rt::Context& c);

// The first line of user_info.dat (a trailing "\r" removed), or nullopt when the file is missing.
[[nodiscard]] std::optional<std::string> read_identity_file(const rt::Context& c);

// Whether anything stands under the identity file's name, readable or not.
[[nodiscard]] bool identity_file_present(const rt::Context& c);

// The older flows' new identity: 14 characters and the platform's suffix, saved at once.
void make_older_identity(rt::Context& c);

// Saves an identity (a new one, or one handed over by the platform's player sign-in) and takes it as
// `ident` once it is on the disk. False, with `ident` unchanged, when it could not be saved.
bool adopt_identity(rt::Context& c, const std::string& identity);

// The platform's identity suffix: "I" on iOS, "A" on Android, "" on the desktop.
[[nodiscard]] std::string identity_suffix(const rt::Context& c);
