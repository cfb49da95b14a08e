#pragma once

#include <string>

namespace dos {

// The magnitude of a finite number as decimal digits. The C library rounds the binary value, so
// that 1.005 comes out as 1.00; the programs round digits, half up, as a person would.
class Decimal {
 public:
  // The magnitude of `value`, rounded to so many significant digits.
  Decimal(double value, int significant_digits);

  void round_to_decimals(int decimals);

  bool is_zero() const { return digits_.find_first_not_of('0') == digits_.npos; }
  bool is_below_one() const { return is_zero() || whole_digits_ <= 0; }

  // Such as "12.50" or "0.25": further decimals are cut off, and 0 decimals have no point.
  std::string fixed(int decimals) const;
  // Such as "2.50E-12", with every significant digit.
  std::string scientific() const;

 private:
  void round_to_digits(int count);
  char digit(int index) const;

  std::string digits_;
  int whole_digits_;  // where the point stands in digits_; may lie outside them
};

}  // namespace dos
