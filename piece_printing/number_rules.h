// plotprep's number operations, which decide its output to the byte.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace plotprep {

// Right-aligned in exactly `width` characters, or asterisks when it does not fit. The value is
// taken to 14 significant digits; then one of 1 or more is rounded half away from zero, and a
// smaller one is cut.
std::string number_to_text(double value, int width, int decimals);
// The same without its leading blanks.
std::string trimmed_number(double value, int width, int decimals);

// Reads as far as the text is a number, exponent included; 0 when it is none or out of range.
double text_to_number(std::string_view text);
// Likewise for a whole number, which wraps to 16 or 32 bits.
int32_t text_to_integer(std::string_view text, int bits);

// Values that differ only in the lowest 14 bits of their fraction are equivalent.
std::weak_ordering real_compare(double a, double b);
// The integer part; a value a hair short of a whole number gives that number.
int32_t real_to_long(double value);
// A divisor of zero is a fatal run-time error.
double real_div(double dividend, double divisor);

}  // namespace plotprep
