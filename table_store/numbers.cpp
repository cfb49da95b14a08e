/*
 * Converts between numbers and their decimal text, giving no value for text that is not entirely a
 * number.
 */
#include "table_store/numbers.h"

#include <charconv>
#include <limits>

#include "platform/dos/decimal.h"
#include "platform/dos/text.h"

namespace store {
namespace {

template <typename Number>
std::optional<Number> Read(std::string_view text) {
  text = dos::strip_front(text);
  // Keeps out forms such as "1e5", "inf" and "nan", which from_chars would take for a double.
  if (text.find_first_not_of("-.0123456789") != text.npos) return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ReadWhole(std::string_view text) { return Read<int32_t>(text); }

std::optional<double> ReadReal(std::string_view text) { return Read<double>(text); }

std::string WriteReal(double value, int width, int decimals) {
  dos::Decimal magnitude(value, std::numeric_limits<double>::digits10);
  magnitude.round_to_decimals(decimals);
  // The sign is chosen after rounding, so -0.001 with two decimals does not become a negative
  // zero.
  const std::string sign = value < 0 && !magnitude.is_zero() ? "-" : "";
  return dos::pad_left(sign + magnitude.fixed(decimals), width);
}

}  // namespace store
