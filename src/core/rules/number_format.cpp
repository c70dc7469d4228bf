#include "core/rules/number_format.h"

#include "base/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The whole part of a finite number as digits, sign included.
std::string whole_digits(double x) {
    return base::format_number(std::floor(x));
}

// 10 to the power k, as exact as a double gets (the literal "1e<k>" rounded once).
double power_of_ten(long long k) {
    const std::string text = "1e" + std::to_string(k);
    double value = 1.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc{} ? value : 1.0; // k never leaves the double range here
}

// For x above 999: its decimal exponent, from the digit count of its whole part, so that no logarithm
// can put 999,999,999,999,999.9 a group too high.
long long decimal_exponent(double x) {
    return static_cast<long long>(whole_digits(x).size()) - 1;
}

} // namespace

std::string getUnits(long long p) {
    if (p < 3) return "";
    if (p < 18) {
        static constexpr std::array<const char*, 5> units{"K", "M", "B", "T", "Q"};
        return units[static_cast<std::size_t>(p / 3 - 1)];
    }
    const long long beyond = p - 18;
    const long long first = beyond / 78;
    std::string pair;
    pair += first < 11 ? static_cast<char>('A' + first) : '!';
    pair += static_cast<char>('A' + (beyond / 3) % 26);
    return pair;
}

std::string getNumberString(double x) {
    if (!std::isfinite(x)) return "0";
    if (!(x > 999.0)) return whole_digits(x);
    const long long p = decimal_exponent(x);
    const long long group = p / 3 * 3;
    // The mantissa in hundredths, cut: worked out in whole numbers from here on, so the cut and the
    // rounding see the decimal digits as written and not their binary neighbours.
    const double hundredths = std::clamp(std::floor(x / power_of_ten(group - 2)), 100.0, 99'999.0);
    const auto cut = static_cast<long long>(hundredths);
    const long long tenths = (cut + 5) / 10;
    const std::string units = getUnits(p);
    if (tenths >= 1000) {
        const long long whole = (cut + 50) / 100;
        return (whole >= 1000 ? std::string("999") : std::to_string(whole)) + units;
    }
    std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    if (tenths < 100) text.insert(text.begin(), ' ');
    return text + units;
}

std::string getNumberStringNoMantissa(double x) {
    if (!std::isfinite(x)) return "0";
    if (!(x > 999.0)) return whole_digits(x);
    const long long p = decimal_exponent(x);
    const long long whole = std::llround(x / power_of_ten(p / 3 * 3));
    std::string text = std::to_string(whole);
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text + getUnits(p);
}
