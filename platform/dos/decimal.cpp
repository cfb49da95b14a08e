#include "platform/dos/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/dos/text.h"

namespace dos {

Decimal::Decimal(double value, int significant_digits) {
  constexpr int kSpareDigits = 40;  // so many that their own rounding cannot reach the kept ones
  char text[64] = {};
  std::to_chars(text, std::end(text), std::fabs(value), std::chars_format::scientific,
                kSpareDigits);
  digits_ = text[0] + std::string(text + 2, kSpareDigits);
  whole_digits_ = std::atoi(text + kSpareDigits + 3) + 1;
  round_to_digits(significant_digits);
  digits_.resize(significant_digits, '0');
}

void Decimal::round_to_decimals(int decimals) { round_to_digits(whole_digits_ + decimals); }

void Decimal::round_to_digits(int count) {
  const bool round_up = digit(count) >= '5';
  digits_.resize(std::max(count, 0), '0');
  if (!round_up) return;
  for (int i = count - 1; i >= 0; --i) {
    if (digits_[i] != '9') {
      ++digits_[i];
      return;
    }
    digits_[i] = '0';
  }
  digits_.insert(digits_.begin(), '1');
  ++whole_digits_;
}

char Decimal::digit(int index) const {
  return index >= 0 && index < std::ssize(digits_) ? digits_[index] : '0';
}

std::string Decimal::fixed(int decimals) const {
  std::string text;
  for (int i = std::min(0, whole_digits_ - 1); i < whole_digits_; ++i) text += digit(i);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += digit(whole_digits_ + i);
  return text;
}

std::string Decimal::scientific() const {
  const int exponent = whole_digits_ - 1;
  std::string text(1, digit(0));
  text += '.';
  for (int i = 1; i < std::ssize(digits_); ++i) text += digit(i);
  return text + (exponent < 0 ? "E-" : "E+") + pad_left(std::to_string(std::abs(exponent)), 2, '0');
}

}  // namespace dos
