/*
 * Checks the splitting of a text at a delimiter of one or more characters, with empty pieces
 * dropped or kept by a flag.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

TEST(StringSplit, EmptyPiecesAreDroppedOrKeptByTheFlag) {
    struct Case {
        const char* delimiter;
        const char* text;
        bool drop_empty;
        Pieces expected;
    };
    // With empty pieces kept, n matches give n + 1 pieces: ",a," gives three and "" gives one.
    // "aaa" at "aa" matches at 0 and goes on from 2, which leaves "" and "a". An empty delimiter
    // matches nowhere, so the text stays whole.
    const Case cases[] = {
        {",", "a,,b", true, {"a", "b"}},
        {",", "a,,b", false, {"a", "", "b"}},
        {",", ",a,", true, {"a"}},
        {",", ",a,", false, {"", "a", ""}},
        {",", "", true, {}},
        {",", "", false, {""}},
        {",", ",,,", true, {}},
        {",", "abc", true, {"abc"}},
        {"#", "bhv_sps,gold,10#bhv_sbs,x,1#", true, {"bhv_sps,gold,10", "bhv_sbs,x,1"}},
        {"--", "a--b----c", false, {"a", "b", "", "c"}},
        {"--", "a-b", true, {"a-b"}},
        // Matches are found from the left and never overlap, and nothing at the end is lost.
        {"aa", "aaa", false, {"", "a"}},
        {"", "a,b", true, {"a,b"}},
        {"", "", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" at \"" + c.delimiter + "\" drop " +
                     (c.drop_empty ? "1" : "0"));
        EXPECT_EQ(base::string_split(c.delimiter, c.text, c.drop_empty), c.expected);
    }
}

} // namespace
