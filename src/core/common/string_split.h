// The game's text splitter, as its record parsers call it.
//
// The command dispatcher, the stat echo of outgoing messages, the inventory lists and the records the
// server packs into one argument (hangar, map, rating, checkpoint) all cut their text here, and all of
// them drop empty pieces, so "a,,b" and ",a," hold no empty fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

// The pieces of `text` between delimiters, in order; with `drop_empty` 1 (what every caller passes)
// empty pieces are left out, with 0 they are kept ("a,,b" gives "a", "", "b"; the empty text one empty
// piece).
[[nodiscard]] inline std::vector<std::string> string_split(std::string_view delimiter, std::string_view text,
                                                           int drop_empty) {
    return base::string_split(delimiter, text, drop_empty != 0);
}
