#include "platform/dos/text.h"

#include <algorithm>

namespace dos {

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upper(c);
  return result;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lower(c);
  return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return upper(x) == upper(y); });
}

std::string_view strip_front(std::string_view text, std::string_view unwanted) {
  return text.substr(std::min(text.find_first_not_of(unwanted), text.size()));
}

std::string_view strip_back(std::string_view text, std::string_view unwanted) {
  const size_t last = text.find_last_not_of(unwanted);
  return text.substr(0, last == text.npos ? 0 : last + 1);
}

std::string_view strip(std::string_view text, std::string_view unwanted) {
  return strip_front(strip_back(text, unwanted), unwanted);
}

std::string pad_left(std::string_view text, size_t width, char filler) {
  return std::string(width - std::min(width, text.size()), filler).append(text);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace dos
