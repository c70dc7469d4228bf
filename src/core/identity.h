// The player's identity: the account's only credential.
//
// 24 characters from "0"-"9" and "a"-"z" drawn from the operating system's secure random source, with
// "I" appended on iOS and "A" on Android, kept in user_info.dat (readable by its owner only, written
// whole without a line end). It never appears in a debug line or on a screen.
#pragma once

#include <string>

#include "runtime/context.h"

// A text of `count` characters, each drawn uniformly from "0"-"9" and "a"-"z".
[[nodiscard]] std::string generateHash(int count);

// Fills `ident` from user_info.dat, or makes, saves and uses a new identity when the file is missing or
// its first line is empty.
void obtain_identity(rt::Context& c);

// The platform's identity suffix: "I" on iOS, "A" on Android, "" on the desktop.
[[nodiscard]] std::string identity_suffix(const rt::Context& c);
