/*
 * Converts between text and doubles. A hand-written scan, numeric_prefix, decides which characters
 * form the number, and only that span reaches std::from_chars. to_number deals with what surrounds
 * that call: blanks, the sign, and results out of range, which beyond_largest sorts into too large
 * and too small. is_number and to_whole_number rest on the same scan, so all three agree on what a
 * number is.
 */
#include "base/number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/whole.h"

namespace base {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::size_t count_digits(std::string_view s, std::size_t from) {
    std::size_t n = 0;
    while (from + n < s.size() && is_digit(s[from + n]))
        ++n;
    return n;
}

// Length of the numeric form at the start of `s`, 0 when there is none.
std::size_t numeric_prefix(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t whole_digits = count_digits(s, i);
    i += whole_digits;
    std::size_t fraction_digits = 0;
    if (i < s.size() && s[i] == '.') {
        fraction_digits = count_digits(s, i + 1);
        // The point counts only with a digit on at least one side: "5." has length 2, while "."
        // leaves i where it was and ends in the 0 below.
        if (whole_digits + fraction_digits > 0) i += 1 + fraction_digits;
    }
    if (whole_digits + fraction_digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // j looks ahead while i stays at the "e", so "3e+" keeps length 1 and "3e+2" gets 4.
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t exponent_digits = count_digits(s, j);
        if (exponent_digits > 0) i = j + exponent_digits;
    }
    return i;
}

// For a form the double range cannot hold: whether it is too large (rather than too small). The decimal
// magnitude is the count of significant whole digits, or minus the zeros after the point, plus the
// exponent; the range ends are so far apart that this is never close.
bool beyond_largest(std::string_view unsigned_form) {
    std::size_t i = 0;
    long long magnitude = 0;
    bool significant = false;
    while (i < unsigned_form.size() && is_digit(unsigned_form[i])) {
        if (unsigned_form[i] != '0') significant = true;
        if (significant) ++magnitude;
        ++i;
    }
    if (i < unsigned_form.size() && unsigned_form[i] == '.') {
        ++i;
        while (!significant && i < unsigned_form.size() && unsigned_form[i] == '0') {
            --magnitude;
            ++i;
        }
        while (i < unsigned_form.size() && is_digit(unsigned_form[i]))
            ++i;
    }
    if (i < unsigned_form.size() && (unsigned_form[i] == 'e' || unsigned_form[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < unsigned_form.size() && (unsigned_form[i] == '+' || unsigned_form[i] == '-'))
            negative = unsigned_form[i++] == '-';
        long long exponent = 0;
        for (; i < unsigned_form.size(); ++i) {
            // Growth stops once the exponent reaches 1'000'000'000, so a long run of digits cannot
            // overflow it. Subtracting '0' is sound because numeric_prefix has left only digits
            // here.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (unsigned_form[i] - '0');
        }
        // "1e400" gives 1 + 400 = 401, too large; "0.001e-400" gives -2 - 400 = -402, too small.
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

} // namespace

double to_number(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_blank(text[start]))
        ++start;
    text.remove_prefix(start);
    const std::size_t length = numeric_prefix(text);
    if (length == 0) return 0.0;
    std::string_view form = text.substr(0, length);
    bool negative = false;
    // from_chars takes a minus but no plus, so either sign is cut off here and the minus is
    // applied at the end. beyond_largest also needs the form without its sign.
    if (form.front() == '+' || form.front() == '-') {
        negative = form.front() == '-';
        form.remove_prefix(1);
    }
    double value = 0.0;
    const auto result =
        std::from_chars(form.data(), form.data() + form.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = beyond_largest(form) ? std::numeric_limits<double>::max() : 0.0;
    else if (result.ec != std::errc{})
        value = 0.0;
    // Returning before the sign is applied keeps "-0" and an underflowing "-1e-400" from becoming
    // negative zero.
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

bool is_number(std::string_view text) {
    return !text.empty() && numeric_prefix(text) == text.size();
}

std::optional<long long> to_whole_number(std::string_view text) {
    if (!is_number(text)) return std::nullopt;
    const double v = to_number(text);
    // The value is tested, not the spelling: "1.50e1" is 15 and passes, "1.5" does not.
    if (v != std::trunc(v)) return std::nullopt;
    return to_whole(v);
}

std::string format_number(double value) {
    if (!std::isfinite(value) || value == 0.0) return "0";
    const bool whole = std::trunc(value) == value;
    // The largest double has 309 whole digits.
    std::array<char, 400> buffer{};
    // A value with a fraction is below 2^53, so two decimals add little to its 16 digits at most;
    // the whole numbers set the buffer's size.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, whole ? 0 : 2);
    std::string text(buffer.data(), result.ptr);
    // The zero check above does not catch values such as -0.001, which become zero only by
    // rounding.
    if (text == "-0.00") return "0.00";
    return text;
}

} // namespace base
