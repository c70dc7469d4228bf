// The player's identity: the account's only credential.
//
// 24 characters from "0"-"9" and "a"-"z" drawn from the operating system's secure random source, with
// "I" appended on iOS and "A" on Android, kept in user_info.dat (readable by its owner only, written
// whole without a line end). It never appears in a debug line or on a screen.
#pragma once

#include <optional>
#include <string>

#include "runtime/context.h"

// A text of `count` characters, each drawn uniformly from "0"-"9" and "a"-"z".
[[nodiscard]] std::string generateHash(int count);

// Fills `ident` from user_info.dat, or makes, saves and uses a new identity when the file is missing or
// its first line is empty.
void obtain_identity(rt::Context& c);

// The first line of user_info.dat (a trailing "\r" removed), or nullopt when the file is missing.
[[nodiscard]] std::optional<std::string> read_identity_file(const rt::Context& c);

// Whether anything stands under the identity file's name, readable or not.
[[nodiscard]] bool identity_file_present(const rt::Context& c);

// The older flows' new identity: 14 characters and the platform's suffix, saved at once.
void make_older_identity(rt::Context& c);

// Takes an identity handed over by the platform's player sign-in, and saves it.
void adopt_identity(rt::Context& c, const std::string& identity);

// The platform's identity suffix: "I" on iOS, "A" on Android, "" on the desktop.
[[nodiscard]] std::string identity_suffix(const rt::Context& c);
