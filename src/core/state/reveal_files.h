// The weapon reveal files: which arms and missiles the player has already been shown.
//
// "unlocked_arms.dat" and "unlocked_missiles.dat" in the working directory hold one line of "0" and "1"
// characters, one per weapon row, "1" once the weapon was shown on the ARMS or MISSILE screen. The
// screens rewrite them whole; start-up makes them when they are missing and reads them otherwise.
#pragma once

#include <string>
#include <string_view>

#include "base/table.h"
#include "runtime/files.h"

// The reveal text for a weapon table. A missing file is created holding one "0" per item row of the
// table (no line end) and that text is returned. An existing file gives its first line as it stands (a
// "\r" of a "\r\n" line end dropped), even when the table has more rows now; one that cannot be read is
// left alone and the all-"0" text is used for the run.
[[nodiscard]] std::string load_reveal_file(const rt::Files& files, std::string_view file_name,
                                           const base::Table& weapons);
