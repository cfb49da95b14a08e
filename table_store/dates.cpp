#include "table_store/dates.h"

#include "table_store/numbers.h"
#include "table_store/strings.h"

namespace store {
namespace {

constexpr int kLastYear = 2078;

int ReadPart(std::string_view text, size_t start, size_t length) {
  std::string_view part = dos::strip_front(text.substr(std::min(start, text.size()), length));
  if (part.starts_with('+') && part.size() > 1 && dos::is_digit(part[1])) part.remove_prefix(1);
  return ReadWhole(part).value_or(0);
}

}  // namespace

dos::Date ReadDate(std::string_view text) {
  return {ReadPart(text, 0, 4), ReadPart(text, 4, 2), ReadPart(text, 6, 2)};
}

std::string WriteDate(dos::Date date) {
  return dos::pad_left(LongToStr(date.year * 10'000 + date.month * 100 + date.day), 8, '0');
}

bool ValidDate(std::string_view text) {
  const auto [year, month, day] = ReadDate(text);
  if (year == kFirstYear && month == 0 && day == 0) return true;
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1) return false;
  if (month == 2) return day <= (year % 4 == 0 && year != kFirstYear ? 29 : 28);
  return day <= (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
}

}  // namespace store
