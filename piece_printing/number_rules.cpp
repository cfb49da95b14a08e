/*
 * Converts numbers to text of a fixed width and back, and compares and truncates reals with a
 * small tolerance. The parsers call the take helpers one after another on the same view, so the
 * order of the calls is the order of the parts they accept. Text that does not fit is no error:
 * reading stops there, and what was read up to then counts.
 */
#include "piece_printing/number_rules.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "piece_printing/run_end.h"
#include "piece_printing/text_rules.h"
#include "platform/dos/decimal.h"
#include "platform/dos/text.h"

namespace plotprep {
namespace {

// Each of these takes its piece off the front of the text.

bool take(std::string_view& text, std::string_view any_of) {
  if (text.empty() || any_of.find(text.front()) == any_of.npos) return false;
  text.remove_prefix(1);
  return true;
}

// One sign at most is taken. After a plus, a minus stays in the text, so "+-5" has no digits where
// they are expected and reads as 0.
bool take_sign_is_minus(std::string_view& text) { return !take(text, "+") && take(text, "-"); }

std::string_view take_digits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

constexpr int kExponentLimit = 4095;

int take_exponent(std::string_view& text) {
  if (!take(text, "eE")) return 0;
  text = dos::strip_front(text);
  const bool negative = take_sign_is_minus(text);
  text = dos::strip_front(text);
  int exponent = 0;
  for (const char digit : take_digits(text)) {
    // The cap at every step keeps a long row of digits from overflowing: 99999 ends as 4095, which
    // text_to_number answers with 0.
    exponent = std::min(exponent * 10 + (digit - '0'), kExponentLimit);
  }
  return negative ? -exponent : exponent;
}

}  // namespace

std::string number_to_text(double value, int width, int decimals) {
  constexpr int kWidest = 255, kSignificantDigits = 14;
  width = std::min(width, kWidest);
  // With no place left before the decimals, the result is empty rather than stars.
  if (width <= decimals) return {};

  dos::Decimal magnitude(value, kSignificantDigits);
  const bool below_one = magnitude.is_below_one();
  if (!below_one) magnitude.round_to_decimals(decimals);
  std::string text = magnitude.fixed(decimals);
  if (value < 0) {
    // At width 4 with 2 decimals, -0.5 becomes "-.50" instead of overflowing.
    if (below_one && text_length(text) == width) text.erase(0, 1);  // the sign takes the 0's place
    text.insert(text.begin(), '-');
  }
  // A number that does not fit is replaced by stars: 1234 at width 3 gives "***".
  return text_length(text) > width ? std::string(width, '*') : dos::pad_left(text, width);
}

std::string trimmed_number(double value, int width, int decimals) {
  return trim_leading(number_to_text(value, width, decimals));
}

double text_to_number(std::string_view text) {
  constexpr size_t kDecimalsRead = 18;
  text = dos::strip_front(text, " \t");
  const bool negative = take_sign_is_minus(text);
  text = dos::strip_front(text, " \t");
  std::string number(take_digits(text));
  // Decimals after the 18th are dropped but still taken off the text, so that an exponent behind
  // them is found.
  if (take(text, ".")) number.append(".").append(take_digits(text).substr(0, kDecimalsRead));
  const int exponent = take_exponent(text);
  if (std::abs(exponent) >= kExponentLimit) return 0;
  // from_chars sees no sign in front, since the sign was taken earlier: "-12.5" arrives as
  // "12.5e0".
  number.append("e").append(std::to_string(exponent));

  double value = 0;  // and stays 0 without digits or out of range
  std::from_chars(number.data(), number.data() + number.size(), value);
  // A zero stays positive even after a minus.
  return negative && value != 0 ? -value : value;
}

int32_t text_to_integer(std::string_view text, int bits) {
  text = dos::strip_front(text);
  const bool negative = take_sign_is_minus(text);
  uint32_t value = 0;
  // Unsigned arithmetic wraps around on overflow. With 16 bits only the low half counts, so 40000
  // gives -25536.
  for (const char digit : take_digits(text)) value = value * 10 + (digit - '0');
  if (negative) value = -value;
  return bits == 16 ? static_cast<int16_t>(value) : static_cast<int32_t>(value);
}

std::weak_ordering real_compare(double a, double b) {
  constexpr int kIgnoredBits = 14;
  // The numbers count as equal if their bit patterns differ only in the lowest 14 bits, which
  // leaves about 11 significant digits to compare.
  if ((std::bit_cast<uint64_t>(a) ^ std::bit_cast<uint64_t>(b)) >> kIgnoredBits == 0) {
    return std::weak_ordering::equivalent;
  }
  // Here a == b can hold only for zeros of different sign, and then minus zero is the lesser.
  const bool less = a < b || (a == b && std::signbit(a));
  return less ? std::weak_ordering::less : std::weak_ordering::greater;
}

int32_t real_to_long(double value) {
  constexpr int kToleranceBits = 36;
  const double magnitude = std::fabs(value);
  if (magnitude < 1) return 0;
  // The fraction is cut off, but a value a hair below a whole number is lifted over it first:
  // 2.999999999999 gives 3, while 2.9999 gives 2. Larger magnitudes stop at INT32_MAX, as the cast
  // is undefined beyond the range.
  const double raised = magnitude + std::ldexp(1.0, std::ilogb(magnitude) - kToleranceBits);
  return static_cast<int32_t>(std::copysign(std::min<double>(raised, INT32_MAX), value));
}

double real_div(double dividend, double divisor) {
  // Minus zero is caught as well, since it compares equal to 0.
  if (divisor == 0) throw RuntimeError(kDivisionByZero, "Division by zero");
  return dividend / divisor;
}

}  // namespace plotprep
