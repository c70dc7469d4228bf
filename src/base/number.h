// Numbers as text: reading the server's and the tables' text, and writing the number text of messages.
//
// Every value from the server and every numeric table cell arrives as text, and some of it is junk (an
// empty field, a word where a count was expected). It is turned into a number in exactly one place, here,
// with a defined result for every input and never a NaN or an infinity. The other direction is the number
// text that client messages and plain (not compact) screen texts use: whole numbers without decimals,
// anything else with two.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// Reads the number at the start of the text:
// - leading blanks (space, tab, CR, LF, FF, VT) are skipped;
// - then the longest numeric form is taken: an optional "+" or "-", digits with an optional "." and
//   further digits (at least one digit in all: "5", "5.", ".5"), and optionally "e" or "E", an optional
//   sign and at least one digit ("1.50e+4" is 15000; in "1e" or "3e%2B5" the exponent is not taken);
// - whatever follows is ignored ("12abc" is 12, "7 " is 7, "1,5" is 1);
// - text with no numeric form at its start is 0: "", "x", "-", ".", "inf", "nan", "0x1A" is 0 (its "0");
// - a value too large for a double is clamped to the largest finite double of its sign, one too small
//   to represent is 0, and -0 is 0.
// Decimal points are always ".", whatever the locale.
[[nodiscard]] double to_number(std::string_view text);

// True when the whole text, with no blanks around it, is one numeric form as to_number reads it.
[[nodiscard]] bool is_number(std::string_view text);

// The value of a text that is a number (as is_number reads it) with nothing after the point ("5", "-2",
// "1.0"), held within to_whole's range; none for junk and fractions. Commands check slots and grid cells
// with it, so junk never turns into slot 0.
[[nodiscard]] std::optional<long long> to_whole_number(std::string_view text);

// The number text of messages and screens: a whole number is written without decimals ("15", "-3",
// "100000000000000000000"), any other with two decimals, rounded to nearest ("2.50", "0.33"). NaN and the
// infinities are written "0", and a zero never carries a sign ("0", "0.00").
[[nodiscard]] std::string format_number(double value);

} // namespace base
