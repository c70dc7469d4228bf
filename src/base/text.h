// Text splitting.
//
// Commands from the server, their argument lists, inventory lists and every record the server packs into
// one argument are cut into pieces at a delimiter with this one function, so they all treat empty pieces
// ("a,,b", a delimiter at either end) the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// The pieces of `text` between occurrences of `delimiter`, in order. Occurrences are found from the left
// and do not overlap, so a delimiter of several characters works ("a--b" at "--" gives "a", "b").
// With `drop_empty` the empty pieces are left out: "a,,b" gives "a", "b" and ",a," gives "a"; the empty
// text gives no pieces. Without it every piece is kept: "a,,b" gives "a", "", "b", ",a," gives "", "a", ""
// and the empty text gives one empty piece. An empty delimiter never matches: the whole text is one piece.
[[nodiscard]] std::vector<std::string> string_split(std::string_view delimiter, std::string_view text,
                                                    bool drop_empty);

} // namespace base
